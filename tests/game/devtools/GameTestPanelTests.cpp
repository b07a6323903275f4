// The tester panel's handlers and lists, and the debug console, headless on the shipped tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/Screen.h"
#include "game/base/BigInteger.h"
#include "game/devtools/CDebugConsoleUI.h"
#include "game/devtools/GameTestPanel.h"
#include "game/fish/CHiddenFishManager.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/TimeUtil.h"
#include "game/frame/Utility.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/ui/menus/MenuButtonSet.h"
#include "game/userdata/CUser.h"
#include "game/userdata/GlobalDataContainer.h"
#include "game/userdata/ServerTime.h"
#include "game/userdata/UnlockAction.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap
{
namespace
{
using TestPanel::GameTestPanel;

// Gives each test a created player on the main map and records four kinds of message that the
// player receives. Panel tests then read the effect of a handler from the recorded messages,
// without needing the systems that normally act on them.
class GameTestPanelTests : public UserDataTest::RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        // The resolution steps are shares of the native size, so the expected texts hold only for
        // this drawable size, which must be set before a panel is made.
        lumar::platform::Screen::SetDrawableSize(1080, 1920);
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        CUser::Account account;
        account.idx = 7;
        account.player_role = 1;
        user->Initialize(account);
        user->CreateUser(MAP_CODE::main);
        // Each handler copies m, because the loop variable is gone by the time a message arrives.
        // Messages are kept in order of arrival, which the unlock test relies on.
        for (GAME_MESSAGE m : {GAME_MESSAGE::FISH_UNLOCK_ACTION, GAME_MESSAGE::TEST_BUY_FISH,
                               GAME_MESSAGE::STONE_LEVELUP_TEST, GAME_MESSAGE::ADFREE_RESET})
            user->RegisterMessageHandler(m,
                                         [this, m](const GameMessageArgs& args) {
                                             sent.push_back({m, args});
                                         });
    }
    // Taken down in the reverse order of SetUp: the panel goes first, while the records set up by
    // the base class still stand.
    void TearDown() override
    {
        GameTestPanel::TearDown();
        RecordTest::TearDown();
    }
    // Returns a reference to the one shared panel. Tests call Create again and go on using the
    // reference they already have.
    GameTestPanel& Panel()
    {
        GameTestPanel::Create(*user);
        return GameTestPanel::Instance();
    }

    struct Sent
    {
        GAME_MESSAGE message;
        GameMessageArgs args;
    };
    // Members are built before SetUp runs, so the driver already exists when SetUp creates the
    // first game object.
    lumar::TestDriver driver{0.05f};
    CUser* user = nullptr;
    std::vector<Sent> sent;
};

// Each step takes another tenth of the native size away from both sides, down to half: at 70%,
// 1080 becomes 756 and 1920 becomes 1344.
TEST(GameTestPanelResolutions, SixStepsOfTheNativeSizeWithTheirTexts)
{
    const std::vector<GameTestPanel::Resolution> list = GameTestPanel::MakeResolutionList(1080, 1920);
    const std::vector<std::string> expected = {"1080 x 1920 (100%)", "972 x 1728 (90%)", "864 x 1536 (80%)",
                                               "756 x 1344 (70%)",   "648 x 1152 (60%)", "540 x 960 (50%)"};
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(list[i].text, expected[i]);
    EXPECT_EQ(list[5].width, 540);
    EXPECT_EQ(list[5].height, 960);
}

TEST_F(GameTestPanelTests, TheResolutionStepsStayOnTheNativeSizeAfterAChangeAndARestart)
{
    GameTestPanel& panel = Panel();
    // If the steps were taken from the current size, the list after the restart would begin at 540
    // x 960 and end at 270 x 480.
    panel.OnChangedResolution(5); // 540 x 960
    GameTestPanel::Create(*user); // a restart finds the smaller screen
    panel.InitResolutionList();
    ASSERT_EQ(panel.resolutions().size(), 6u);
    EXPECT_EQ(panel.resolutions()[0].text, "1080 x 1920 (100%)");
    EXPECT_EQ(panel.resolutions()[5].text, "540 x 960 (50%)");
    // The resolution is held statically and outlasts the fixture, so it is put back for the tests
    // that follow.
    lumar::platform::Screen::ResetResolution();
}

TEST_F(GameTestPanelTests, HandlersAreBoundOnceWhateverTheNumberOfCreates)
{
    GameTestPanel& panel = Panel();
    GameTestPanel::Create(*user);
    GameTestPanel::Create(*user);
    // Panel() has already created once, so this is the count after three creates.
    EXPECT_EQ(panel.handlerRegistrations(), 1);
}

