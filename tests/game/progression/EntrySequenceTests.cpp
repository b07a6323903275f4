// The entry sequence and the two attendances: the steps' order on the bus, attendance over days
// (same day, next day, a week away), the continuity streak's deadlines, and the faults: pearls only
// on the server's success, bad sub_type rows, a fish without a popup, a popup without a takeable
// cell. Each "entry" is a new player object carrying the saved records, on the test clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/base/Service.h"
#include "game/progression/CAttendanceContinuityManager.h"
#include "game/progression/CAttendanceInitialManager.h"
#include "game/progression/CTimingControlManager.h"
#include "game/tables/RefFish.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/game/progression/RewardFakes_R2.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
using ProgressionTest::FakeEntryRewardScreens;
using TYPE = CTimingControlManager::TYPE;
using STATE = AttendanceContinuity::STATE;

// Row i gets idx i + 1 and fish 1048 + i, while its day comes from the list. For {1, 3, 7} the
// second row is idx 2, day 3, fish 1049, so a test can tell an idx from a day. An empty list gives
// "[]".
std::string InitialRows(const std::vector<int>& days)
{
    std::string rows = "[";
    // A comma goes before each row but the first. The std::string wrapper is needed because two
    // char pointers cannot be joined with +.
    for (std::size_t i = 0; i < days.size(); ++i)
        rows += (i ? "," : "") + std::string(R"({"idx": )") + std::to_string(i + 1) + R"(, "day": )" +
                std::to_string(days[i]) + R"(, "fish_id": )" + std::to_string(1048 + i) + "}";
    return rows + "]";
}

// The text fields are plain pointers, so they must point to text that outlives the row, as the
// string literals in this file do.
struct ContinuityRow
{
    int day;
    const char* type;
    const char* sub_type;
    int value;
};

// The idx starts at 101, so it cannot be mistaken for an initial attendance row, and the secret is
// "s_" plus the position. The first row is therefore 101 with "s_0".
std::string ContinuityRows(const std::vector<ContinuityRow>& list)
{
    std::string rows = "[";
    for (std::size_t i = 0; i < list.size(); ++i)
        rows += (i ? "," : "") + std::string(R"({"idx": )") + std::to_string(101 + i) + R"(, "day": )" +
                std::to_string(list[i].day) + R"(, "type": ")" + list[i].type + R"(", "sub_type": ")" +
                list[i].sub_type + R"(", "value": )" + std::to_string(list[i].value) +
                R"(, "icon_name": "IC_X", "key_desc": "attendance_continuity_pearl", "_secret": "s_)" +
                std::to_string(i) + R"("})";
    return rows + "]";
}

// One row per day with a different value on each, so day n is row 100 + n.
const std::vector<ContinuityRow> kFivePearlDays{{1, "PEARL", "", 10},
                                                {2, "PEARL", "", 20},
                                                {3, "PEARL", "", 30},
                                                {4, "PEARL", "", 40},
                                                {5, "PEARL", "", 50}};

