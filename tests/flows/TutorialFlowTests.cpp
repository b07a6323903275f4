// The tutorial in the real game headless against its own server: a new player is taken through the
// first-play tutorial tapping only where the overlay lets a tap count, a quit at any scene resumes
// there, and each feature tutorial starts the first time its feature opens, once.
#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/photo/CPopupCamera.h"
#include "game/userdata/UnlockAction.h"
#include "game/progression/UnlockActionSender.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/tables/RefTutorial.h"
#include "game/tutorial/CPopupTutorialDialog.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/tutorial/CTutorialUI.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "tests/flows/EmbeddedServerFlow.h"

namespace ExpansionMap
{
namespace
{
// These tests drive the tutorial through real clicks on the overlay and the menus, and read the
// outcome from three places: the tutorial manager, the player's data and the save in the
// preferences. Progress is stored per tutorial as the scene now running, and as one past the last
// scene when finished, which is what the restart and "only once" checks rely on. The fixtures
// build on each other: the base one leaves the first-play tutorial running, the resume one repeats
// a quit for each of its scenes, and the feature one starts behind it.
constexpr const char* kApiKey = "TutorialFlowKey0123456789abcdefg";
constexpr int kForce = 1;
// The last scene of the first-play tutorial. A finished run is stored as 19, one more than this.
constexpr int kForceEndScene = 18;
// These paths are looked up from the UI canvas, and a change in the hierarchy there must be
// followed here.
constexpr const char* kMenuButton = "Main_Default/Bottom_Menu/Bottom_Menu/Btn_Menu";
constexpr const char* kShopTab = "UI_Main/Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Shop";
constexpr const char* kStoneTab = "UI_Main/Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Stone";
constexpr const char* kCloseMenu = "UI_Main/Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Close";

using FirstTutorial = flows::ScriptedPlay::FirstTutorial;

CTutorialManager& Tutorials()
{
    // There is a manager to return only once the game has been started.
    return *CTutorialManager::KeptInstance();
}

// The progress of `seq` in the stored save (what a new process would load); 0 when none.
int StoredScene(int seq)
{
    // Reads the text in the preferences and not the live player, so it shows what has really been
    // saved.
    const std::string text = lumar::prefs::PlayerPrefs::GetString(UserDataKey::USERDATA_KEY_MAIN);
    if (text.empty())
        return 0;
    // With exceptions turned off, a broken text gives a discarded value. That is no object, so it
    // ends as 0 like a missing save.
    const nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
    if (!saved.is_object() || !saved.contains("tutorialManagement"))
        return 0;
    for (const auto& progress : saved["tutorialManagement"]["tutorialProgress"])
        if (progress.value("seq", 0) == seq)
            return progress.value("scene", 0);
    return 0;
}

lumar::GameObject* UiObject(const std::string& path)
{
    lumar::Transform* found = CUIManager::Instance().canvas()->transform().Find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

class TutorialFlowTests : public flows::EmbeddedServerFlow
{
protected:
    TutorialFlowTests() : EmbeddedServerFlow(kApiKey) {}

    // Boots a new player and taps the title; the first-play tutorial is left running.
    void StartWithTutorial()
    {
        // Leave must be set before StartGame, which would otherwise not stop with the tutorial
        // still running.
        play->firstTutorial = FirstTutorial::Leave;
        ASSERT_EQ(play->StartGame(), "");
        ASSERT_TRUE(CTutorialManager::IsPlaying(TutorialDefine::START_CONDITION::FORCE));
    }

    // Counts a game message from now on.
    int* Count(GAME_MESSAGE message)
    {
        // Each counter is its own heap object, so the pointer held by the handler stays valid when
        // the vector grows. The fixture owns them, which keeps them alive through TearDown.
        counters.push_back(std::make_unique<int>(0));
        int* counter = counters.back().get();
        // The handler belongs to the player of the moment. A message of a later start is counted
        // only if Count is called again after that boot.
        Player().RegisterMessageHandler(message, [counter](const GameMessageArgs&) { ++*counter; });
        return counter;
    }

    // Steps until the overlay shows the target button of the current scene.
    bool WaitForHole()
    {
        // The overlay appears some frames after its scene begins. The check comes before the step,
        // so a button already shown costs no frame, and after 400 frames the result is false.
        for (int frame = 0; frame < 400; ++frame)
        {
            CTutorialUI* overlay = Tutorials().ui();
            if (overlay != nullptr && overlay->targetButtonObject() != nullptr &&
                overlay->targetButtonObject()->activeInHierarchy())
                return true;
            play->StepFrames(1);
        }
        return false;
    }

    std::vector<std::unique_ptr<int>> counters;
};

TEST_F(TutorialFlowTests, ANewPlayerIsTaughtTheGameTappingOnlyWhereTheOverlayLets)
{
    StartWithTutorial();
    EXPECT_EQ(Tutorials().seq(), kForce);
    EXPECT_EQ(StoredScene(kForce), 1) << "a first start saves scene 1";
    // Registered while the tutorial is still running, so the counts cover what is sent from here
    // to its end.
    int* enterGame = Count(GAME_MESSAGE::ON_ENTER_GAME);
    int* postCreate = Count(GAME_MESSAGE::POST_CREATE_USER);

    // Without an argument the tutorial is played to its end; with a scene number it stops when
    // that scene is running.
    ASSERT_EQ(play->PlayTutorial(), "");

    EXPECT_FALSE(CTutorialManager::isPlaying());
    EXPECT_EQ(StoredScene(kForce), kForceEndScene + 1) << "saved as finished";
    EXPECT_EQ(*enterGame, 1);
    EXPECT_EQ(*postCreate, 1);
    // The purchases are checked in the player's data, so a tutorial that only moved through its
    // scenes without the real actions would fail.
    EXPECT_FALSE(Player().userData().corals.empty()) << "scene 10 bought the first coral";
    EXPECT_GT(Player().userData().corals.front().level, 1) << "scene 12 levelled it up";
    EXPECT_EQ(
        Player().userData().GetFishManagement(USERDATA_TYPE::ORIGINAL)->fishInventory.GetTotalFishCount(), 1)
        << "scene 14 bought the first fish";
    CPopupCamera* photo = CPopupCamera::Registered();
    // Photo mode may have no popup object or an inactive one; both count as closed.
    EXPECT_TRUE(photo == nullptr || !photo->gameObject().activeInHierarchy()) << "scene 18 left photo mode";
    EXPECT_FALSE(Tutorials().ui()->gameObject().activeInHierarchy()) << "the overlay is closed";

    play->Quit();
    // With Leave, nothing skips the tutorial for the test. If it wrongly started again, it would
    // still be running at the check below.
    play->firstTutorial = FirstTutorial::Leave;
    ASSERT_EQ(play->StartGame(), "");
    EXPECT_FALSE(CTutorialManager::isPlaying()) << "a finished tutorial is never due again";
}

TEST_F(TutorialFlowTests, PhotoModeOpensOnTheNewFishForItsShutterAndTheEndLeavesIt)
{
    StartWithTutorial();
    ASSERT_EQ(play->PlayTutorial(16), "");
    // Scene 16 is running by now, but its target button may not be laid out yet, and the name
    // check below needs it.
    ASSERT_TRUE(WaitForHole());
    CPopupCamera* photo = CPopupCamera::Registered();
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(photo->gameObject().activeInHierarchy()) << "photo mode is open";
    EXPECT_EQ(Tutorials().ui()->targetButtonObject()->name(), "Icon_Shutter_00");

    ASSERT_EQ(play->PlayTutorial(17), "");
    ASSERT_TRUE(WaitForHole());
    EXPECT_EQ(Tutorials().ui()->targetButtonObject()->name(), "Btn_Back") << "after the shot, the way back";

    ASSERT_EQ(play->PlayTutorial(18), "");
    // Scene 18 has only just started here. The frames give it time to close photo mode before the
    // check.
    play->StepFrames(20);
    EXPECT_FALSE(photo->gameObject().activeInHierarchy()) << "scene 18 leaves photo mode";
    // The rest is played out to show that the tutorial can still finish after photo mode has
    // closed.
    ASSERT_EQ(play->PlayTutorial(), "");
}

TEST_F(TutorialFlowTests, ATapOutsideTheHoleDoesNothing)
{
    StartWithTutorial();
    ASSERT_EQ(play->PlayTutorial(6), "");
    ASSERT_TRUE(WaitForHole()) << "scene 6 points at the menu button";
    // A button next to the menu button in the same bar, so it is visible but outside the hole.
    lumar::GameObject* camera = UiObject("Main_Default/Bottom_Menu/Bottom_Menu/Btn_Camera");
    ASSERT_NE(camera, nullptr);

    // The click goes to the camera button's place through the normal input. PlayTutorial and
    // TapTutorial cannot be used for it, since they aim at the hole.
    flows::ClickObject(driver, *camera);
    play->StepFrames(20);
    // Three things must stay as they were: the scene, photo mode and the menu. Without the last
    // two, a tap that passed through the overlay but left the scene alone would go unseen.
    EXPECT_TRUE(CTutorialManager::IsPlaying(kForce, 6)) << "a tap beside the hole ends nothing";
    CPopupCamera* photo = CPopupCamera::Registered();
    EXPECT_TRUE(photo == nullptr || !photo->gameObject().activeInHierarchy())
        << "the camera button under the dim layer does not open photo mode";
    EXPECT_FALSE(CUIManager::Instance().get_component<CMainUI>()->is_on()) << "the menu is still closed";

    // The counterpart of the tap above: it shows that the scene was waiting for input and had not
    // simply stopped.
    ASSERT_TRUE(play->TapTutorial());
    play->StepFrames(2);
    EXPECT_TRUE(CTutorialManager::IsPlaying(kForce, 7)) << "the tap in the hole ends the scene";
    EXPECT_TRUE(CUIManager::Instance().get_component<CMainUI>()->is_on()) << "and the button did its work";
}

// Quit at a scene (its progress already in the store), then a new start on the same data: the
// tutorial resumes at the resume rule's scene and ends as a first run would.
class TutorialResumeFlowTests : public TutorialFlowTests, public ::testing::WithParamInterface<int>
{
};

TEST_P(TutorialResumeFlowTests, AQuitAtASceneResumesThere)
{
    const int quitAt = GetParam();
    // Scenes 15 to 17 resume at 16 and every other scene at itself: a quit at 15 goes on at 16,
    // one at 17 goes back to 16, while 14 and 18 stay.
    const int resumesAt = quitAt >= 15 && quitAt <= 17 ? 16 : quitAt;
    StartWithTutorial();
    ASSERT_EQ(play->PlayTutorial(quitAt), "");
    ASSERT_TRUE(CTutorialManager::IsPlaying(kForce, quitAt));
    // The stored scene is the one quit at, even for 15 and 17. The move to 16 belongs to the next
    // start and not to the save.
    play->StepFrames(2);
    EXPECT_EQ(StoredScene(kForce), quitAt) << "each scene is saved as it starts";

    play->Quit();
    play->firstTutorial = FirstTutorial::Leave;
    // The start is split at the title so that the counter can be registered on the new player
    // before the tap that enters the game.
    ASSERT_EQ(play->BootToTitle(), "");
    int* enterGame = Count(GAME_MESSAGE::ON_ENTER_GAME);
    ASSERT_EQ(play->TapTitle(), "");
    ASSERT_TRUE(CTutorialManager::IsPlaying(TutorialDefine::START_CONDITION::FORCE));
    // The manager knows its scene before the overlay has laid it out. Up to 200 frames are given
    // for that, and the check after the loop reports a layout that never came.
    for (int frame = 0; frame < 200 && Tutorials().ui()->refTable() == nullptr; ++frame)
        play->StepFrames(1);
    // Manager and overlay are compared separately, as one could have resumed at the right scene
    // while the other shows a different one.
    EXPECT_EQ(Tutorials().scene(), resumesAt);
    ASSERT_NE(Tutorials().ui()->refTable(), nullptr) << "the resumed scene is laid out";
    EXPECT_EQ(Tutorials().ui()->refTable()->scene, resumesAt);

    ASSERT_EQ(play->PlayTutorial(), "");
    EXPECT_EQ(StoredScene(kForce), kForceEndScene + 1);
    // Resuming must not send the entry message a second time, whichever scene the quit came at.
    EXPECT_EQ(*enterGame, 1) << "the game is entered once";
}

// The end of Range is exclusive, so the + 1 brings in scene 18. The tests are named Scene1 to
// Scene18.
INSTANTIATE_TEST_SUITE_P(EveryScene, TutorialResumeFlowTests, ::testing::Range(1, kForceEndScene + 1),
                         [](const ::testing::TestParamInfo<int>& scene)
                         { return "Scene" + std::to_string(scene.param); });

class FeatureTutorialFlowTests : public TutorialFlowTests
{
protected:
    // A player past the first-play tutorial (skipped).
    void SetUp() override
    {
        TutorialFlowTests::SetUp();
        // Must come after the base SetUp, which creates the play object, and before the start, so
        // that the feature tutorials are still to be taught.
        play->featureTutorialsSeen = false;
        ASSERT_EQ(play->StartGame(), "");
        ASSERT_FALSE(CTutorialManager::isPlaying());
    }

    void Click(const std::string& path)
    {
        lumar::GameObject* object = UiObject(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        // The ten frames after the click give a tutorial or a menu it opens time to start, so
        // callers can check right away.
        flows::ClickObject(driver, *object);
        play->StepFrames(10);
    }

    // Plays the feature tutorial that is running to its end; it is saved as finished.
    void PlayThrough(TutorialDefine::START_CONDITION condition, int endScene)
    {
        // The value of a start condition is also the number its progress is stored under:
        // CAMERA_VIEW is tutorial 301, and its 3 scenes end as a stored 4.
        const int seq = static_cast<int>(condition);
        ASSERT_TRUE(CTutorialManager::IsPlaying(condition)) << seq << " starts";
        ASSERT_EQ(play->PlayTutorial(), "");
        EXPECT_FALSE(CTutorialManager::isPlaying());
        EXPECT_EQ(StoredScene(seq), endScene + 1) << seq << " is saved as finished";
    }

    // Press and release are queued separately, and a frame must run between them for the game to
    // see the key held down.
    static void PressBack() { lumar::platform::Input::QueueKey(lumar::platform::KeyCode::Escape, true); }
    static void ReleaseBack() { lumar::platform::Input::QueueKey(lumar::platform::KeyCode::Escape, false); }

    // Reports what meets every unlock condition of the fish, as the game's features report it.
    static void MeetConditions(int fishId)
    {
        for (const RefFishUnlockCondition* row : RefFishUnlockCondition::FindAll(fishId))
        {
            UnlockAction action(*row);
            // Progress is set to the full amount the row asks for, so each condition is met in one
            // report without playing towards it.
            action.progress = row->amount;
            UnlockActionSender::Overwrite(action);
        }
    }
};

TEST_F(FeatureTutorialFlowTests, TheMenuButtonTeachesTheCameraViewThenTheAchievementsOnce)
{
    Click(kMenuButton);
    ASSERT_TRUE(CTutorialManager::IsPlaying(TutorialDefine::START_CONDITION::CAMERA_VIEW));
    ASSERT_TRUE(WaitForHole());
    // The skip button and the back key are the two ways out checked here; neither may end a
    // feature tutorial.
    EXPECT_FALSE(Tutorials().ui()->skipButton()->activeInHierarchy()) << "a feature tutorial hides its skip";
    PressBack();
    play->StepFrames(1);
    ReleaseBack();
    play->StepFrames(5);
    // Still scene 1 of tutorial 301, so the key has neither ended the tutorial nor moved it on.
    EXPECT_TRUE(CTutorialManager::IsPlaying(301, 1)) << "the back key does nothing during it";
    EXPECT_FALSE(Tutorials().ui()->tutorialDialog()->gameObject().activeInHierarchy()) << "no skip dialog";
    PlayThrough(TutorialDefine::START_CONDITION::CAMERA_VIEW, 3);

    // One click starts at most one tutorial. The achievements come with the second click, after
    // the camera view has been saved as finished.
    Click(kMenuButton);
    PlayThrough(TutorialDefine::START_CONDITION::ACHIEVEMENT, 2);

    // The tutorial may leave the menu open. It is closed if so, because the next click has to hit
    // the menu button again.
    if (lumar::GameObject* close = UiObject(kCloseMenu); close != nullptr && close->activeInHierarchy())
        Click(kCloseMenu);
    Click(kMenuButton);
    EXPECT_FALSE(CTutorialManager::isPlaying()) << "both were taught once";
    EXPECT_TRUE(CUIManager::Instance().get_component<CMainUI>()->is_on()) << "the button opens the menu";
}

TEST_F(FeatureTutorialFlowTests, TheShopTabTeachesItsSubMenusOnce)
{
    // The menu button's own tutorials are behind this player.
    Player().userData().tutorialManagement.SetProgress(301, 4);
    // One past the last scene marks a tutorial as finished: 4 for the three scenes of 301 and 3
    // for the two of 101. Without both, the click on the menu button would start one of them.
    Player().userData().tutorialManagement.SetProgress(101, 3);
    Click(kMenuButton);
    ASSERT_FALSE(CTutorialManager::isPlaying());
    play->StepFrames(20); // the menu slides open

    Click(kShopTab);
    PlayThrough(TutorialDefine::START_CONDITION::SHOP_SUBMENU, 2);

    // Going to another tab first makes the second click a real new opening of the shop.
    Click(kStoneTab);
    Click(kShopTab);
    EXPECT_FALSE(CTutorialManager::isPlaying()) << "the shop tab teaches once";
}

TEST_F(FeatureTutorialFlowTests, AHiddenFriendRevealedTeachesTheHiddenListOnce)
{
    // The idx is kept because it is the only sign, further down, that the next hidden friend has
    // taken over.
    const int first = Player().userData().hiddenFish.refFishIdx;
    ASSERT_GT(first, 0);
    MeetConditions(first);
    ASSERT_TRUE(driver.RunUntil([] { return CTutorialManager::isPlaying(); }, 600)) << "the revealed popup";
    PlayThrough(TutorialDefine::START_CONDITION::HIDDEN_FISH_GET, 2);

    // The next hidden friend must be in place before its conditions can be met, and its idx is
    // read only after that.
    ASSERT_TRUE(driver.RunUntil([&] { return Player().userData().hiddenFish.refFishIdx != first; }, 600));
    // The clock is moved on by 86,400 seconds, one day, so the wait between two hidden friends is
    // over and cannot be the reason that no tutorial starts.
    clock->Advance(86'400.0f);
    const int second = Player().userData().hiddenFish.refFishIdx;
    MeetConditions(second);
    // Nothing is expected to happen, so there is no event to wait for. A fixed run of frames gives
    // a wrong tutorial time to appear.
    play->StepFrames(200);
    EXPECT_FALSE(CTutorialManager::isPlaying()) << "the second hidden friend teaches nothing";
}

} // namespace
} // namespace ExpansionMap
