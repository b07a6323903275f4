// The offer cells: the booster cell's state from its record, with the button, tint and objects of each
// state and the click only in NORMAL and COOLDOWN_TRIAL; the countdown text; the Midas-tap cell's
// disabled button once bought.
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefMidasTap.h"
#include "game/ui/CUIManager.h"
#include "game/ui/menus/CMainMenuBoosterCell.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/userdata/Booster.h"
#include "game/userdata/MidasTap.h"
#include "tests/game/ui/menus/MenuFixture.h"

namespace ExpansionMap
{
namespace
{

using STATE = CMainMenuBoosterCell::STATE;

// Builds on the shared menu fixture, so each test starts with the tables loaded, a canvas and a
// player; the helpers only shorten the checks on shown objects and end times.
class BoosterCellTests : public MenuTest::MenuFixture
{
protected:
    // A null object counts as hidden, so an expectation that something is shown fails on a missing
    // object instead of dereferencing it.
    static bool Shown(lumar::GameObject* object) { return object != nullptr && object->activeSelf(); }
    // A negative offset gives a moment already past: At(-1) lies one second before now, which the
    // cases use for a period that is over.
    int64_t At(int64_t seconds) const { return NowTicks() + seconds * UserDataTest::kSecond; }
};

TEST_F(BoosterCellTests, CountdownsShowHoursOnlyFromAWholeHour)
{
    // 3725 s is 1 h, 2 min and 5 s. The hour has no leading zero while minutes and seconds take
    // two digits, a fraction is dropped (3599.9 stays 59:59), and a negative rest reads as zero.
    const std::pair<float, const char*> cases[] = {
        {3725.0f, "1:02:05"}, {59.0f, "00:59"}, {3599.9f, "59:59"},    {3600.0f, "1:00:00"},
        {0.0f, "00:00"},      {-5.0f, "00:00"}, {36000.0f, "10:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(OfferCountdownText(seconds), text) << seconds;
}

TEST_F(BoosterCellTests, TheTabListsTheShownBoostersAndEachCellFollowsItsRecord)
{
    lumar::GameObject* object = Instantiate("UI/prefabs/menus/Content_Stone");
    CMainMenuStone& tab = object->AddComponent<CMainMenuStone>();
    // The cells exist as soon as the component is added; the size check also guards the access to
    // the first one below.
    ASSERT_EQ(tab.cells_booster.size(), RefBooster::FindShowList().size());
    CMainMenuBoosterCell& cell = *tab.cells_booster[0];
    ASSERT_NE(cell.refData, nullptr);
    const int idx = cell.refData->idx;

    struct Case
    {
        const char* what;
        bool record;
        // Used only when record is true; the first case leaves the player without a booster entry.
        int64_t run, cooldown, trialCooldown; // seconds from now
        STATE state;
        bool enabled, ad, cost, timer;
    };
    // The running case also has its cooldown ahead (600 s and 7200 s) and still expects DURATION,
    // so the run takes precedence over the cooldown.
    const Case cases[] = {
        {"never bought", false, 0, 0, 0, STATE::NORMAL, true, true, true, false},
        {"running", true, 600, 7200, 0, STATE::DURATION, false, false, false, true},
        {"cooling down", true, -1, 600, 0, STATE::COOLDOWN, false, false, true, false},
        {"trial cooling down", true, -1, -1, 600, STATE::COOLDOWN_TRIAL, true, false, true, false},
        {"all over", true, -1, -1, -1, STATE::NORMAL, true, true, true, false},
    };
    Watch({GAME_MESSAGE::BOOSTER_BUY});
    for (const Case& c : cases)
    {
        // One cell serves all the cases, so the previous record must go before the next is added.
        user->userData().boosters.clear();
        if (c.record)
        {
            Booster booster(idx, cell.refData->booster_type);
            booster.endDurationTime = At(c.run);
            booster.endCooldownTime = At(c.cooldown);
            booster.endCooldownTime_Trial = At(c.trialCooldown);
            user->userData().boosters.push_back(booster);
        }
        // The refresh goes through the tab by booster idx, which checks that the tab finds the
        // right cell.
        tab.OnRefresh_Booster(idx);
        EXPECT_EQ(cell.GetState(), c.state) << c.what;
        EXPECT_EQ(cell.button->enabled(), c.enabled) << c.what;
        EXPECT_EQ(cell.button->targetGraphic()->color,
                  CUIManager::ToColor(c.enabled ? CUIManager::color_bt_enable_green
                                                : CUIManager::color_bt_disable_alpha))
            << c.what;
        EXPECT_EQ(Shown(cell.obj_ad), c.ad) << c.what;
        EXPECT_EQ(Shown(cell.obj_cost), c.cost) << c.what;
        EXPECT_EQ(Shown(cell.obj_timer), c.timer) << c.what;
        // Emptied for each case, so the count below covers this one click.
        sent.clear();
        cell.OnClick();
        EXPECT_EQ(CountSent(GAME_MESSAGE::BOOSTER_BUY), c.enabled ? 1 : 0) << c.what;
    }
    // A running cell counts its run down.
    user->userData().boosters.clear();
    Booster running(idx, cell.refData->booster_type);
    // The same 3725 s as in the countdown cases, hence the same text.
    running.endDurationTime = At(3725);
    user->userData().boosters.push_back(running);
    tab.OnRefresh_Booster(idx);
    driver.Step(2);
    EXPECT_EQ(cell.text_timer->text, "1:02:05");
}

TEST_F(BoosterCellTests, ABoughtMidasTapShowsADisabledButtonWithItsPrice)
{
    lumar::GameObject* object = Instantiate(CMainMenuMidasTapCell::kTemplate);
    ASSERT_NE(object, nullptr);
    CMainMenuMidasTapCell& cell = object->AddComponent<CMainMenuMidasTapCell>();
    cell.Initialize(RefMidasTap::Find());
    EXPECT_EQ(cell.GetState(), CMainMenuMidasTapCell::STATE::NORMAL);
    EXPECT_TRUE(cell.button->enabled());
    EXPECT_TRUE(Shown(cell.obj_ad));
    // The purchase is made on the shared data and not through the cell; OnRefresh then moves the
    // cell to BOUGHT.
    user->sharingData().midasTap.Bought();
    cell.OnRefresh();
    EXPECT_EQ(cell.GetState(), CMainMenuMidasTapCell::STATE::BOUGHT);
    EXPECT_FALSE(cell.button->enabled());
    EXPECT_TRUE(Shown(cell.obj_cost));
    Watch({GAME_MESSAGE::MIDASTAP_SELECT});
    cell.OnClick();
    EXPECT_EQ(CountSent(GAME_MESSAGE::MIDASTAP_SELECT), 0);
}

} // namespace
} // namespace ExpansionMap