class EntrySequenceTests : public ProgressionTest::ProgressionFixture
{
protected:
    // Each test starts with a first entry already made: attendance day one is counted and its fish
    // is on offer. The tables have to be in place before Enter, which lets the managers work on
    // them.
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        Use({1, 2, 3}, kFivePearlDays);
        Enter();
    }

    // Only swaps the tables. A test calls Enter afterwards to run a sequence on the new rows.
    void Use(const std::vector<int>& initialDays, const std::vector<ContinuityRow>& continuity)
    {
        UseTables({{"Table/main/main_attendance_initial", InitialRows(initialDays)},
                   {"Table/main/main_attendance_continuity", ContinuityRows(continuity)}});
    }

    // A new game start: a new player object with the saved attendance records, managers in the
    // composition root's order, and the pre-play sequence's CHECK_TIMING_CONTROL.
    void Enter(bool check = true)
    {
        // These are copies and not references, because the player object that holds the records is
        // destroyed a few lines below.
        const AttendanceInitial initial = user->userData().attendance_initial;
        const AttendanceContinuity continuity = user->userData().attendance_continuity;
        lumar::GameObject* old = &user->gameObject();
        MakeUser();
        lumar::GameObject::Destroy(old);
        // Runs a frame so the old player's removal can take effect before the new managers are
        // attached.
        driver.Step(1);
        // Only the two attendance records carry over. Anything else in the new player's data
        // starts fresh at each entry.
        user->userData().attendance_initial = initial;
        user->userData().attendance_continuity = continuity;
        // The managers must be attached before CHECK_TIMING_CONTROL is sent at the end, or nobody
        // would be there to answer it.
        initialManager = &Attach<CAttendanceInitialManager>();
        continuityManager = &Attach<CAttendanceContinuityManager>();
        timing = &Attach<CTimingControlManager>();
        // Message counts in the tests therefore cover one entry. The recorded screens are cleared
        // below for the same reason, but the offline and busy flags and the notices are kept.
        sent.clear();
        Watch({GAME_MESSAGE::ADD_FISH, GAME_MESSAGE::NEXT_TIMING_CONTROL, GAME_MESSAGE::BOOSTER_GET,
               GAME_MESSAGE::TAKE_INSTANT_PRODUCT});
        screens.initialShown.clear();
        screens.continuityShown.clear();
        screens.itemGets.clear();
        screens.payments.clear();
        // With check set to false the entry stops here and the test sends the message itself.
        if (check)
            user->HandleMessage(GAME_MESSAGE::CHECK_TIMING_CONTROL,
                                MakeGameMessageArgs(TYPE::INITIALIZE_ATTENDANCE));
    }
    void MoveClock(double hours)
    {
        // The product is cut to whole seconds. Only the clock moves: no frame runs and no
        // attendance is counted until the next Enter.
        clock = clock.AddSeconds(static_cast<int64_t>(hours * 3600));
        PinNow(clock);
    }
    void TakeInitial(bool take)
    {
        user->HandleMessage(GAME_MESSAGE::GET_ATTENDANCE_INITIAL, MakeGameMessageArgs(take));
    }
    void TakeContinuity(int idx)
    {
        user->HandleMessage(GAME_MESSAGE::GET_ATTENDANCE_CONTINUITY, MakeGameMessageArgs(idx));
    }
    // Every initial row taken, so the sequence starts at the continuity step.
    void ClearInitial()
    {
        // Writes straight to the record, past the manager, so no ADD_FISH is sent. Call it after
        // Use, because it walks the current table, and before Enter, which carries the record into
        // the new player.
        for (const auto& row : RefAttendanceInitial::FindAll())
            user->userData().attendance_initial.GetReward(row.idx);
    }
    // Looks the record up on each call because Enter replaces the player. A reference kept across
    // an Enter would point into a destroyed object.
    AttendanceInitial& Initial() { return user->userData().attendance_initial; }
    AttendanceContinuity& Continuity() { return user->userData().attendance_continuity; }

    FakeEntryRewardScreens screens;
    // Declared after the fake it refers to. Members are destroyed in reverse order, so the guard
    // goes first, while the fake still exists.
    ScopedServices<IEntryRewardScreens> guard{screens};
    lumar::compat::DateTime clock = Now();
    CTimingControlManager* timing = nullptr;
    CAttendanceInitialManager* initialManager = nullptr;
    CAttendanceContinuityManager* continuityManager = nullptr;
};

TEST_F(EntrySequenceTests, StepsAfterATypeAreTheLaterOnesThenEnd)
{
    EXPECT_EQ(CTimingControlManager::GetNextType(TYPE::INITIALIZE_ATTENDANCE), TYPE::CONTINUITY_ATTENDANCE);
    EXPECT_EQ(CTimingControlManager::GetNextType(TYPE::CONTINUITY_ATTENDANCE), TYPE::ABSENCE_REWARD);
    EXPECT_EQ(CTimingControlManager::GetNextType(TYPE::ABSENCE_REWARD), TYPE::END);
    // END is its own successor, so stepping on from a finished sequence stays finished.
    EXPECT_EQ(CTimingControlManager::GetNextType(TYPE::END), TYPE::END);
}

