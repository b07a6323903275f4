// The sequences' scene code and the resume rules on a real manager and the shipped tutorial table,
// without an overlay or screens (every target is missing here; the flows run them on the real HUD).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/tutorial/CTutorialResume.h"
#include "game/tutorial/CTutorialSequenceController.h"
#include "game/tutorial/CTutorialSequence_Force.h"
#include "game/tutorial/ITutorialHost.h"
#include "game/userdata/CUser.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap
{
namespace
{
using RESUME = TutorialDefine::RESUME;
using START_CONDITION = TutorialDefine::START_CONDITION;

struct FakeTutorialHost : ITutorialHost
{
    int starts = 0;
    int completions = 0;
    int skips = 0;
    int hiddenCells = 0;
    void ReportTutorialStart() override { ++starts; }
    void ReportTutorialCompleted() override { ++completions; }
    void ReportTutorialSkip() override { ++skips; }
    void MoveToHiddenCell() override { ++hiddenCells; }
};

// Each test runs on one object that holds the user and the tutorial manager. The host is in place
// before that object is created and is taken away only after it has been destroyed and a frame has
// passed, so no manager runs without a host.
class TutorialSequenceTest : public UserDataTest::RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        hostGuard.emplace(host);
        lumar::GameObject* object = lumar::GameObject::Create("User");
        user = &object->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        manager = &object->AddComponent<CTutorialManager>();
        manager->Initialize(*user);
        // The handlers only append to one shared log, which keeps the order across different
        // messages. A message outside this list is not logged, so Sent would answer 0 for it.
        for (GAME_MESSAGE message :
             {GAME_MESSAGE::STONE_ANIMATION, GAME_MESSAGE::SCREEN_TAP, GAME_MESSAGE::RESTORE_TAP_INPUT,
              GAME_MESSAGE::IGNORE_TAP_INPUT, GAME_MESSAGE::TUTORIAL_FISH_FOCUS})
            user->RegisterMessageHandler(message, [this, message](const GameMessageArgs&)
                                         { sent.push_back(message); });
    }
    void TearDown() override
    {
        lumar::GameObject::Destroy(&user->gameObject());
        driver.Step(1);
        hostGuard.reset();
        RecordTest::TearDown();
    }

    CTutorialSequence_Force& Force()
    {
        return static_cast<CTutorialSequence_Force&>(*manager->sequenceAction()->seq_Force);
    }
    // Makes `condition` due, then plays `scene` of it as the manager's scene play does.
    void PlayAt(START_CONDITION condition, int scene)
    {
        // ASSERT returns from this helper only, so after a failure here the calling test still
        // runs its remaining lines, without the scene.
        ASSERT_TRUE(manager->IsNeedToPlayTutorial(condition));
        manager->SetSequence(static_cast<int>(condition), scene);
        manager->PlayScene();
    }
    int Sent(GAME_MESSAGE message) const
    {
        return static_cast<int>(std::count(sent.begin(), sent.end(), message));
    }
    int SavedScene(int seq) const
    {
        const TutorialManagement::Progress* progress =
            user->userData().tutorialManagement.GetProgressOrNull(seq);
        // 0 stands for no record of the sequence; the scenes played here are numbered from 1.
        return progress != nullptr ? progress->scene : 0;
    }

    // One step is 0.05 s, so 20 steps make a second; the tests turn seconds into steps by dividing
    // by 0.05.
    lumar::TestDriver driver{0.05f};
    FakeTutorialHost host;
    // Declared after host, so it is destroyed first and never refers to a host that is gone.
    std::optional<ScopedServices<ITutorialHost>> hostGuard;
    CUser* user = nullptr;
    CTutorialManager* manager = nullptr;
    std::vector<GAME_MESSAGE> sent;
};

TEST_F(TutorialSequenceTest, TenStoneTouchesEndSceneThreeAndTheEleventhIsNotCounted)
{
    PlayAt(START_CONDITION::FORCE, 3);
    // Starting the scene sends a SCREEN_TAP of its own. Without this clear the count below would
    // be 11 for ten touches.
    sent.clear();
    for (int touch = 1; touch <= 9; ++touch)
    {
        manager->InvokeLockTouched();
        EXPECT_EQ(Force().sanhoStoneTouchCount, touch);
        EXPECT_EQ(manager->scene(), 3) << "touch " << touch;
    }
    EXPECT_EQ(Sent(GAME_MESSAGE::IGNORE_TAP_INPUT), 0);
    manager->InvokeLockTouched();
    EXPECT_EQ(manager->scene(), 4) << "the tenth touch ends the scene";
    EXPECT_EQ(Sent(GAME_MESSAGE::SCREEN_TAP), 10) << "every touch is a stone tap";
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), GAME_MESSAGE::IGNORE_TAP_INPUT) << "the stone stops taking taps after the scene";
    EXPECT_EQ(SavedScene(1), 4);

    manager->InvokeLockTouched();
    EXPECT_EQ(Force().sanhoStoneTouchCount, 10) << "scene 4 has no touch handler";
    EXPECT_EQ(Sent(GAME_MESSAGE::SCREEN_TAP), 10);
}