TEST_F(GameTestPanelTests, EachFishIdxIsOneEntrySortedByIdx)
{
    GameTestPanel& panel = Panel();
    const auto& list = panel.fishList();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.size(), panel.fishOptions().size());
    // Strictly less proves two things at once: the list is sorted, and no idx occurs twice.
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_LT(list[i - 1]->idx, list[i]->idx);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. Option 0 must describe fish 0, since a choice in the list is passed on as an index.
    EXPECT_EQ(panel.fishOptions()[0].rfind("[" + std::to_string(list[0]->idx) + "] ", 0), 0u);
}

TEST_F(GameTestPanelTests, HiddenFastFlipsTheCoolTimeAndTwiceRestoresADay)
{
    GameTestPanel& panel = Panel();
    panel.OnHiddenFast();
    EXPECT_EQ(CHiddenFishManager::COOLTIME, 1);
    panel.OnHiddenFast();
    EXPECT_EQ(CHiddenFishManager::COOLTIME, TimeUtil::DAY_1);
}

TEST_F(GameTestPanelTests, SlidersMapOntoTheirRanges)
{
    GameTestPanel& panel = Panel();
    struct Case
    {
        float slider;
        float threshold;
        float delay;
    };
    // Both ranges are linear: the threshold is 10 + 40 x slider and the delay 0.1 + 0.5 x slider.
    // At 0.5 that gives 30 and 0.35.
    for (const Case& c : {Case{0.0f, 10.0f, 0.1f}, Case{1.0f, 50.0f, 0.6f}, Case{0.5f, 30.0f, 0.35f}})
    {
        EXPECT_FLOAT_EQ(panel.OnDragThresholdChanged(c.slider), c.threshold);
        EXPECT_FLOAT_EQ(panel.OnDragDelayChanged(c.slider), c.delay);
    }
}

TEST_F(GameTestPanelTests, TheBlurSlidersKeepTheSamplingAtOneOrMore)
{
    GameTestPanel& panel = Panel();
    struct Case
    {
        float slider;
        int sampling;
        float size;
    };
    // Sampling is 30 x slider but not below 1: 0.02 gives 0.6, which is raised to 1, while 0.5
    // gives 15. The size is half the slider and may reach zero.
    for (const Case& c :
         {Case{0.0f, 1, 0.0f}, Case{0.02f, 1, 0.01f}, Case{0.5f, 15, 0.25f}, Case{1.0f, 30, 0.5f}})
    {
        EXPECT_EQ(panel.OnBlurSamplingSizeChanged(c.slider), c.sampling) << c.slider;
        EXPECT_FLOAT_EQ(panel.OnBlurSizeChanged(c.slider), c.size) << c.slider;
    }
    // The texts belong to the last case, slider 1.0, and show two decimals even for the
    // whole-number sampling.
    EXPECT_EQ(panel.blurSamplingText(), "S 30.00");
    EXPECT_EQ(panel.blurSizeText(), "B 0.50");
    EXPECT_EQ(panel.OnClickShadowSkip(), -1) << "no blur-texture maker in this scene";
}

TEST_F(GameTestPanelTests, TheKeyXZeroesTheVitalityOnlyWithThePanelOpenAndAfterAskingFirst)
{
    GameTestPanel& panel = Panel();
    // The vitality must start above zero, or the comparisons below would prove nothing.
    user->userData().vitality.UpdateVitality(BigInteger(std::string_view("100.000A")));
    panel.OnKeyX(); // closed: nothing
    EXPECT_FALSE(panel.resetHeartAsked());
    // Confirming without a pending question has to leave the vitality alone.
    panel.ConfirmResetHeart();
    EXPECT_FALSE(user->userData().vitality.GetCurrentVitality() == BigInteger());

    panel.OnClickShowTestPanel();
    panel.OnKeyX();
    EXPECT_TRUE(panel.resetHeartAsked());
    EXPECT_FALSE(user->userData().vitality.GetCurrentVitality() == BigInteger()) << "asked, not yet done";
    panel.ConfirmResetHeart();
    EXPECT_TRUE(user->userData().vitality.GetCurrentVitality() == BigInteger());
}