TEST_F(EntrySequenceTests, OfflineEntryShowsNothingAndEnds)
{
    screens.offline = true;
    Enter();
    EXPECT_TRUE(screens.initialShown.empty());
    EXPECT_TRUE(screens.continuityShown.empty());
    EXPECT_EQ(timing->current_type, TYPE::END);
    // Even a stray report that the fish was taken must grant nothing when the entry was offline.
    TakeInitial(true);
    EXPECT_EQ(CountSent(GAME_MESSAGE::ADD_FISH), 0);
}

TEST_F(EntrySequenceTests, FirstEntryOffersTheDayOneFishAndHoldsTheSequence)
{
    EXPECT_EQ(screens.initialShown, std::vector<int>{1});
    EXPECT_EQ(timing->current_type, TYPE::INITIALIZE_ATTENDANCE);
    // A NEXT_TIMING_CONTROL for another step changes nothing.
    user->HandleMessage(GAME_MESSAGE::NEXT_TIMING_CONTROL, MakeGameMessageArgs(TYPE::ABSENCE_REWARD));
    EXPECT_EQ(timing->current_type, TYPE::INITIALIZE_ATTENDANCE);
    // Declined: the sequence moves on; the continuity step is skipped while gifts remain.
    TakeInitial(false);
    // Declining runs through the remaining steps within the same call. The gifts with idx 1 to 3
    // are still open, so the continuity popup is not shown on the way.
    EXPECT_EQ(timing->current_type, TYPE::END);
    EXPECT_TRUE(screens.continuityShown.empty());
}

TEST_F(EntrySequenceTests, TakingTheFishAddsItOnceAndWaitsForTheUnlockedPopup)
{
    TakeInitial(true);
    ASSERT_EQ(CountSent(GAME_MESSAGE::ADD_FISH), 1);
    const GameMessageArgs args = ArgsOf(GAME_MESSAGE::ADD_FISH)[0];
    // Fish 1048 belongs to the row with idx 1, so this also ties the offered row to the fish that
    // is granted.
    EXPECT_EQ(GetGameMessageArg<const RefFish*>(args, 0)->idx, 1048);
    EXPECT_TRUE(GetGameMessageArg<bool>(args, 1));
    EXPECT_EQ(Initial().list_reward, std::vector<int>{1});
    // A repeated report grants nothing twice.
    TakeInitial(true);
    EXPECT_EQ(CountSent(GAME_MESSAGE::ADD_FISH), 1);
    // The unlocked popup closing moves the sequence on.
    Enter(false);
    // Enter(false) followed by this message amounts to a plain Enter. The day and the taken gift
    // come from the saved record, so the second entry on the same day has nothing to offer.
    user->HandleMessage(GAME_MESSAGE::CHECK_TIMING_CONTROL, MakeGameMessageArgs(TYPE::INITIALIZE_ATTENDANCE));
    EXPECT_TRUE(screens.initialShown.empty()) << "the same day offers nothing more";
    EXPECT_EQ(timing->current_type, TYPE::END);
}