TEST_F(TutorialSequenceTest, SceneThreeCountsFromZeroEachTimeItStarts)
{
    PlayAt(START_CONDITION::FORCE, 3);
    for (int touch = 0; touch < 6; ++touch)
        manager->InvokeLockTouched();
    ASSERT_EQ(Force().sanhoStoneTouchCount, 6);

    // Six touches are already counted. Were they kept, the fourth touch of the replay would reach
    // ten and end the scene; nine touches that leave it running prove that the start set the count
    // back.
    manager->SetSequence(1, 3);
    manager->PlayScene(); // the scene replayed by the same manager
    EXPECT_EQ(Force().sanhoStoneTouchCount, 0);
    EXPECT_FALSE(Force().sanhoStoneTouched);
    for (int touch = 0; touch < 9; ++touch)
        manager->InvokeLockTouched();
    EXPECT_EQ(manager->scene(), 3) << "nine touches of the replay do not end it";
    manager->InvokeLockTouched();
    EXPECT_EQ(manager->scene(), 4);
}

TEST_F(TutorialSequenceTest, SceneThreeEmptiesTheVitalityAndTakesStoneTapsOnlyAfterItsOwnTap)
{
    user->userData().vitality.currentVitality = BigInteger(std::int64_t{777});
    // PlayAt is not used here because the log has to be cleared between the check and the scene,
    // leaving only what the scene itself sends.
    ASSERT_TRUE(manager->IsNeedToPlayTutorial(START_CONDITION::FORCE));
    sent.clear();
    manager->SetSequence(1, 3);
    manager->PlayScene();
    EXPECT_TRUE(user->userData().vitality.GetCurrentVitality() == BigInteger());
    // The whole list is compared, so order and number count: a RESTORE_TAP_INPUT ahead of the
    // SCREEN_TAP, or a second tap, would fail.
    const std::vector<GAME_MESSAGE> expected{GAME_MESSAGE::STONE_ANIMATION, GAME_MESSAGE::SCREEN_TAP,
                                             GAME_MESSAGE::RESTORE_TAP_INPUT};
    EXPECT_EQ(sent, expected) << "the scene's own tap comes while the stone still ignores taps";
}

TEST_F(TutorialSequenceTest, OnlyAFirstStartReportsTheTutorialStart)
{
    PlayAt(START_CONDITION::FORCE, 1);
    EXPECT_EQ(host.starts, 1);
    EXPECT_EQ(Sent(GAME_MESSAGE::STONE_ANIMATION), 1) << "the stone sleeps";
    manager->StopTutorialRoutines();

    // A later start on the saved progress (a restart) is a return visit.
    lumar::GameObject* object = &user->gameObject();
    // Only the manager component is replaced. The user keeps the saved progress, which is what
    // makes the second start a return visit, and keeps the message handlers too.
    lumar::GameObject::Destroy(manager);
    // The frame lets the old manager go before a new one joins the same object. The old pointer
    // must not be used after this.
    driver.Step(1);
    manager = &object->AddComponent<CTutorialManager>();
    manager->Initialize(*user);
    PlayAt(START_CONDITION::FORCE, 1);
    EXPECT_TRUE(manager->isReturnVisitor());
    EXPECT_EQ(host.starts, 1);
}

TEST_F(TutorialSequenceTest, TheAutoSkipScenesEndThemselvesAfterTheirTime)
{
    const struct
    {
        int scene;
        float seconds;
    } cases[] = {{1, 6.0f}, {4, 3.0f}, {11, 3.0f}, {15, 5.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.scene);
        if (!CTutorialManager::isPlaying())
        {
            ASSERT_TRUE(manager->IsNeedToPlayTutorial(START_CONDITION::FORCE));
        }
        manager->SetSequence(1, c.scene);
        manager->PlayScene();
        // For scene 1 this is (6.0 - 0.5) / 0.05 = 110 steps, or 5.5 s. The 20 steps after the
        // check bring it to 6.5 s, half a second past the limit.
        driver.Step(static_cast<int>((c.seconds - 0.5f) / 0.05f));
        EXPECT_EQ(manager->scene(), c.scene) << "still waiting half a second before";
        driver.Step(20);
        // Not compared with the next number, because scenes can follow on quickly: after 15 comes
        // 16, which moves on by itself when its target is missing.
        EXPECT_GT(manager->scene(), c.scene);
        manager->StopTutorialRoutines();
    }
}

