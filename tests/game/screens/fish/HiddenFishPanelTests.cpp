// The fish tab's Hidden page: the target's panel (texts, movement icon, conditions and gauge), the
// shuffle button with its countdown read from the clock, the completed panel, and the fish view's
// callbacks that refresh it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "game/fish/CFishUnlockUtil.h"
#include "game/screens/fish/CHiddenFishInfoPanel.h"
#include "game/screens/fish/CMainFishHidden.h"
#include "game/tables/RefFishClassType.h"
#include "game/tables/RefFishGradeType.h"
#include "game/tables/RefFishMovementType.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/userdata/UnlockAction.h"
#include "tests/game/screens/fish/FishTabFixture.h"

namespace ExpansionMap
{
namespace
{

// The prefix ends in a slash because Panel, PanelShown and several lookups append a relative node
// path to it directly.
constexpr const char* kPanel = "Content_Hidden/Content/";
// The two colours tell the button's states apart: purple when a shuffle is offered, grey while the
// cool time still runs.
constexpr glm::u8vec4 kPurple = CUIManager::color_bt_enable_purple;
constexpr glm::u8vec4 kGrey = CUIManager::color_bt_disable_alpha;

// ConditionsOf1038 picks from these by i % 4, so up to four rows get distinct kinds and progress
// recorded for one does not count for another. A fifth row would repeat ICEBERG_LEVEL.
constexpr const char* kTypes[] = {"ICEBERG_LEVEL", "TOTAL_TAP_COUNT", "PLAY_IDLE_TIME",
                                  "COLLECT_TOTAL_BUBBLE"};

// The shipped conditions with the target 1038 given these amounts, each row of another kind.
std::string ConditionsOf1038(const std::vector<int>& amounts)
{
    nlohmann::json rows = nlohmann::json::array();
    // Rows of other fish are kept as shipped. With an empty `amounts` the target ends up with no
    // condition row, which is what the "no rows" case needs.
    for (const auto& row : FishTest::ShippedTable("Table/main/main_fish_unlock_condition"))
        if (row["unlock_fish_id"].get<int>() != 1038)
            rows.push_back(row);
    // For example, {10, 5} appends an ICEBERG_LEVEL row of 10 and a TOTAL_TAP_COUNT row of 5.
    for (std::size_t i = 0; i < amounts.size(); ++i)
        rows.push_back({{"service", 1},
                        {"unlock_fish_id", 1038},
                        {"amount", amounts[i]},
                        {"condition_type", kTypes[i % 4]}});
    return rows.dump();
}

class HiddenFishPanelTests : public FishTabTest::FishTabFixture
{
protected:
    // The Hidden sub-tab shown with the target 1038 (hidden number 2, common, Actinopterygii, Ocean).
    void ShowTarget(int remainSeconds = -10)
    {
        // Target and end time are set before the page is opened, because opening it draws from
        // them. The default of -10 puts the end of the cool time in the past, so the shuffle is
        // ready.
        Target().ChangeHiddenFish(1038);
        Target().nextTime = Now().AddSeconds(remainSeconds).ToBinary();
        Tab().MoveToHiddenCell();
        driver.Step(1);
    }
    std::string Panel(std::string_view path) { return TextAt(std::string(kPanel) + std::string(path)); }
    bool PanelShown(std::string_view path) { return Shown(std::string(kPanel) + std::string(path)); }
    glm::u8vec4 ShuffleColour() { return ButtonColour(*Child(std::string(kPanel) + "Btn_Shuffle")); }
    // The action is built from the row itself, so the progress is filed under that row's
    // condition.
    void SetProgress(const RefFishUnlockCondition& row, int progress)
    {
        UnlockAction action(row);
        action.progress = progress;
        Management().unlockProgress.RecordActionOverwrite(action);
    }
    // Moves the pinned clock on by `seconds` and lets that much time pass.
    void Pass(int seconds)
    {
        // Now() stays at the base time, so the clock is pinned at the total offset and not at the
        // last step: Pass(1) followed by Pass(1) pins base + 1, then base + 2.
        clockSeconds += seconds;
        PinNow(Now().AddSeconds(clockSeconds));
        // Sixty frames stand for one second. The two extra frames carry the run past the boundary,
        // so that the per-second tick has happened before a test reads the label.
        driver.Step(seconds * 60 + 2);
    }
    // Seconds between Now() and the pinned clock. A test may raise it directly to make the clock
    // jump without frames, and must zero it when it pins the clock back to Now().
    int clockSeconds = 0;
};

TEST_F(HiddenFishPanelTests, TheInfoPanelNamesTheTargetAndShowsOnlyItsMovementIcon)
{
    ShowTarget();
    EXPECT_TRUE(Shown("Content_Hidden/Content"));
    EXPECT_FALSE(Shown("Content_Hidden/Complate"));
    EXPECT_EQ(Panel("Title/Text"), "Hidden friend No.2");
    // The expected labels come from the same text codes the tables hold, so a reworded translation
    // does not break the test.
    auto& loc = lumar::ui::Localization::Shared();
    EXPECT_EQ(Panel("Rarity_Set/Text"), loc.Get(RefFishGradeType::FindTextcode(HIDDEN_FISH_GRADE::COMMON)));
    EXPECT_EQ(Panel("Class/Text"), loc.Get(RefFishClassType::FindTextcode(FISH_CLASS_TYPE::Actinopterygii)));
    EXPECT_EQ(Panel("Movement/Movement_Set/Text_00"),
              loc.Get(RefFishMovementType::FindTextcode(FISH_MOVEMENT_TYPE::Ocean)));
    // The whole name is compared, so the icons that merely contain "Ocean", such as Land_Ocean and
    // Ocean_Surface, must stay hidden.
    for (const char* icon : {"Land", "Land_Surface", "Land_Ocean", "Land_Fly", "Ocean", "Ocean_Surface"})
        EXPECT_EQ(PanelShown(std::string("Movement/Movement_Set/") + icon), std::string(icon) == "Ocean")
            << icon;

    // A new target: the fish view tells the page.
    Target().ChangeHiddenFish(1040); // Land_Fly
    // No frame is stepped after this call: the callback has to redraw the panel at once.
    fishView->OnHiddenFishTargetChanged();
    EXPECT_EQ(Panel("Title/Text"), "Hidden friend No.4");
    EXPECT_TRUE(PanelShown("Movement/Movement_Set/Land_Fly"));
    EXPECT_FALSE(PanelShown("Movement/Movement_Set/Ocean"));
}

TEST_F(HiddenFishPanelTests, TheGaugeSumsCappedProgressOverEveryRowAndTheCellsStopAtThree)
{
    struct Case
    {
        const char* what;
        std::vector<int> amounts;
        std::vector<int> progress;
        // Condition cells expected to show; the panel has three, so a fourth row gets none.
        int cells;
        // Sum of min(progress, amount) over the rows, divided by the sum of the amounts.
        float fraction;
        // The fraction as a whole percentage, truncated: 10 / 15 is 66.6, shown as 66%.
        const char* percent;
    };
    // In the first case 20 counts as 10, giving 10 / 15; uncapped it would overfill the gauge.
    // Without rows the result is 0, not a division by zero. In "all met" the 9 counts as 4, so 12
    // / 12. With four rows the unmet last one has no cell, yet still lowers the gauge to 3 / 4.
    const Case cases[] = {
        {"capped progress", {10, 5}, {20, 0}, 2, 10.0f / 15.0f, "66%"},
        {"no rows", {}, {}, 0, 0.0f, "0%"},
        {"all met", {3, 4, 5}, {3, 9, 5}, 3, 1.0f, "100%"},
        {"four rows", {1, 1, 1, 1}, {1, 1, 1, 0}, 3, 0.75f, "75%"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The table is replaced before FindAll runs, because the row pointers used below must
        // belong to the table now loaded.
        UseTables({{"Table/main/main_fish_unlock_condition", ConditionsOf1038(c.amounts)}});
        // Progress left by the previous case would otherwise count towards rows of the same kind.
        Management().unlockProgress.actions.clear();
        // progress[i] is paired with rows[i], so this relies on the rows coming back in the order
        // ConditionsOf1038 appended them.
        const auto rows = RefFishUnlockCondition::FindAll(1038);
        for (std::size_t i = 0; i < rows.size(); ++i)
            SetProgress(*rows[i], c.progress[i]);
        ShowTarget();
        // From the second case on the Hidden page is already open, so the redraw is asked for
        // explicitly.
        fishView->callbackRefreshCurrentCells();
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(PanelShown("Pannel_Condition/Unlock_Condition/Cell (" + std::to_string(i) + ")"),
                      i <= c.cells)
                << i;
        for (int i = 0; i < std::min(c.cells, 3); ++i)
            EXPECT_EQ(Panel("Pannel_Condition/Unlock_Condition/Cell (" + std::to_string(i + 1) +
                            ")/BG_SubText/Text"),
                      CFishUnlockUtil::GetConditionText(*rows[static_cast<std::size_t>(i)]));
        // This bar is filled by scaling its node along x, while the two fills on the icon use the
        // image's fillAmount; the three must agree on one fraction.
        EXPECT_NEAR(lumar::ui::EnsureRect(*Child(std::string(kPanel) + "Gauge_Bar/Bar/Fill"))
                        .transform()
                        .localScale()
                        .x,
                    c.fraction, 1e-6f);
        EXPECT_EQ(Panel("Gauge_Bar/Text"), c.percent);
        EXPECT_NEAR(Child(std::string(kPanel) + "Icon/Gauge_Bar/Bar/Fill")
                        ->GetComponent<lumar::ui::Image>()
                        ->fillAmount,
                    c.fraction, 1e-6f);
        EXPECT_NEAR(
            Child(std::string(kPanel) + "Icon/Icon_Fill")->GetComponent<lumar::ui::Image>()->fillAmount,
            c.fraction, 1e-6f);
        EXPECT_EQ(Panel("Pannel_Condition/Text/Text_01"),
                  lumar::ui::Localization::Shared().Get("hiddenfish_label2"));
    }
}

TEST_F(HiddenFishPanelTests, TheCountdownShowsTheClocksRemainingTimeEachSecondThenOffersTheShuffle)
{
    // 3605 seconds are one hour and five seconds. The hour has no leading zero, minutes and
    // seconds have two digits.
    ShowTarget(3605);
    EXPECT_EQ(ShuffleColour(), kGrey);
    EXPECT_EQ(Panel("Btn_Shuffle/Btn/Text_01"), "1:00:05");
    Pass(1);
    EXPECT_EQ(Panel("Btn_Shuffle/Btn/Text_01"), "1:00:04");
    // Eleven seconds on the clock in one second of frames (the game was held up): the next tick reads
    // the clock instead of counting down its own copy.
    clockSeconds += 10;
    Pass(1);
    // 1 + 10 + 1 seconds have passed, and 3605 - 12 = 3593 is 59:53, with the hour part dropped. A
    // label counting down by itself would still read 1:00:03.
    EXPECT_EQ(Panel("Btn_Shuffle/Btn/Text_01"), "59:53");
    EXPECT_EQ(ShuffleColour(), kGrey);
}

TEST_F(HiddenFishPanelTests, TheShuffleLabelAtTheEdgesOfTheCoolTime)
{
    struct Case
    {
        const char* what;
        int remain;
        bool synchronised;
        int pass; // seconds that then pass
        const char* label;
        glm::u8vec4 colour;
    };
    // Kept in a string that outlives the cases, since they store its c_str() pointer.
    const std::string ready = lumar::ui::Localization::Shared().Get("hiddenfish_btn1");
    // The label switches when the remaining time reaches 0, not below it: two seconds less one
    // still reads 0:01, less two offers the shuffle. With a clock that is not synchronised the end
    // time is disregarded, so even 3600 seconds left show the ready label.
    const Case cases[] = {
        {"just under an hour", 3599, true, 0, "59:59", kGrey},
        {"two seconds, one passes", 2, true, 1, "0:01", kGrey},
        {"two seconds, both pass", 2, true, 2, ready.c_str(), kPurple},
        {"over", 0, true, 0, ready.c_str(), kPurple},
        {"long over", -90'000, true, 0, ready.c_str(), kPurple},
        {"clock never synchronised", 3600, false, 0, ready.c_str(), kPurple},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The offset of the previous case is dropped along with its pinned time; otherwise the
        // next Pass would jump ahead.
        clockSeconds = 0;
        PinNow(Now(), c.synchronised);
        ShowTarget(c.remain);
        // Single seconds are passed so that the countdown ticks at each one, as it does in play.
        for (int i = 0; i < c.pass; ++i)
            Pass(1);
        EXPECT_EQ(Panel("Btn_Shuffle/Btn/Text_01"), c.label);
        EXPECT_EQ(ShuffleColour(), c.colour);
        // Leaving the page makes the next case's ShowTarget open it afresh under the new clock.
        Tap("Fish_Menu/Btn_General");
    }
}

TEST_F(HiddenFishPanelTests, TheShuffleButtonAsksTheManagerWhateverItsColour)
{
    // -10 gives the purple button and 500 the grey one; both must send the request.
    for (int remain : {-10, 500})
    {
        SCOPED_TRACE(remain);
        // Emptied per round so that the count below covers a single tap.
        sent.clear();
        ShowTarget(remain);
        Tap(std::string(kPanel) + "Btn_Shuffle");
        EXPECT_EQ(CountSent(GAME_MESSAGE::CHANGE_HIDDEN_FISH_TARGET), 1);
        EXPECT_EQ(Target().refFishIdx, 1038) << "the page itself changes nothing";
    }
}

TEST_F(HiddenFishPanelTests, WithoutATargetRowTheCompletedPanelCountsTheHiddenFishFound)
{
    // Two of the three fish are hidden ones, hence the "2" in the text below.
    Management().unlockedFishInventory.Add(1037);
    Management().unlockedFishInventory.Add(1039);
    Management().unlockedFishInventory.Add(1001); // not a hidden fish
    int managementOpened = 0;
    ui.screens.showFishManagement = [&] { ++managementOpened; };
    // 0 is no target, and 9999 is an id without a row; both must lead to the completed panel.
    for (int target : {0, 9999})
    {
        SCOPED_TRACE(target);
        Target().ChangeHiddenFish(target);
        Tab().MoveToHiddenCell();
        // In the second round the page is already open, so the callback is what brings in the new
        // target.
        fishView->OnHiddenFishTargetChanged();
        EXPECT_FALSE(Shown("Content_Hidden/Content"));
        ASSERT_TRUE(Shown("Content_Hidden/Complate"));
        EXPECT_EQ(TextAt("Content_Hidden/Complate/Title_Text"), "Every hidden friend found!");
        EXPECT_EQ(TextAt("Content_Hidden/Complate/Text"), "2 hidden friends found");
        EXPECT_EQ(TextAt("Content_Hidden/Complate/Btn_Mangement/Text"), "Visit my tanks");
    }
    Tap("Content_Hidden/Complate/Btn_Mangement");
    EXPECT_EQ(managementOpened, 1);
}

TEST_F(HiddenFishPanelTests, CellRefreshesRedrawThePageOnlyWhileItIsShown)
{
    ShowTarget();
    // The Hidden page is left but its nodes keep their texts, so the title can still be read while
    // it is out of sight.
    Tap("Fish_Menu/Btn_General");
    Target().ChangeHiddenFish(1040);
    fishView->callbackRefreshCurrentCells();
    EXPECT_EQ(Panel("Title/Text"), "Hidden friend No.2") << "not shown: not redrawn";
    Tap("Fish_Menu/Btn_Hidden");
    EXPECT_EQ(Panel("Title/Text"), "Hidden friend No.4") << "showing it refreshes it";
    Target().ChangeHiddenFish(1041);
    fishView->callbackRefreshCurrentCells();
    EXPECT_EQ(Panel("Title/Text"), "Hidden friend No.5");
}

TEST_F(HiddenFishPanelTests, ALanguageChangeRewritesThePanel)
{
    ShowTarget(125);
    lumar::ui::Localization::Shared().SetLanguage("ko");
    // The language is switched first; the broadcast then makes the panel build its texts anew. The
    // number in the title and the running countdown (125 seconds, 2:05) must survive that.
    lumar::ui::BroadcastLocalize();
    EXPECT_EQ(Panel("Title/Text"), "숨은 친구 No.2");
    EXPECT_EQ(Panel("Pannel_Condition/Text/Text_01"), "바라는 것");
    EXPECT_EQ(Panel("Btn_Shuffle/Btn/Text_01"), "2:05");
    // The localization is shared by the whole process, so English is put back for the tests that
    // follow.
    lumar::ui::Localization::Shared().SetLanguage("en");
}

} // namespace
} // namespace ExpansionMap

namespace ExpansionMap
{
namespace
{

TEST_F(HiddenFishPanelTests, TheGlowShowsOnlyWhileNoPopupIsOnTop)
{
    // With no tween a popup opens and closes within the two frames stepped below.
    CUIManager::popupTweenSeconds = 0.0f;
    CUIManager::Create();
    CUIManager& registry = CUIManager::Instance();
    ShowTarget();
    const std::string glow = std::string(kPanel) + "Icon/Particle System";
    EXPECT_TRUE(Shown(glow));
    registry.show(UI_STATE::POPUP_OPTION);
    driver.Step(2);
    EXPECT_TRUE(registry.IsPopup());
    EXPECT_FALSE(Shown(glow));
    registry.hide(UI_STATE::POPUP_OPTION);
    driver.Step(2);
    EXPECT_TRUE(Shown(glow));
    // The extra frame lets the destruction finish before the fixture is torn down.
    CUIManager::ForceDestroy();
    driver.Step(1);
    // The duration is static and outlives this test, so it is set back for later ones.
    CUIManager::popupTweenSeconds = 0.15f;
}

} // namespace
} // namespace ExpansionMap