TEST_F(EntrySequenceTests, AFishThatOpensNoPopupStillLetsTheSequenceGoOn)
{
    screens.busy = true; // the arrival scene plays
    TakeInitial(true);
    driver.SetFrameDelta(0.1f);
    // Twenty frames of 0.1 seconds make two seconds. The same span is run twice: with the screen
    // busy the step holds, and once it is free the step ends without a popup having closed.
    driver.Step(20);
    EXPECT_EQ(timing->current_type, TYPE::INITIALIZE_ATTENDANCE) << "held while the arrival plays";
    screens.busy = false;
    driver.Step(20);
    EXPECT_EQ(timing->current_type, TYPE::END);
    // The unlocked popup's own NEXT_TIMING_CONTROL, if one follows, is ignored.
    user->HandleMessage(GAME_MESSAGE::NEXT_TIMING_CONTROL, MakeGameMessageArgs(TYPE::INITIALIZE_ATTENDANCE));
    // The sequence has already moved past this step, so a late message naming it must not start or
    // repeat anything.
    EXPECT_EQ(timing->current_type, TYPE::END);
}

TEST_F(EntrySequenceTests, InitialDayRisesOncePerEntryOnADistinctDay)
{
    struct Case
    {
        double hoursLater;
        int day;
        bool offered;
    };
    TakeInitial(true);
    // One hour later is still day 1, and 14 hours in all reaches day 2. A week away adds one day
    // and not seven, so the third gift is due. After another week the count stays at 3 and nothing
    // is offered, because the three gifts are taken.
    for (const Case& c :
         std::vector<Case>{{1, 1, false}, {13, 2, true}, {24 * 7, 3, true}, {24 * 7, 3, false}})
    {
        MoveClock(c.hoursLater);
        Enter();
        EXPECT_EQ(Initial().cur_day, c.day) << c.hoursLater;
        EXPECT_EQ(!screens.initialShown.empty(), c.offered) << c.hoursLater;
        if (c.offered)
            TakeInitial(true);
    }
    EXPECT_EQ(Initial().list_reward, (std::vector<int>{1, 2, 3}));
    // The manager belongs to the last entry, so it has worked out the cleared state from the saved
    // record and not from gifts it handed out itself.
    EXPECT_TRUE(initialManager->is_cleared);
}

TEST_F(EntrySequenceTests, AGiftNotYetDueIsShownButNotTaken)
{
    Use({1, 3, 7}, kFivePearlDays);
    Enter();
    TakeInitial(true);
    // Day 2: the next open gift is idx 2, due on day 3. It is shown ahead of time, but taking it
    // has to fail and still let the sequence end.
    MoveClock(24);
    Enter();
    ASSERT_EQ(screens.initialShown, std::vector<int>{2});
    EXPECT_EQ(CAttendanceInitialManager::GetTargetRefData()->day, 3);
    // The popup reports false for a gift not yet due; a stray true grants nothing either.
    TakeInitial(true);
    EXPECT_EQ(CountSent(GAME_MESSAGE::ADD_FISH), 0);
    EXPECT_EQ(timing->current_type, TYPE::END);
    MoveClock(24);
    Enter();
    TakeInitial(true);
    // Day 3 makes the same gift takeable. Enter emptied the message list, so the one ADD_FISH
    // counted here comes from this entry.
    EXPECT_EQ(CountSent(GAME_MESSAGE::ADD_FISH), 1);
}