// Without the screens every object a scene points at is missing: a scene that a click on it would
// end moves on by itself; one that a screen touch ends still waits for the touch.
TEST_F(TutorialSequenceTest, AMissingTargetSkipsOnlyTheScenesItWouldLock)
{
    const struct
    {
        START_CONDITION condition;
        int scene;
        bool movesOn;
    } cases[] = {
        {START_CONDITION::FORCE, 5, false},       {START_CONDITION::FORCE, 6, true},
        {START_CONDITION::FORCE, 8, false},       {START_CONDITION::FORCE, 9, true},
        {START_CONDITION::FORCE, 13, true},       {START_CONDITION::FORCE, 16, true},
        {START_CONDITION::FORCE, 17, true},       {START_CONDITION::HIDDEN_FISH_GET, 1, true},
        {START_CONDITION::CAMERA_VIEW, 1, true},  {START_CONDITION::CAMERA_VIEW, 3, true},
        {START_CONDITION::SHOP_SUBMENU, 1, true}, {START_CONDITION::SHOP_SUBMENU, 2, true},
        {START_CONDITION::ACHIEVEMENT, 1, true},
    };
    for (const auto& c : cases)
    {
        const int seq = static_cast<int>(c.condition);
        SCOPED_TRACE(std::to_string(seq) + " scene " + std::to_string(c.scene));
        if (CTutorialManager::isPlaying())
            manager->OnEndTutorial(TutorialDefine::TUTORIAL_END_CODE::SKIP);
        // Progress left by an earlier case is dropped, so each row starts as if its sequence had
        // never been played.
        user->userData().tutorialManagement.tutorialProgress.clear();
        PlayAt(c.condition, c.scene);
        // Three steps are 0.15 s, far below the 3 s of the shortest timed scene in the test above,
        // so a scene that moves on does so for its missing target.
        driver.Step(3);
        const bool movedOn =
            manager->seq() != seq || manager->scene() != c.scene || !CTutorialManager::isPlaying();
        EXPECT_EQ(movedOn, c.movesOn);
    }
}

TEST_F(TutorialSequenceTest, AListThatNeverFillsEndsTheSequenceAsSkippedAfterTheWaitBound)
{
    const struct
    {
        START_CONDITION condition;
        int scene;
    } cases[] = {{START_CONDITION::FORCE, 7},
                 {START_CONDITION::FORCE, 10},
                 {START_CONDITION::FORCE, 12},
                 {START_CONDITION::FORCE, 14},
                 {START_CONDITION::ACHIEVEMENT, 2}};
    for (const auto& c : cases)
    {
        const int seq = static_cast<int>(c.condition);
        SCOPED_TRACE(std::to_string(seq) + " scene " + std::to_string(c.scene));
        user->userData().tutorialManagement.tutorialProgress.clear();
        const int skipsBefore = host.skips;
        PlayAt(c.condition, c.scene);
        driver.Step(static_cast<int>((CTutorialManager::kTargetWaitSeconds - 1.0f) / 0.05f));
        EXPECT_TRUE(CTutorialManager::IsPlaying(seq, c.scene)) << "still waiting";
        driver.Step(static_cast<int>(2.0f / 0.05f));
        EXPECT_FALSE(CTutorialManager::isPlaying()) << "the wait is bounded";
        EXPECT_EQ(host.skips, skipsBefore + 1) << "and ends as a skip";
        // A saved scene beyond the last one marks the sequence as finished, so the timed-out wait
        // gives up the whole sequence and not just this scene.
        EXPECT_GT(SavedScene(seq), manager->endScene()) << "saved as finished";
    }
}

