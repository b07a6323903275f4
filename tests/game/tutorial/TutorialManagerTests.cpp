// The tutorial manager: due check and saved progress, scene flow, sequence end, skip, auto-skip,
// pending scene-end actions, bounded waits and per-manager binding, on a small tutorial table.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/progression/CStoneManager.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFormula.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/tutorial/ITutorialHost.h"
#include "game/userdata/CUser.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap::UserDataTest
{
namespace
{

using M = GAME_MESSAGE;
using START = TutorialDefine::START_CONDITION;
using END = TutorialDefine::TUTORIAL_END_CODE;
using SCENE_END = TutorialDefine::SCENE_END_CODE;

// Sequence 1 has scenes 1-4 and 6 (no row for 5); the feature sequences two or three scenes.
const char* const kTutorialTable = R"([
  {"idx": 1, "seq": 1, "scene": 1, "start_condition": "FORCE", "end_condition": "CODE"},
  {"idx": 2, "seq": 1, "scene": 2, "start_condition": "FORCE", "end_condition": "SCREEN_TOUCH"},
  {"idx": 3, "seq": 1, "scene": 3, "start_condition": "FORCE", "end_condition": "CODE"},
  {"idx": 4, "seq": 1, "scene": 4, "start_condition": "FORCE", "end_condition": "CODE"},
  {"idx": 6, "seq": 1, "scene": 6, "start_condition": "FORCE", "end_condition": "UI_TOUCH"},
  {"idx": 11, "seq": 101, "scene": 1, "start_condition": "ACHIEVEMENT", "end_condition": "UI_TOUCH"},
  {"idx": 12, "seq": 101, "scene": 2, "start_condition": "ACHIEVEMENT", "end_condition": "UI_TOUCH"},
  {"idx": 21, "seq": 201, "scene": 1, "start_condition": "HIDDEN_FISH_GET", "end_condition": "UI_TOUCH"},
  {"idx": 22, "seq": 201, "scene": 2, "start_condition": "HIDDEN_FISH_GET", "end_condition": "SCREEN_TOUCH"},
  {"idx": 31, "seq": 301, "scene": 1, "start_condition": "CAMERA_VIEW", "end_condition": "UI_TOUCH"},
  {"idx": 32, "seq": 301, "scene": 2, "start_condition": "CAMERA_VIEW", "end_condition": "CODE"},
  {"idx": 33, "seq": 301, "scene": 3, "start_condition": "CAMERA_VIEW", "end_condition": "UI_TOUCH"},
  {"idx": 41, "seq": 401, "scene": 1, "start_condition": "SHOP_SUBMENU", "end_condition": "UI_TOUCH"},
  {"idx": 42, "seq": 401, "scene": 2, "start_condition": "SHOP_SUBMENU", "end_condition": "UI_TOUCH"}
])";
// Highest scene number of sequence 1 in the table above. A finished sequence is saved as its last
// scene plus one, so finished is 7 here, although the sequence has only five rows.
constexpr int kForceEnd = 6;

// Counts the reports the manager makes to its host. Looping tests zero it with `host =
// HostRecorder{}`, which assigns into the same object, so the reference handed to hostGuard stays
// valid between rows.
class HostRecorder : public ITutorialHost
{
public:
    void ReportTutorialStart() override { ++starts; }
    void ReportTutorialCompleted() override { ++completed; }
    void ReportTutorialSkip() override { ++skips; }
    void MoveToHiddenCell() override {}
    int starts = 0;
    int completed = 0;
    int skips = 0;
};

// Fixture with one player and one manager on the small table. Tests drive the manager directly and
// then look at four traces: the static playing state, the player's saved progress, the messages in
// `heard` and the host counters.
class TutorialManagerTest : public RecordTest
{
protected:
    // The tables must be in place before MakeManager runs, because it walks tables->tutorials to
    // unbind each row's scene code. The user comes before the manager, which is a component on the
    // user's object.
    void SetUp() override
    {
        RecordTest::SetUp();
        UseTables({{"Table/common/tutorial", kTutorialTable}});
        user = &MakeUser("user");
        manager = &MakeManager(*user);
    }