TEST_F(GameTestPanelTests, CompletingAFishsConditionsReportsEachRowAtItsAmount)
{
    GameTestPanel& panel = Panel();
    int chosen = -1;
    // Which fish have conditions depends on the tables, so the first one with at least one row is
    // searched for. If none is found, chosen stays -1 and the assertion after the loop stops the
    // test before it is used as an index.
    for (int i = 0; i < static_cast<int>(panel.fishList().size()); ++i)
        if (RefFishUnlockCondition::FindAll(panel.fishList()[static_cast<std::size_t>(i)]->idx).size() >= 1)
        {
            chosen = i;
            break;
        }
    ASSERT_GE(chosen, 0) << "no fish with unlock conditions in the tables";
    panel.OnChangedFishListItem(chosen);
    panel.OnClickFishUnlock();
    const auto rows =
        RefFishUnlockCondition::FindAll(panel.fishList()[static_cast<std::size_t>(chosen)]->idx);
    // Equal sizes make sent[i] valid below, and show that choosing the fish sent none of the
    // recorded messages by itself.
    ASSERT_EQ(sent.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(sent[i].message, GAME_MESSAGE::FISH_UNLOCK_ACTION);
        const UnlockAction& action = GetGameMessageArg<UnlockAction>(sent[i].args, 0);
        // Progress equal to the row's amount means that the condition is reported as fully met in
        // one message.
        EXPECT_EQ(action.progress, rows[i]->amount);
        EXPECT_TRUE(action.IsEqual(*rows[i]));
    }
}

TEST_F(GameTestPanelTests, TearDownClearsEverySwitchThePanelSet)
{
    GameTestPanel& panel = Panel();
    // These switches are mostly static and would carry over into later tests if TearDown left them
    // set.
    panel.OnHiddenFast();
    panel.OnClickToggleUpgradePanel(true);
    panel.OnClickWalkingRotation();
    panel.OnClickShowTestPanel();
    GameTestPanel::TearDown();
    EXPECT_EQ(CHiddenFishManager::COOLTIME, TimeUtil::DAY_1);
    EXPECT_FALSE(MenuCellSettings::alwaysVisibleUpgradePanel);
    EXPECT_TRUE(GlobalDataContainer::isWalkingWithRotation);
    // The panel object is still there after TearDown, only closed and hidden, so the reference may
    // be used.
    EXPECT_FALSE(panel.IsPanelOpen());
    EXPECT_TRUE(panel.hidden());
    panel.OnClickAddStoneLevel(); // no player any more
    EXPECT_TRUE(sent.empty());
}

TEST_F(GameTestPanelTests, MasterPermissionMakesTheCheatUser)
{
    // Cleared first, so that the true below can come only from the role in this account.
    Utility::isMasterUser = false;
    CUser::Account god;
    god.player_role = 99;
    user->Initialize(god);
    user->CreateUser(MAP_CODE::main);
    EXPECT_TRUE(Utility::isMasterUser);
    EXPECT_EQ(user->userData().vitality.GetCurrentVitality(), BigInteger::GetMaxValue());
    // A later player of the same run is no cheat user.
    CUser::Account player;
    // The same CUser is set up again, so the flag has to be worked out anew each time and not
    // merely switched on.
    user->Initialize(player);
    user->CreateUser(MAP_CODE::main);
    EXPECT_FALSE(Utility::isMasterUser);
}

TEST_F(GameTestPanelTests, TheConsoleClockRunsOnRealTime)
{
    CDebugConsoleUI& console = CDebugConsoleUI::CreateDebugConsole();
    CUser::Account account;
    account.idx = 42;
    account.id = "db-42";
    console.Refresh(account);
    EXPECT_EQ(console.userIdx(), "42");
    EXPECT_EQ(console.dbId(), "db-42");
    const std::string first = console.timeText();
    EXPECT_EQ(first.rfind("utc ", 0), 0u);
    PinNow(UserDataTest::Utc(2026, 3, 1, 12, 0, 30));
    // The clock was pinned to a new time just before, so a refreshed text must differ. The
    // argument is far beyond any earlier tick, which makes a refresh due.
    console.Tick(1e9); // a second of real time later, whatever the game's time scale
    EXPECT_NE(console.timeText(), first);
    const std::string second = console.timeText();
    PinNow(UserDataTest::Utc(2026, 3, 1, 12, 1, 0));
    // The pinned time has moved on by 30 s, but only half a second of real time has passed, so the
    // old text must stay.
    console.Tick(1e9 + 0.5); // half a second: unchanged
    EXPECT_EQ(console.timeText(), second);
    // The console is reached through static functions, so it is removed here instead of being left
    // for the next test.
    CDebugConsoleUI::Destroy();
}

} // namespace
} // namespace ExpansionMap