TEST_F(TutorialSequenceTest, CameraViewSceneTwoEndsItselfAfterThreeSecondsOfGameTime)
{
    PlayAt(START_CONDITION::CAMERA_VIEW, 2);
    // 50 steps reach 2.5 s; the 20 further steps reach 3.5 s, so the end lies between the two
    // checks.
    driver.Step(static_cast<int>(2.5f / 0.05f));
    EXPECT_TRUE(CTutorialManager::IsPlaying(301, 2));
    driver.Step(static_cast<int>(1.0f / 0.05f));
    EXPECT_FALSE(CTutorialManager::IsPlaying(301, 2));
    // At least 3, because scene 3 also moves on by itself when its target is missing.
    EXPECT_GE(SavedScene(301), 3) << "the scene ended by itself";
}

// The first-play rule by saved scene: the answer, whether the stone is put to sleep first, and the
// scene that plays.
TEST_F(TutorialSequenceTest, TheFirstPlayRuleResumesEachSavedScene)
{
    // The rows fall into groups: 1, 3 and 4 sleep first, 15 to 17 all wait and then play 16, and
    // the other valid ones play as saved. For the ERROR rows plays is not checked.
    const struct
    {
        int saved;
        RESUME answer;
        bool sleeps;
        int plays;
    } cases[] = {
        {1, RESUME::NOW, true, 1},     {3, RESUME::NOW, true, 3},     {4, RESUME::NOW, true, 4},
        {5, RESUME::NOW, false, 5},    {6, RESUME::NOW, false, 6},    {7, RESUME::NOW, false, 7},
        {9, RESUME::NOW, false, 9},    {10, RESUME::NOW, false, 10},  {12, RESUME::NOW, false, 12},
        {13, RESUME::NOW, false, 13},  {14, RESUME::NOW, false, 14},  {15, RESUME::WAIT, false, 16},
        {16, RESUME::WAIT, false, 16}, {17, RESUME::WAIT, false, 16}, {18, RESUME::NOW, false, 18},
        {0, RESUME::ERROR, false, 0},  {19, RESUME::ERROR, false, 0}, {-3, RESUME::ERROR, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.saved);
        manager->StopTutorialRoutines();
        manager->SetSequence(1, c.saved);
        sent.clear();
        // More than a query: the call itself sends the stone to sleep and starts the scene, so it
        // is made once per row, after the log is cleared.
        EXPECT_EQ(manager->resumeAction()->GetResumeState(1, c.saved), c.answer);
        EXPECT_EQ(Sent(GAME_MESSAGE::STONE_ANIMATION), c.sleeps ? 1 : 0);
        if (c.answer == RESUME::NOW)
        {
            EXPECT_EQ(manager->scene(), c.plays);
        }
        if (c.answer == RESUME::WAIT)
        {
            // 0.9 s is short of the wait and 0.9 + 0.4 = 1.3 s is past it. The focus message must
            // appear only in between.
            driver.Step(static_cast<int>(0.9f / 0.05f));
            EXPECT_EQ(Sent(GAME_MESSAGE::TUTORIAL_FISH_FOCUS), 0) << "a second's wait first";
            driver.Step(static_cast<int>(0.4f / 0.05f));
            EXPECT_EQ(manager->scene(), c.plays);
            EXPECT_EQ(Sent(GAME_MESSAGE::TUTORIAL_FISH_FOCUS), 1) << "photo mode on the first fish";
        }
    }
}

TEST_F(TutorialSequenceTest, TheFeatureRulesRestartAtTheFirstScene)
{
    // 101 and 201 accept scenes 1 and 2 and refuse 0 and 3, while 301 and 401 also take numbers as
    // high as 9 and 7.
    const struct
    {
        int seq;
        int saved;
        RESUME answer;
    } cases[] = {
        {101, 1, RESUME::NOW}, {101, 2, RESUME::NOW}, {101, 3, RESUME::ERROR}, {101, 0, RESUME::ERROR},
        {201, 1, RESUME::NOW}, {201, 2, RESUME::NOW}, {201, 3, RESUME::ERROR}, {201, 0, RESUME::ERROR},
        {301, 1, RESUME::NOW}, {301, 3, RESUME::NOW}, {301, 9, RESUME::NOW},   {401, 1, RESUME::NOW},
        {401, 2, RESUME::NOW}, {401, 7, RESUME::NOW},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.seq) + " scene " + std::to_string(c.saved));
        manager->SetSequence(c.seq, c.saved);
        EXPECT_EQ(manager->resumeAction()->GetResumeState(c.seq, c.saved), c.answer);
        // NOW goes back to scene 1 whatever was saved, so 301 with 9 plays 1. A refusal leaves the
        // number alone, so 101 with 3 stays at 3.
        EXPECT_EQ(manager->scene(), c.answer == RESUME::NOW ? 1 : c.saved);
    }
}

} // namespace
} // namespace ExpansionMap