    // Time scale and input are process-wide, and several tests leave with a changed scale or
    // queued keys behind them. Both are put back here so that the next test starts at scale 1.
    void TearDown() override
    {
        lumar::Time::SetTimeScale(1.0f);
        lumar::platform::Input::Reset();
        RecordTest::TearDown();
    }

    CUser& MakeUser(const char* name)
    {
        CUser& made = lumar::GameObject::Create(name)->AddComponent<CUser>();
        made.Initialize(CUser::Account{});
        made.CreateUser(MAP_CODE::main);
        // Each handler captures its own message id by value, so one lambda body serves all five
        // messages. `heard` belongs to the fixture, so a second user made in the same test appends
        // to the same list.
        for (GAME_MESSAGE m : {M::ON_ENTER_GAME, M::POST_CREATE_USER, M::RESTORE_TAP_INPUT,
                               M::IGNORE_TAP_INPUT, M::STONE_ANIMATION})
            made.RegisterMessageHandler(m,
                                        [this, m](const GameMessageArgs& args)
                                        {
                                            heard.push_back(m);
                                            // The id is tested first, and && stops there for other
                                            // messages, so argument 0 is read as an ANIMATION_TYPE
                                            // only for the message that carries one.
                                            if (m == M::STONE_ANIMATION &&
                                                GetGameMessageArg<CStoneManager::ANIMATION_TYPE>(args, 0) ==
                                                    CStoneManager::ANIMATION_TYPE::WAKEUP)
                                                ++wakeUps;
                                        });
        return made;
    }

    // A manager bound to `owner`, the sequences' own scene code unbound so that only the manager runs.
    CTutorialManager& MakeManager(CUser& owner)
    {
        CTutorialManager& made = owner.gameObject().AddComponent<CTutorialManager>();
        // Initialize has to come before the loop: the null pairs then replace the scene code of
        // every row in the table. A test that wants scene code binds its own afterwards.
        made.Initialize(owner);
        for (const RefTutorial& row : tables->tutorials)
            made.AddTutorialAction(row.seq, row.scene, nullptr, nullptr);
        return made;
    }

    // Empty means the sequence has no saved record at all, which differs from a record holding
    // scene 0. It reads through `user`, so a test that swaps the player must reassign that pointer
    // first.
    std::optional<int> Saved(int seq) const
    {
        const auto* progress = user->userData().tutorialManagement.GetProgressOrNull(seq);
        return progress != nullptr ? std::optional<int>(progress->scene) : std::nullopt;
    }

    int Count(GAME_MESSAGE message) const
    {
        int n = 0;
        for (GAME_MESSAGE m : heard)
            n += m == message ? 1 : 0;
        return n;
    }

    // Due and playing at its saved scene (the sequence's resume rule is asked as StartTutorial does).
    void Play(START condition)
    {
        // The due check loads the sequence and marks it as playing, and ResumeScene then enters
        // the loaded scene. StartTutorial is avoided because it ends the sequence when there is no
        // overlay. A failed ASSERT returns only from this helper, so the calling test carries on.
        ASSERT_TRUE(manager->IsNeedToPlayTutorial(condition));
        manager->ResumeScene();
        ASSERT_TRUE(CTutorialManager::isPlaying());
    }

    lumar::TestDriver driver;
    HostRecorder host;
    // Declared after `host` because it is built from it. Members are destroyed in reverse order,
    // so the registration goes away while the recorder still exists.
    ScopedServices<ITutorialHost> hostGuard{host};
    CUser* user = nullptr;
    CTutorialManager* manager = nullptr;
    // Messages in order of arrival, duplicates included, so a test can compare the whole sequence
    // as well as count single ids.
    std::vector<GAME_MESSAGE> heard;
    int wakeUps = 0;
};

// ---- Due check and saved progress ----