TEST_F(EntrySequenceTests, ContinuityStreakFollowsItsDeadlines)
{
    ClearInitial();
    struct Case
    {
        double hoursLater;
        bool shown;
        int day;
    };
    Enter();
    EXPECT_TRUE(screens.continuityShown.empty()) << "the first entry only sets the deadlines";
    EXPECT_EQ(Continuity().cur_day, 0);
    EXPECT_EQ(timing->current_type, TYPE::END);
    // Thirty hours after the first entry the streak reaches day 1. Two hours later is too soon, so
    // nothing is shown and the day stays. Another 25 hours gives day 2. A gap of 50 hours is too
    // long, and the streak starts again at day 1.
    for (const Case& c : std::vector<Case>{{30, true, 1}, {2, false, 1}, {25, true, 2}, {50, true, 1}})
    {
        MoveClock(c.hoursLater);
        Enter();
        // An assertion and not an expectation, because the steps below index into lists that would
        // be empty if the popup had not opened.
        ASSERT_EQ(!screens.continuityShown.empty(), c.shown) << c.hoursLater;
        EXPECT_EQ(Continuity().cur_day, c.day) << c.hoursLater;
        if (!c.shown)
        {
            EXPECT_EQ(timing->current_type, TYPE::END);
            continue;
        }
        const int idx = 100 + c.day;
        // In the last case row 101 was already taken in the first one. Finding it unlocked again
        // shows that a broken streak also opens its rewards again.
        EXPECT_EQ(Continuity().GetState(idx, c.day), STATE::UNLOCK);
        // The whole path of a pearl reward: taking it sends a payment request, the paid answer
        // opens the item popup, and closing that popup lets the sequence check again and end.
        TakeContinuity(idx);
        ASSERT_EQ(screens.payments.size(), 1u);
        screens.payments[0].onPaid();
        ASSERT_EQ(screens.itemGets.size(), 1u);
        screens.itemGets[0].onClose();
        EXPECT_EQ(timing->current_type, TYPE::END) << "the re-check finds nothing more and moves on";
    }
}

TEST_F(EntrySequenceTests, PearlRewardIsRecordedOnlyOnTheServersSuccess)
{
    ClearInitial();
    // This first entry only sets the deadlines. The second one, 30 hours later, reaches day 1 and
    // opens the popup.
    Enter();
    MoveClock(30);
    Enter();
    ASSERT_EQ(screens.continuityShown.size(), 1u);
    TakeContinuity(101);
    ASSERT_EQ(screens.payments.size(), 1u);
    const Protocol::CashPaymentReq& req = screens.payments[0].request;
    EXPECT_EQ(req.contents_type, Protocol::CashPaymentContent::TAKE_ATTENDANCE_REWARD);
    EXPECT_EQ(req.contents_idx, 101);
    EXPECT_EQ(req.level, 1);
    EXPECT_EQ(req.secret, "s_0");
    EXPECT_EQ(Continuity().GetState(101, 1), STATE::UNLOCK) << "not recorded before the answer";
    EXPECT_TRUE(screens.itemGets.empty());
    // The refused request leaves the reward unlocked, so it can be asked for again later, and
    // still ends the sequence so that the player is not held up.
    screens.payments[0].onFailed();
    EXPECT_EQ(Continuity().GetState(101, 1), STATE::UNLOCK) << "kept for a later entry";
    EXPECT_TRUE(screens.itemGets.empty());
    EXPECT_EQ(timing->current_type, TYPE::END) << "a refusal does not hold the sequence";
}

TEST_F(EntrySequenceTests, BadSubTypeRowIsLoggedMarkedTakenAndTheSequenceMovesOn)
{
    // These two types use sub_type as a number, and "x9" does not start with a digit.
    for (const char* type : {"BOOSTER", "INSTANT_PRODUCT"})
    {
        SCOPED_TRACE(type);
        Use({1}, {{1, type, "x9", 1800},
                  {2, "PEARL", "", 20},
                  {3, "PEARL", "", 30},
                  {4, "PEARL", "", 40},
                  {5, "PEARL", "", 50}});
        // The second pass would otherwise inherit row 101 as already taken from the first. Enter
        // copies this fresh record into the new player.
        Continuity() = AttendanceContinuity();
        ClearInitial();
        Enter();
        MoveClock(30);
        Enter();
        ASSERT_EQ(screens.continuityShown.size(), 1u);
        // Created just before the reward is taken, so messages logged during the setup are not
        // counted.
        lumar::testing::LogCapture log;
        TakeContinuity(101);
        EXPECT_TRUE(log.Contains("sub_type"));
        // Marking the row as taken although nothing was granted keeps it from being offered again
        // at later entries.
        EXPECT_EQ(Continuity().GetState(101, 1), STATE::DONE);
        EXPECT_EQ(CountSent(GAME_MESSAGE::BOOSTER_GET) + CountSent(GAME_MESSAGE::TAKE_INSTANT_PRODUCT), 0);
        EXPECT_TRUE(screens.itemGets.empty());
        EXPECT_EQ(timing->current_type, TYPE::END);
    }
}

