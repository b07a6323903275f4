/*
 * Shows the fish detail, fish get and fish unlocked popups and checks their texts, colours and
 * active objects, and how they close. A test prepares records, unlock progress or fake services,
 * calls a popup's static Show, lets the UI settle and reads the result by object path. Settling
 * matters because opening and closing are checked only after it, and popups can also wait behind
 * one another. Several tests run their cases on one fixture, so each case closes its popup or
 * resets the values it depends on before the next.
 */
#include "tests/game/screens/fish/FishScreensFixture.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "game/scene/ModelPreview.h"
#include "game/screens/fish/CPopupFishGet.h"
#include "game/screens/fish/CPopupFishUnlocked.h"
#include "game/screens/fish/CpopupFishDetailInfo.h"
#include "game/tables/RefFishGradeType.h"
#include "game/ui/CExclusivePopupManager.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/userdata/UnlockAction.h"

namespace ExpansionMap::testing
{
namespace
{

constexpr UI_STATE kDetail = UI_STATE::POPUP_FISH_DETAIL_INFO;
constexpr UI_STATE kGet = UI_STATE::POPUP_FISH_GET;
constexpr UI_STATE kUnlocked = UI_STATE::POPUP_FISH_UNLOCKED;

// Expected strings go through the same localization as the popups, so the tests compare keys in
// effect and do not depend on the wording.
std::string Text(std::string_view key)
{
    return lumar::ui::Localization::Shared().Get(key);
}

glm::vec4 ImageColor(lumar::GameObject* object)
{
    auto* image = object != nullptr ? object->GetComponent<lumar::ui::Image>() : nullptr;
    // No real colour has negative components, so a missing object or image fails the comparison
    // instead of crashing the test.
    return image != nullptr ? image->color : glm::vec4(-1);
}

class FishPopupTest : public FishScreensTest
{
protected:
    // The amount is the total progress to record, not an increment, so successive cases can each
    // name the value they want.
    void Progress(const RefFishUnlockCondition& row, int amount)
    {
        UnlockAction action(row);
        action.UpdateProgress(amount);
        Data().unlockManagement.unlockProgress.RecordActionOverwrite(action);
    }
    void Counter(FISH_UNLOCK_CONDITION_TYPE type, int fishIdx, int amount)
    {
        UnlockAction action(type, amount);
        // The constructor used here takes a type and an amount only, so the fish has to be set
        // before the action is recorded; otherwise the count would not belong to it.
        action.fish_id = fishIdx;
        Data().unlockManagement.unlockProgress.RecordActionOverwrite(action);
    }
    // The popup has settled when this returns, so callers can read it at once.
    void ShowDetail(int idx, std::function<void()> onExit = nullptr)
    {
        CpopupFishDetailInfo::Show(Fish(idx), std::move(onExit));
        Settle();
    }
    std::string Detail(std::string_view path) const { return TextOf(kDetail, path); }
};

TEST_F(FishPopupTest, DetailAmountsSplitTheOwnedFishAndReadTheCopyWhileOneExists)
{
    Own(1001, 5);
    // Placed fish are part of the owned total: of 5 owned, 2 are in the tank and 3 are left in
    // store. With one more placed in the copy it is 3 and 2, and the total stays 5.
    Records().tankInventory.GetCurrentActivatedTank()->Add(Fish(1001), 2);
    struct Case
    {
        const char* name;
        bool copy;
        int moreInTanks; // placed in the copy only
        const char* total;
        const char* tank;
        const char* stored;
    };
    const Case cases[] = {{"saved records", false, 0, "5", "2", "3"},
                          {"copy with one more placed", true, 1, "5", "3", "2"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops the copy of an earlier case, so that the first case reads the saved records and a
        // new copy starts from them.
        Data().ClearTempData();
        if (c.copy)
        {
            Data().MakeTempData();
            Data()
                .GetFishManagement(USERDATA_TYPE::COPY)
                ->tankInventory.GetCurrentActivatedTank()
                ->Add(Fish(1001), c.moreInTanks);
        }
        ShowDetail(1001);
        EXPECT_EQ(Detail("Content_Amount/Content_Amount/Text_Title"), c.total);
        EXPECT_EQ(Detail("Content_Amount/Content_Tank/Text_Title"), c.tank);
        EXPECT_EQ(Detail("Content_Amount/Content_Save/Text_Title"), c.stored);
        PressBack();
        Settle();
        EXPECT_FALSE(ui->IsShowing(kDetail));
    }
}

TEST_F(FishPopupTest, DetailChecksAConditionWhoseProgressReachesItsAmount)
{
    // 1001 has one condition row.
    const auto rows = RefFishUnlockCondition::FindAll(1001);
    // The checks below look at row 00 and expect row 01 to be empty, which holds only while this
    // fish has a single condition.
    ASSERT_EQ(rows.size(), 1u);
    const int amount = rows[0]->amount;
    struct Case
    {
        int progress;
        bool met;
    };
    // The cases sit on both sides of the limit: one short of the amount is not met, exactly the
    // amount is, and going past it stays met.
    for (const Case c : {Case{0, false}, Case{amount - 1, false}, Case{amount, true}, Case{amount + 5, true}})
    {
        SCOPED_TRACE(c.progress);
        Progress(*rows[0], c.progress);
        ShowDetail(1001);
        EXPECT_TRUE(Active(kDetail, "Pannel_Condition/Unlock_List_00/Text"));
        EXPECT_EQ(Active(kDetail, "Pannel_Condition/Unlock_List_00/Check/On"), c.met);
        EXPECT_EQ(Active(kDetail, "Pannel_Condition/Unlock_List_00/Check/Off"), !c.met);
        // Picks the mark that is visible in this case, as the colour of the hidden one does not
        // matter.
        const char* shown =
            c.met ? "Pannel_Condition/Unlock_List_00/Check/On" : "Pannel_Condition/Unlock_List_00/Check/Off";
        EXPECT_EQ(ImageColor(Child(kDetail, shown)),
                  CUIManager::ToColor(c.met ? CUIManager::color_bt_enable_orange
                                            : CUIManager::color_bt_disable_alpha));
        EXPECT_FALSE(Active(kDetail, "Pannel_Condition/Unlock_List_01/Text"));
        Click(kDetail, "Btn_Exit");
        Settle();
    }
}

TEST_F(FishPopupTest, DetailWithoutConditionsShowsTheTitleAndNoRows)
{
    // Makes sure the table still gives this fish no conditions, since the empty rows below would
    // otherwise mean something else.
    ASSERT_TRUE(RefFishUnlockCondition::FindAll(1043).empty());
    ShowDetail(1043);
    EXPECT_EQ(Detail("Pannel_Condition/Title_Text/Text_01"), Text("hiddenfish_label2"));
    for (const char* row : {"Unlock_List_00", "Unlock_List_01", "Unlock_List_02"})
        EXPECT_FALSE(Active(kDetail, std::string("Pannel_Condition/") + row + "/Text")) << row;
}

TEST_F(FishPopupTest, DetailShowsTypesMovementToggleAndCountsWithSeparators)
{
    // The camera count adds the two photo counters: 12000 + 345 = 12345, shown as "12,345". The
    // bubble counter is shown by itself under the heart.
    Counter(FISH_UNLOCK_CONDITION_TYPE::TAKE_FISH_PHOTO, 1001, 12000);
    Counter(FISH_UNLOCK_CONDITION_TYPE::TAKE_FISH_PHOTO_ON_BOOSTER, 1001, 345);
    Counter(FISH_UNLOCK_CONDITION_TYPE::COLLECT_FISH_BUBBLE, 1001, 1500);
    ShowDetail(1001);
    EXPECT_EQ(Detail("Content_Interaction/Content_Camera/Text_Title"), "12,345");
    EXPECT_EQ(Detail("Content_Interaction/Content_Heart/Text_Title"), "1,500");
    EXPECT_FALSE(Active(kDetail, "Content_Interaction/Content_Video/Text_Title"));
    EXPECT_EQ(Detail("Title_BG/Title"), Text(Fish(1001).textcode_name));
    EXPECT_EQ(Detail("Content_Class/Text"), Text("fish_class_bird"));
    EXPECT_EQ(Detail("Content_Movement/Text"), Text("fish_move_land_ocean"));
    // Every toggle is checked, so the test fails if a second movement lights up beside the right
    // one.
    for (const char* toggle : {"Land", "Land_Surface", "Land_Ocean", "Land_Fly", "Ocean", "Ocean_Surface"})
        EXPECT_EQ(Active(kDetail, std::string("Content_Movement/Movement/") + toggle),
                  std::string(toggle) == "Land_Ocean")
            << toggle;
}

TEST_F(FishPopupTest, ASecondDetailLeavesOnlyTheSecondFishsModel)
{
    ShowDetail(1001);
    // The first popup is not closed in between, so its model has to be put away by the second
    // Show. Inactive leftovers in the container are allowed; the loop counts active children only.
    ShowDetail(1002);
    lumar::GameObject* container = Child(kDetail, "Icon/ModelTouchArea/ModelContainer");
    ASSERT_NE(container, nullptr);
    int active = 0;
    for (int i = 0; i < container->transform().childCount(); ++i)
        active += container->transform().GetChild(i)->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
}

TEST_F(FishPopupTest, TheIconStandsInForTheModelOnlyWhenAFishHasNone)
{
    // A changed copy of a real row, so that everything but the idx and the model path is valid. It
    // is a local that the popup is given by reference, so it must outlive the time it is shown.
    RefFish withoutModel = Fish(1002);
    withoutModel.idx = 999001;
    withoutModel.resource = "AI/fish/no_such_model";
    struct Case
    {
        const RefFish* fish;
        bool iconShown;
    };
    // The fish without a model stands between two that have one, so the icon has to switch on and
    // then off again in the same popup.
    for (const Case& c : {Case{&Fish(1001), false}, Case{&withoutModel, true}, Case{&Fish(1002), false}})
    {
        SCOPED_TRACE(c.fish->idx);
        CpopupFishDetailInfo::Show(*c.fish, nullptr);
        Settle();
        lumar::GameObject* icon = Child(kDetail, "Icon/Image");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->activeSelf(), c.iconShown);
        // The icon's sprite is set for every fish, even while the model hides it.
        EXPECT_EQ(icon->GetComponent<lumar::ui::Image>()->spriteName(), c.fish->icon);
    }
    // The preview's camera sees the UI layer alone, into a render texture shown by the model area.
    auto* preview = Child(kDetail, "Icon/ModelView")->GetComponent<ModelPreview>();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->camera(), nullptr);
    EXPECT_EQ(preview->camera()->cullingMask, 1u << lumar::render::Layers::kUI);
    ASSERT_NE(preview->camera()->targetTexture, nullptr);
    EXPECT_EQ(preview->image()->texture, preview->camera()->targetTexture);
    // Closed, it draws nothing and holds no texture.
    CUIManager::Instance().hide(kDetail);
    Settle();
    EXPECT_FALSE(preview->camera()->enabled());
    EXPECT_EQ(preview->image()->texture, nullptr);
}

TEST_F(FishPopupTest, EveryWayOutOfTheDetailClosesItAndRunsTheCallback)
{
    struct Case
    {
        const char* name;
        std::function<void()> close;
        bool closes;
    };
    const Case cases[] = {
        {"close button", [this] { Click(kDetail, "Btn_Exit"); }, true},
        {"back key", [this] { PressBack(); }, true},
        {"dim background", [this] { ClickBlocker(); }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The counter is new for each case and the callback holds a reference to it, so the popup
        // must close within the same pass. Comparing with 1 also catches a callback that runs
        // twice.
        int exits = 0;
        ShowDetail(1001, [&exits] { ++exits; });
        c.close();
        Settle();
        EXPECT_EQ(ui->IsShowing(kDetail), !c.closes);
        EXPECT_EQ(exits, c.closes ? 1 : 0);
    }
}

TEST_F(FishPopupTest, FishGetShowsTheBonusOfEveryOwnedFish)
{
    Own(1001, 6);
    Own(1002, 4);
    // The popup is shown for 1002 alone, though 1001 is owned as well; both bonus lines are
    // expected to carry the same number.
    CPopupFishGet::Show(Fish(1002), nullptr);
    Settle();
    ASSERT_TRUE(ui->IsShowing(kGet));
    const std::string bonus = "55";
    EXPECT_EQ(TextOf(kGet, "Text _Tap"),
              lumar::ui::Localization::Shared().GetFormat("popup_createfish_bonus1", {bonus}));
    EXPECT_EQ(TextOf(kGet, "Text _Sec"),
              lumar::ui::Localization::Shared().GetFormat("popup_createfish_bonus2", {bonus}));
    EXPECT_EQ(TextOf(kGet, "Text_Fish"), Text(Fish(1002).textcode_name));
}

TEST_F(FishPopupTest, OnlyAHiddenFishShowsItsRarityOnTheGetAndUnlockedPopups)
{
    struct Case
    {
        UI_STATE state;
        int idx;
        const char* titleBg;
    };
    const Case cases[] = {{kGet, 1001, "Title_BG"},
                          {kGet, 1041, "Title_BG"},
                          {kUnlocked, 1001, "Title_BG"},
                          {kUnlocked, 1041, "Title_BG"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(EnumName(c.state)) + " " + std::to_string(c.idx));
        const RefFish& fish = Fish(c.idx);
        if (c.state == kGet)
            CPopupFishGet::Show(fish, nullptr);
        else
            CPopupFishUnlocked::Show(fish);
        Settle();
        ASSERT_TRUE(ui->IsShowing(c.state));
        EXPECT_EQ(Active(c.state, "Rarity_Set"), fish.is_hidden);
        // The grade is looked up for every fish but read only for hidden ones, since a normal fish
        // need not have one.
        const RefFishGradeType* grade = RefFishGradeType::Find(fish.hidden_grade);
        // The table keeps colour channels from 0 to 255, while an image uses 0 to 1, hence the
        // division: 255 becomes 1.
        const glm::vec4 expected =
            fish.is_hidden
                ? glm::vec4(grade->color.r, grade->color.g, grade->color.b, grade->color.a) / 255.0f
                : CUIManager::ToColor(CUIManager::color_bt_disable_alpha);
        EXPECT_EQ(ImageColor(Child(c.state, c.titleBg)), expected);
        if (fish.is_hidden)
        {
            EXPECT_EQ(TextOf(c.state, "Rarity_Set/Text"), Text(grade->textcode_name));
        }
        Click(c.state, "Btn_Set/Btn_OneBtn");
        Settle();
        EXPECT_FALSE(ui->IsShowing(c.state));
    }
}

TEST_F(FishPopupTest, TwoFishGetsBehindAnotherPopupShowOnceForTheSecondFish)
{
    // The open detail popup keeps the get popup waiting, which gives the second Show time to
    // replace the first.
    CpopupFishDetailInfo::Show(Fish(1003), nullptr);
    Settle();
    std::vector<int> closed;
    auto record = [&closed](const RefFish& fish) { closed.push_back(fish.idx); };
    CPopupFishGet::Show(Fish(1001), record);
    CPopupFishGet::Show(Fish(1002), record);
    Settle();
    EXPECT_FALSE(ui->IsShowing(kGet));
    Click(kDetail, "Btn_Exit");
    Settle();
    ASSERT_TRUE(ui->IsShowing(kGet));
    EXPECT_EQ(TextOf(kGet, "Text_Fish"), Text(Fish(1002).textcode_name));
    Click(kGet, "Btn_Exit");
    Settle();
    EXPECT_FALSE(ui->IsShowing(kGet));
    // A single entry shows that the replaced request is dropped together with its callback: 1001
    // is neither shown nor reported as closed.
    EXPECT_EQ(closed, std::vector<int>{1002});
}

TEST_F(FishPopupTest, UnlockedIsNotQueuedDuringATutorialAndEachCloseSendsOneStepMessage)
{
    bool playing = true;
    // The fake reads the flag by reference, so setting it to false later ends the tutorial without
    // installing a new fake.
    fakes->tutorials.isTutorialPlaying = [&playing] { return playing; };
    CPopupFishUnlocked::Show(Fish(1001));
    Settle();
    EXPECT_FALSE(ui->IsShowing(kUnlocked));
    // An empty waiting list shows that the request was dropped, not put off until the tutorial
    // ends.
    EXPECT_TRUE(ui->exclusivePopupManager()->waitingList().empty());

    playing = false;
    for (int i = 1; i <= 10; ++i)
    {
        CPopupFishUnlocked::Show(Fish(1001));
        Settle();
        ASSERT_TRUE(ui->IsShowing(kUnlocked));
        EXPECT_TRUE(Active(kUnlocked, "Pannel_Condition/Unlock_List_00/Check/On"));
        EXPECT_FALSE(Active(kUnlocked, "Pannel_Condition/Unlock_List_00/Check/Off"));
        // Back key and exit button take turns, so both ways of closing are covered. After pass i
        // the total must be exactly i, which rules out a missing or doubled message.
        if (i % 2 == 0)
            Click(kUnlocked, "Btn_Exit");
        else
            PressBack();
        Settle();
        EXPECT_FALSE(ui->IsShowing(kUnlocked));
        EXPECT_EQ(popupServices.timingMessages, i);
    }
}

TEST_F(FishPopupTest, OnlyAHiddenLineupFishOnlineStartsTheHiddenFishTutorial)
{
    // The cases rely on these flags in the table; if a row changes, the test stops here instead of
    // failing on a misleading count.
    ASSERT_TRUE(Fish(1037).is_hidden && Fish(1037).is_lineup);
    ASSERT_TRUE(Fish(1042).is_hidden && !Fish(1042).is_lineup);
    struct Case
    {
        const char* name;
        int idx;
        bool offline;
        bool due;
        int started;
    };
    // The first case meets every condition and each later one breaks a single condition, so a
    // failure points at the check that is wrong.
    const Case cases[] = {
        {"hidden lineup, online, due", 1037, false, true, 1},
        {"offline", 1037, true, true, 0},
        {"not due", 1037, false, false, 0},
        {"not lineup", 1042, false, true, 0},
        {"not hidden", 1001, false, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The services are set before Show because the tutorial count is checked while the popup
        // is still open. The count is put back to 0 so that starts do not add up over the cases.
        popupServices.offline = c.offline;
        popupServices.tutorialDue = c.due;
        popupServices.tutorialsStarted = 0;
        CPopupFishUnlocked::Show(Fish(c.idx));
        Settle();
        EXPECT_EQ(popupServices.tutorialsStarted, c.started);
        // The title depends on the fish being hidden and nothing else: 1042 is not in the lineup
        // and starts no tutorial, yet gets the hidden title.
        EXPECT_EQ(TextOf(kUnlocked, "Title_BG/Title"),
                  Text(Fish(c.idx).is_hidden ? "hiddenfish_label3" : "popup_unlock_title"));
        PressBack();
        Settle();
    }
}

} // namespace
} // namespace ExpansionMap::testing