TEST_F(TutorialManagerTest, DueCheckFollowsTheSavedProgress)
{
    // One saved state and what the due check should make of it. `savedAfter` is separate from
    // `loadedScene` because the check may load a different scene without rewriting the record:
    // saved 5 loads 4 and stays 5.
    struct Row
    {
        const char* name;
        std::optional<int> saved; // none: never met
        bool due;
        int loadedScene;
        bool returnVisitor;
        std::optional<int> savedAfter;
        const char* logged; // nullptr: nothing asserted
    };
    // Sequence 1 covers the borders: 6 is the last playable scene and still due, 7 means finished,
    // 5 falls in the gap and drops back to 4, and 0 or below is refused with its value left
    // untouched.
    const Row rows[] = {
        {"FirstStart", std::nullopt, true, 1, false, 1, nullptr},
        {"SavedAtOne", 1, true, 1, true, 1, nullptr},
        {"Interrupted", 3, true, 3, true, 3, nullptr},
        {"AtTheLastScene", kForceEnd, true, kForceEnd, true, kForceEnd, nullptr},
        {"Finished", kForceEnd + 1, false, kForceEnd + 1, false, kForceEnd + 1, nullptr},
        {"SceneTheTableLacks", 5, true, 4, true, 5, "resumed at 4"},
        {"SceneZero", 0, false, 0, false, 0, "no valid scene"},
        {"NegativeScene", -2, false, -2, false, -2, "no valid scene"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The previous row may have left the sequence playing, and a playing sequence blocks any
        // further due check. Ending comes before the clear so that whatever progress the end
        // writes is wiped too.
        manager->OnEndTutorial(END::ALREADY_CLEARED); // idle again
        user->userData().tutorialManagement.tutorialProgress.clear();
        if (row.saved)
            user->userData().tutorialManagement.SetProgress(1, *row.saved);
        // Created after the reset above, so it holds only what this row's due check logs.
        lumar::testing::LogCapture log;
        EXPECT_EQ(manager->IsNeedToPlayTutorial(START::FORCE), row.due);
        EXPECT_EQ(CTutorialManager::isPlaying(), row.due);
        EXPECT_EQ(manager->seq(), 1);
        EXPECT_EQ(manager->scene(), row.loadedScene);
        EXPECT_EQ(manager->isReturnVisitor(), row.returnVisitor);
        // With no record the due check itself writes scene 1, which is why FirstStart expects 1
        // here and is still no return visitor.
        EXPECT_EQ(Saved(1), row.savedAfter);
        if (row.logged != nullptr)
        {
            EXPECT_TRUE(log.Contains(row.logged));
        }
    }
}

TEST_F(TutorialManagerTest, ASequenceTheTableLacksIsNeverDueAndSavesNothing)
{
    lumar::testing::LogCapture log;
    // Asking about an unknown sequence must not leave a first-visit record behind, unlike a known
    // one, where the check saves scene 1.
    EXPECT_FALSE(manager->LoadTutorialProgress(77));
    EXPECT_TRUE(log.Contains("seq:77"));
    EXPECT_EQ(Saved(77), std::nullopt);

    // Saved progress of a sequence the table lacks (an older table) is not due either.
    user->userData().tutorialManagement.SetProgress(77, 1);
    EXPECT_FALSE(manager->LoadTutorialProgress(77));
    EXPECT_TRUE(log.Contains("sequence the table lacks"));
    EXPECT_FALSE(CTutorialManager::isPlaying());
}

TEST_F(TutorialManagerTest, OnlyOneSequenceIsDueAtATime)
{
    lumar::testing::LogCapture log;
    ASSERT_TRUE(manager->IsNeedToPlayTutorial(START::FORCE));
    // The refusal logs the condition that is already running, FORCE, and not the one asked for.
    // Sequence 401 also gets no first-visit record, so it can still start as new later.
    EXPECT_FALSE(manager->IsNeedToPlayTutorial(START::SHOP_SUBMENU));
    EXPECT_TRUE(log.Contains("is tutorial already playing. FORCE"));
    EXPECT_EQ(Saved(401), std::nullopt);
    EXPECT_TRUE(CTutorialManager::IsPlaying(START::FORCE));
    EXPECT_FALSE(CTutorialManager::IsPlaying(START::SHOP_SUBMENU));
}

// ---- Scenes ----

TEST_F(TutorialManagerTest, EachSceneEndSavesTheNextSceneAndTheLastEndsCleared)
{
    Play(START::FORCE);
    int pendingRuns = 0;
    for (int scene : {1, 2, 3})
    {
        SCOPED_TRACE(scene);
        EXPECT_TRUE(CTutorialManager::IsPlaying(1, scene));
        manager->AddSceneEndAction([&pendingRuns] { ++pendingRuns; });
        // The end code need not match the row's end_condition: scenes 1 and 3 end by CODE in the
        // table, yet TOUCH_SCREEN moves them on as well.
        manager->OnEndScene(SCENE_END::TOUCH_SCREEN);
        EXPECT_EQ(Saved(1), scene + 1);
        // One action is added per scene, so the total equals the scene number only if the list is
        // emptied after each run. Were old actions kept, the totals would be 1, 3 and 6.
        EXPECT_EQ(pendingRuns, scene) << "pending actions run once at each scene end";
    }
    // Scene 5 has no row: ending scene 4 moves to 5, which cannot play; the sequence ends saved finished.
    lumar::testing::LogCapture log;
    manager->OnEndScene(SCENE_END::CODE_EVENT);
    EXPECT_TRUE(log.Contains("seq:1, scene:5"));
    EXPECT_FALSE(CTutorialManager::isPlaying());
    EXPECT_EQ(Saved(1), kForceEnd + 1);
    EXPECT_EQ(host.completed, 0) << "a table fault is no clear";
}

TEST_F(TutorialManagerTest, TheLastScenesEndClearsTheSequence)
{
    // Saving the last scene up front lets the test begin at scene 6 without passing the gap at 5,
    // so this end is a regular clear: saved 7 and one completion reported.
    user->userData().tutorialManagement.SetProgress(1, kForceEnd);
    Play(START::FORCE);
    manager->OnEndScene(SCENE_END::TOUCH_BUTTON);
    EXPECT_FALSE(CTutorialManager::isPlaying());
    EXPECT_EQ(Saved(1), kForceEnd + 1);
    EXPECT_EQ(host.completed, 1);
    EXPECT_EQ(Count(M::ON_ENTER_GAME), 1);
    EXPECT_EQ(Count(M::POST_CREATE_USER), 1);
    EXPECT_EQ(Count(M::RESTORE_TAP_INPUT), 1);
    // Never due again; a late scene end does nothing.
    manager->OnEndScene(SCENE_END::TOUCH_SCREEN);
    // Still 7: the late call finds nothing playing, so it neither advances the record to 8 nor
    // reports a second completion.
    EXPECT_EQ(Saved(1), kForceEnd + 1);
    EXPECT_FALSE(manager->IsNeedToPlayTutorial(START::FORCE));
}

TEST_F(TutorialManagerTest, BoundSceneCodeRunsAtTheSceneStartAndOnLockTouches)
{
    std::vector<std::string> calls;
    manager->AddTutorialAction(
        101, 1, [&] { calls.push_back("start 1"); }, [&] { calls.push_back("touch 1"); });
    manager->AddTutorialAction(
        101, 2, [&] { calls.push_back("start 2"); }, nullptr);
    lumar::testing::LogCapture log;
    // Sequence 101 has rows for scenes 1 and 2 only. Binding code to a scene without a row is
    // refused with a log entry, and nothing is stored for it.
    manager->AddTutorialAction(
        101, 3, [&] { calls.push_back("start 3"); }, nullptr);
    EXPECT_TRUE(log.Contains("seq:101, scene:3"));
    EXPECT_EQ(manager->GetTutorialAction(101, 3), nullptr);

    Play(START::ACHIEVEMENT);
    manager->InvokeLockTouched();
    manager->OnEndScene(SCENE_END::TOUCH_BUTTON);
    manager->InvokeLockTouched(); // scene 2 has no touch handler
    manager->OnEndScene(SCENE_END::TOUCH_BUTTON);
    manager->InvokeLockTouched(); // ended: nothing
    // The exact list proves both order and absence: entering a scene runs its start code once, a
    // lock touch reaches only the current scene's handler, and a missing handler or an ended
    // sequence adds nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1", "touch 1", "start 2"}));
}

TEST_F(TutorialManagerTest, AutoSkipEndsTheSceneAfterItsGameTimeOnce)
{
    Play(START::ACHIEVEMENT);
    manager->AutoSkip(3.0f);
    driver.AdvanceTime(2.9f);
    EXPECT_TRUE(CTutorialManager::IsPlaying(101, 1));
    // 2.9 s plus 0.2 s passes the 3 s limit. Reaching exactly scene 2 shows the timer fired once
    // and did not run on into the next scene.
    driver.AdvanceTime(0.2f);
    EXPECT_TRUE(CTutorialManager::IsPlaying(101, 2));

    // A scene end cancels a pending auto-skip.
    manager->AutoSkip(1.0f);
    // Scene 2 is the last of sequence 101, so this end finishes it and saves 3. The 2 s that
    // follow outlast the 1 s timer, which would show if it still fired.
    manager->OnEndScene(SCENE_END::TOUCH_BUTTON);
    EXPECT_FALSE(CTutorialManager::isPlaying());
    driver.AdvanceTime(2.0f);
    EXPECT_EQ(Saved(101), 3);
    EXPECT_EQ(host.completed, 0) << "only the first-play sequence reports completion";
}

TEST_F(TutorialManagerTest, AutoSkipWaitsWhileTimeIsStopped)
{
    Play(START::ACHIEVEMENT);
    manager->AutoSkip(1.0f);
    manager->TimeStop();
    // 120 frames of 1/60 s make 2 s of real time, twice the auto-skip delay, but with time stopped
    // none of it counts. The full second is still due after TimeResume, which 1.1 s then covers.
    driver.Step(120, 1.0f / 60.0f);
    EXPECT_TRUE(CTutorialManager::IsPlaying(101, 1));
    manager->TimeResume();
    driver.AdvanceTime(1.1f);
    EXPECT_TRUE(CTutorialManager::IsPlaying(101, 2));
}

// ---- Sequence end ----

TEST_F(TutorialManagerTest, SequenceEndReportsAndHandsBackByCode)
{
    // Expected effects per sequence and end code. The rows show three separate rules: completion
    // needs sequence 1 and CLEAR_1, a skip is reported for any sequence tested, and the two
    // enter-game messages follow sequence 1 whatever the code.
    struct Row
    {
        START seq;
        END code;
        int completed;
        int skips;
        int enterGame; // ON_ENTER_GAME and POST_CREATE_USER
    };
    const Row rows[] = {
        {START::FORCE, END::CLEAR_1, 1, 0, 1},       {START::FORCE, END::SKIP, 0, 1, 1},
        {START::FORCE, END::RESUME_ERROR, 0, 0, 1},  {START::FORCE, END::NONE_TABLE, 0, 0, 1},
        {START::ACHIEVEMENT, END::CLEAR_1, 0, 0, 0}, {START::ACHIEVEMENT, END::SKIP, 0, 1, 0},
        {START::SHOP_SUBMENU, END::SKIP, 0, 1, 0},   {START::CAMERA_VIEW, END::CLEAR_1, 0, 0, 0},
    };
    for (const Row& row : rows)
    {
        const int seq = static_cast<int>(row.seq);
        SCOPED_TRACE(seq * 10 + static_cast<int>(row.code));
        // Several rows reuse a sequence that the row before saved as finished. Without the clear,
        // the due check inside Play would answer no.
        user->userData().tutorialManagement.tutorialProgress.clear();
        host = HostRecorder{};
        heard.clear();
        Play(row.seq);
        // A scale other than 1 makes the last check of the row meaningful: the end has to set it
        // back to 1.
        lumar::Time::SetTimeScale(0.5f);
        int pendingRuns = 0;
        manager->AddSceneEndAction([&pendingRuns] { ++pendingRuns; });
        manager->OnEndTutorial(row.code);
        EXPECT_FALSE(CTutorialManager::isPlaying());
        // The expected value comes from the table's end scene: 6 + 1 = 7 for sequence 1, 2 + 1 = 3
        // for 101 and 401, and 3 + 1 = 4 for 301.
        EXPECT_EQ(Saved(seq), tables->seqByEndScene[seq] + 1) << "every end code saves it finished";
        EXPECT_EQ(host.completed, row.completed);
        EXPECT_EQ(host.skips, row.skips);
        EXPECT_EQ(Count(M::ON_ENTER_GAME), row.enterGame);
        EXPECT_EQ(Count(M::POST_CREATE_USER), row.enterGame);
        EXPECT_EQ(Count(M::RESTORE_TAP_INPUT), 1);
        EXPECT_EQ(pendingRuns, 1) << "pending scene-end actions run at the sequence end";
        EXPECT_FLOAT_EQ(lumar::Time::timeScale(), 1.0f);
    }
}

TEST_F(TutorialManagerTest, ASecondEndHandsTheGameBackOnlyOnce)
{
    Play(START::FORCE);
    manager->OnEndTutorial(END::SKIP);
    // The first end decides the outcome. A repeated skip is not reported again, and a later
    // CLEAR_1 cannot turn the skipped sequence into a completed one.
    manager->OnEndTutorial(END::SKIP);
    manager->OnEndTutorial(END::CLEAR_1);
    EXPECT_EQ(Count(M::POST_CREATE_USER), 1);
    EXPECT_EQ(Count(M::ON_ENTER_GAME), 1);
    EXPECT_EQ(Count(M::RESTORE_TAP_INPUT), 1);
    EXPECT_EQ(host.skips, 1);
    EXPECT_EQ(host.completed, 0);
}

TEST_F(TutorialManagerTest, EndingWithoutALoadedSequenceSavesAndSendsNothing)
{
    lumar::testing::LogCapture log;
    // Called without a due check before it, so no sequence is loaded. The end must then touch
    // neither the progress map nor the player's messages, or it would save a record for a sequence
    // that does not exist.
    manager->StartTutorial(); // nothing due: ALREADY_CLEARED
    EXPECT_TRUE(log.Contains("seq is wrong"));
    EXPECT_TRUE(user->userData().tutorialManagement.tutorialProgress.empty());
    EXPECT_TRUE(heard.empty());
}

TEST_F(TutorialManagerTest, StartWithoutTheOverlayGivesControlBackAndKeepsTheProgress)
{
    user->userData().tutorialManagement.SetProgress(1, 3);
    ASSERT_TRUE(manager->IsNeedToPlayTutorial(START::FORCE));
    lumar::testing::LogCapture log;
    manager->StartTutorial();
    EXPECT_TRUE(log.Contains("tutorial overlay is missing"));
    EXPECT_FALSE(CTutorialManager::isPlaying());
    // Unlike the other ends, this one keeps the saved scene: 3 stays 3 instead of becoming 7, so
    // the sequence is still due at the next check.
    EXPECT_EQ(Saved(1), 3);
    // Comparing the whole vector fixes the order and also fails on any extra recorded message.
    EXPECT_EQ(heard,
              (std::vector<GAME_MESSAGE>{M::ON_ENTER_GAME, M::POST_CREATE_USER, M::RESTORE_TAP_INPUT}));
}

// ---- Skip ----

TEST_F(TutorialManagerTest, SkipDialogAnswers)
{
    struct Row
    {
        const char* name;
        DIALOG_CALLBACK answer;
        bool playingAfter;
        float timeScaleAfter;
    };
    for (const Row& row : {Row{"Cancel", DIALOG_CALLBACK::TWOBTN_LEFT, true, 0.5f},
                           Row{"Close", DIALOG_CALLBACK::COMMON_CLOSE, true, 0.5f},
                           Row{"Skip", DIALOG_CALLBACK::TWOBTN_RIGHT, false, 1.0f}})
    {
        SCOPED_TRACE(row.name);
        user->userData().tutorialManagement.tutorialProgress.clear();
        host = HostRecorder{};
        Play(START::CAMERA_VIEW);
        // Set before TimeStop so that the rows can tell restoring from resetting: Cancel and Close
        // must bring back 0.5, the scale before the stop, while Skip ends the sequence and leaves
        // 1.
        lumar::Time::SetTimeScale(0.5f);
        manager->TimeStop();
        EXPECT_FLOAT_EQ(lumar::Time::timeScale(), 0.0f);
        manager->OnClick_TutorialSkipBtn(row.answer);
        EXPECT_EQ(CTutorialManager::isPlaying(), row.playingAfter);
        EXPECT_FLOAT_EQ(lumar::Time::timeScale(), row.timeScaleAfter);
        EXPECT_EQ(host.skips, row.playingAfter ? 0 : 1);
        // Cancel and Close leave the sequence playing, which would block the next row's due check.
        // After Skip the sequence has already ended, and this second end does nothing.
        manager->OnEndTutorial(END::CLEAR_1);
    }
}

TEST_F(TutorialManagerTest, SkippingTheFirstPlayTutorialNeverLowersVitality)
{
    // The results fit a floor of ten times the whole part of tapGain: 2.7 gives 2 * 10 = 20, not
    // 27, and 30.0 gives 300. Vitality is raised to that floor or left alone, so 15 becomes 20,
    // 500 stays, and a negative gain leaves 7.
    struct Row
    {
        float tapGain;
        int before;
        int after;
    };
    for (const Row& row :
         {Row{2.7f, 0, 20}, Row{2.7f, 15, 20}, Row{2.7f, 500, 500}, Row{30.0f, 299, 300}, Row{-4.0f, 7, 7}})
    {
        SCOPED_TRACE(std::to_string(row.tapGain) + "/" + std::to_string(row.before));
        // The value is changed in the loaded tables while the same manager lives through all rows,
        // so the skip has to read the formula when it happens and not keep a value from
        // Initialize.
        for (RefFormula& formula : tables->formula)
            if (formula.key == "tutorial_tapGainVitality")
                formula.value = row.tapGain;
        user->userData().tutorialManagement.tutorialProgress.clear();
        user->userData().vitality.currentVitality = BigInteger(static_cast<int64_t>(row.before));
        wakeUps = 0;
        Play(START::FORCE);
        manager->OnClick_TutorialSkipBtn(DIALOG_CALLBACK::TWOBTN_RIGHT);
        EXPECT_EQ(user->userData().vitality.GetCurrentVitality(),
                  BigInteger(static_cast<int64_t>(row.after)));
        EXPECT_EQ(wakeUps, 1) << "the stone wakes after a skip";
        EXPECT_EQ(Saved(1), kForceEnd + 1);
    }
}

TEST_F(TutorialManagerTest, SkippingAFeatureTutorialLeavesVitalityAlone)
{
    // A low starting value, so that a raise like the one after skipping sequence 1 would be
    // noticed.
    user->userData().vitality.currentVitality = BigInteger(static_cast<int64_t>(3));
    Play(START::SHOP_SUBMENU);
    manager->OnClick_TutorialSkipBtn(DIALOG_CALLBACK::TWOBTN_RIGHT);
    EXPECT_EQ(user->userData().vitality.GetCurrentVitality(), BigInteger(static_cast<int64_t>(3)));
    EXPECT_EQ(wakeUps, 0);
    EXPECT_EQ(host.skips, 1);
}

TEST_F(TutorialManagerTest, SkipRequestBeforeTheOverlayIsFetchedDoesNothing)
{
    ASSERT_TRUE(manager->IsNeedToPlayTutorial(START::FORCE));
    manager->OnClickedTutorialSkip();
    EXPECT_TRUE(CTutorialManager::isPlaying());
    // Time must keep running: stopping it for a skip dialog that cannot open would leave nothing
    // to start it again.
    EXPECT_FLOAT_EQ(lumar::Time::timeScale(), 1.0f);
}

// ---- Bounded waits ----

struct WaitCase
{
    const char* name;
    float appearsAfter; // < 0: never
    float timeScale;
    // True when the wait should find its target and the sequence goes on; false when the bound
    // should end the sequence as skipped.
    bool foundExpected;
};

class TutorialWaitForTarget : public TutorialManagerTest, public ::testing::WithParamInterface<WaitCase>
{
};

TEST_P(TutorialWaitForTarget, ATargetThatNeverAppearsEndsTheSequenceAsSkipped)
{
    const WaitCase& c = GetParam();
    Play(START::CAMERA_VIEW);
    lumar::GameObject* target = nullptr;
    lumar::GameObject* found = nullptr;
    bool resumed = false;
    // The lambda is a temporary that dies at the end of this statement, while the coroutine runs
    // on over later frames. Everything it needs is therefore passed as parameters, which are kept
    // in the coroutine frame, and not captured. The references point to locals of this test.
    manager->StartTutorialRoutine(
        [](CTutorialManager& tutorials, lumar::GameObject*& slot, lumar::GameObject*& out,
           bool& done) -> lumar::Routine
        {
            // The getter reads `slot` anew whenever it is called, so assigning `target` in the
            // loop below is enough to make the object appear to the wait.
            co_await tutorials.WaitForTarget([&slot] { return slot; }, out, "test target");
            done = true;
        }(*manager, target, found, resumed));
    lumar::Time::SetTimeScale(c.timeScale);
    // Measured in unscaled time because one case runs at scale 0, where scaled time would never
    // reach the end of the loop. The 12 s must stay longer than kTargetWaitSeconds, or the cases
    // without a target would be judged too early.
    const double start = lumar::Time::unscaledTimeAsDouble();
    while (lumar::Time::unscaledTimeAsDouble() - start < 12.0)
    {
        // A negative appearsAfter never creates the target, and the null check keeps it to one
        // object.
        if (c.appearsAfter >= 0.0f && target == nullptr &&
            lumar::Time::unscaledTimeAsDouble() - start >= c.appearsAfter)
            target = lumar::GameObject::Create("target");
        driver.Step(1, 1.0f / 30.0f);
        // Until 0.3 s before the bound, nine frames of 1/30 s, the sequence has to be playing in
        // every case. The margin leaves room for frame rounding around the bound itself.
        if (lumar::Time::unscaledTimeAsDouble() - start < CTutorialManager::kTargetWaitSeconds - 0.3)
        {
            ASSERT_TRUE(CTutorialManager::isPlaying()) << "ended before the bound";
        }
    }
    EXPECT_EQ(found != nullptr, c.foundExpected);
    EXPECT_EQ(CTutorialManager::isPlaying(), c.foundExpected);
    EXPECT_EQ(host.skips, c.foundExpected ? 0 : 1);
    if (c.foundExpected)
    {
        EXPECT_TRUE(resumed);
    }
    else
    {
        // Sequence 301 has three scenes, so giving up saves 3 + 1 = 4, the same finished mark as a
        // skip by the player.
        EXPECT_EQ(Saved(301), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Waits, TutorialWaitForTarget,
                         ::testing::Values(WaitCase{"Appears", 1.0f, 1.0f, true},
                                           WaitCase{"Never", -1.0f, 1.0f, false},
                                           WaitCase{"NeverWithTimeStopped", -1.0f, 0.0f, false}),
                         [](const ::testing::TestParamInfo<WaitCase>& row)
                         { return std::string(row.param.name); });

// ---- Binding ----

TEST_F(TutorialManagerTest, ARestartsNewManagerIsBoundToItsOwnPlayer)
{
    // The manager is a component on the user's object and goes with it. From here until both are
    // reassigned, `user` and `manager` must not be used.
    lumar::GameObject::Destroy(&user->gameObject());
    driver.Step(1);
    EXPECT_FALSE(CTutorialManager::isInitialized());

    CUser& next = MakeUser("next user");
    // Scene 4 marks the new player's own progress. The first player had none, so a manager still
    // reading the old data could not load 4.
    next.userData().tutorialManagement.SetProgress(1, 4);
    user = &next;
    manager = &MakeManager(next);
    EXPECT_TRUE(CTutorialManager::isInitialized());
    EXPECT_EQ(manager->user(), &next);
    ASSERT_NE(manager->sequenceAction(), nullptr);
    ASSERT_NE(manager->resumeAction(), nullptr);
    ASSERT_TRUE(manager->IsNeedToPlayTutorial(START::FORCE));
    EXPECT_EQ(manager->scene(), 4);
}

TEST_F(TutorialManagerTest, SpaceDuringTheForcedTutorialDoesNotMoveIt)
{
    lumar::platform::Input::AttachToEngine(driver.engine());
    Play(START::FORCE);
    // The key is held over two frames and then released, so press, hold and release each get a
    // frame in which they could have moved the scene.
    lumar::platform::Input::QueueKey(lumar::platform::KeyCode::Space, true);
    driver.Step(2);
    lumar::platform::Input::QueueKey(lumar::platform::KeyCode::Space, false);
    driver.Step(1);
    EXPECT_TRUE(CTutorialManager::IsPlaying(1, 1));
    EXPECT_EQ(manager->endScene(), kForceEnd);
}

} // namespace
} // namespace ExpansionMap::UserDataTest