TEST_F(EntrySequenceTests, BoosterAndProductRowsGrantThroughTheirMessages)
{
    Use({1}, {{1, "BOOSTER", "1", 1800},
              {2, "INSTANT_PRODUCT", "4", 1},
              {3, "PEARL", "", 30},
              {4, "PEARL", "", 40},
              {5, "PEARL", "", 50}});
    ClearInitial();
    Enter();
    MoveClock(30);
    Enter();
    TakeContinuity(101);
    ASSERT_EQ(CountSent(GAME_MESSAGE::BOOSTER_GET), 1);
    // The pointer is read after the message has been handled, so the booster it points to has to
    // outlive the send.
    const RefBooster* booster = GetGameMessageArg<const RefBooster*>(ArgsOf(GAME_MESSAGE::BOOSTER_GET)[0], 0);
    EXPECT_EQ(booster->idx, 1);
    // The row's value of 1800 replaces the duration and the cooldown becomes zero. The table check
    // below shows that this happens on a separate booster object.
    EXPECT_FLOAT_EQ(booster->duration, 1800.0f);
    EXPECT_FLOAT_EQ(booster->cooltime, 0.0f);
    EXPECT_NE(RefBooster::Find(1)->duration, 1800.0f) << "the table row is left unchanged";
    ASSERT_EQ(screens.itemGets.size(), 1u);
    screens.itemGets[0].onClose();
    EXPECT_TRUE(screens.notices.empty()) << "boosters are not notified";
    // Twenty-five hours keep the streak alive, so the day goes from 1 to 2 and row 102 becomes
    // takeable.
    MoveClock(25);
    Enter();
    TakeContinuity(102);
    ASSERT_EQ(CountSent(GAME_MESSAGE::TAKE_INSTANT_PRODUCT), 1);
    const GameMessageArgs args = ArgsOf(GAME_MESSAGE::TAKE_INSTANT_PRODUCT)[0];
    EXPECT_EQ(GetGameMessageArg<int>(args, 0), 4);
    EXPECT_FALSE(GetGameMessageArg<bool>(args, 1));
    EXPECT_TRUE(GetGameMessageArg<bool>(args, 2));
}

TEST_F(EntrySequenceTests, ContinuityPopupOpensOnlyWithATakeableShownCell)
{
    struct Case
    {
        const char* what;
        std::vector<ContinuityRow> rows;
    };
    // The first list has no row for day 1, so the streak's first day has nothing to take. The
    // second has six rows for day 1, and with 101 to 105 already taken only 106 is left, which
    // falls behind the fifth cell.
    const std::vector<Case> cases{
        {"first row on day 2",
         {{2, "PEARL", "", 1},
          {3, "PEARL", "", 1},
          {4, "PEARL", "", 1},
          {5, "PEARL", "", 1},
          {6, "PEARL", "", 1}}},
        {"takeable row past the fifth cell",
         {{1, "PEARL", "", 1},
          {1, "PEARL", "", 1},
          {1, "PEARL", "", 1},
          {1, "PEARL", "", 1},
          {1, "PEARL", "", 1},
          {1, "PEARL", "", 1}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Use({1}, c.rows);
        Continuity() = AttendanceContinuity();
        ClearInitial();
        Enter();
        MoveClock(30);
        // Applies to the second case only. The rows are marked as taken between the two entries,
        // so the second Enter carries them over.
        if (c.rows[0].day == 1)
            for (int idx = 101; idx <= 105; ++idx)
                Continuity().list_reward.push_back(idx);
        Enter();
        EXPECT_TRUE(screens.continuityShown.empty());
        EXPECT_EQ(timing->current_type, TYPE::END);
    }
}

} // namespace
} // namespace ExpansionMap
