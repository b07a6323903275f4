// The unlock-action senders and the recorder: what each report stores in the map's unlock progress.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/base/Service.h"
#include "game/progression/CActionManager.h"
#include "game/progression/CRunAppUnlockActionManager.h"
#include "game/progression/CStoneManager.h"
#include "game/progression/IUnlockFishSearch.h"
#include "game/progression/UnlockActionSender.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefFish.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace ExpansionMap
{
namespace
{

using T = FISH_UNLOCK_CONDITION_TYPE;

// Answers the idle-time report's search; unset: no fish is found.
struct FakeUnlockFishSearch final : IUnlockFishSearch
{
    std::function<std::vector<int>(const UnlockAction& action, const FishUnlockManagement& management)>
        findUnlockFishes;
    std::vector<int> FindUnlockFishes(const UnlockAction& action,
                                      const FishUnlockManagement& management) override
    {
        // The check lets tests without an interest in the search leave it unset; calling an empty
        // std::function would throw.
        return findUnlockFishes ? findUnlockFishes(action, management) : std::vector<int>();
    }
};

class UnlockActionTests : public ProgressionTest::ProgressionFixture
{
protected:
    FakeUnlockFishSearch search;
    ScopedServices<IUnlockFishSearch> services{search};

    void TearDown() override
    {
        // The hook is reached through a static function and outlives the test. The launch test
        // stores a lambda there that refers to a local loop variable, so it must be cleared before
        // another test can call it.
        CRunAppUnlockActionManager::LaunchedByLocalNotification() = nullptr;
        ProgressionFixture::TearDown();
    }
    std::vector<UnlockAction>& Stored() { return user->userData().unlockManagement.unlockProgress.actions; }
    // The pointers lead into the stored vector and become invalid when it grows or is cleared, so
    // tests call this again after each report instead of keeping the result.
    std::vector<const UnlockAction*> StoredOf(T type)
    {
        std::vector<const UnlockAction*> list;
        for (const UnlockAction& a : Stored())
            if (a.condition_type == type)
                list.push_back(&a);
        return list;
    }
    // The idx must exist in the booster table, since the result of Find is used unchecked. The run
    // began 60 seconds ago and ends in 3600, so the present lies well inside it.
    void RunBooster(int idx)
    {
        Booster booster(idx, RefBooster::Find(idx)->booster_type);
        booster.startDurationTime = NowTicks() - 60 * UserDataTest::kSecond;
        booster.endDurationTime = NowTicks() + 3600 * UserDataTest::kSecond;
        user->userData().boosters.push_back(booster);
    }
};

// Two taps leave one entry with progress 2. Stone level 5 followed by 3 leaves 3, so the last
// report wins, not the highest. Coral levels are kept per coral_id, giving two entries for 101 and
// 102.
TEST_F(UnlockActionTests, IncrementsGrowByOneAndOverwritesTakeTheReportedValue)
{
    Attach<CActionManager>();
    UnlockActionSender::SendTotalTap();
    UnlockActionSender::SendTotalTap();
    UnlockActionSender::SendStoneLevel(5);
    UnlockActionSender::SendStoneLevel(3);
    UnlockActionSender::SendCoralLevel(101, 7);
    UnlockActionSender::SendCoralLevel(102, 2);
    ASSERT_EQ(StoredOf(T::TOTAL_TAP_COUNT).size(), 1u);
    EXPECT_EQ(StoredOf(T::TOTAL_TAP_COUNT)[0]->progress, 2);
    ASSERT_EQ(StoredOf(T::ICEBERG_LEVEL).size(), 1u);
    EXPECT_EQ(StoredOf(T::ICEBERG_LEVEL)[0]->progress, 3);
    ASSERT_EQ(StoredOf(T::CORAL_LEVEL).size(), 2u);
    EXPECT_EQ(StoredOf(T::CORAL_LEVEL)[0]->coral_id, 101);
    EXPECT_EQ(StoredOf(T::CORAL_LEVEL)[0]->progress, 7);
}

TEST_F(UnlockActionTests, OneStoneTapStoresTheTapCountOnceBeforeLaterHandlersLook)
{
    Attach<CActionManager>();
    Attach<CStoneManager>();
    // Stays at -1 if the handler never runs, which tells a missing message apart from a wrong
    // count.
    int seenByLaterHandler = -1;
    // Registered after both managers are attached, so it stands for any later listener. It has to
    // find the tap already stored: at(0) throws if the list is still empty.
    user->RegisterMessageHandler(GAME_MESSAGE::FISH_UNLOCK_ACTION, [&](const GameMessageArgs&)
                                 { seenByLaterHandler = StoredOf(T::TOTAL_TAP_COUNT).at(0)->progress; });
    user->HandleMessage(GAME_MESSAGE::SCREEN_TAP);
    EXPECT_EQ(StoredOf(T::TOTAL_TAP_COUNT).at(0)->progress, 1);
    EXPECT_EQ(seenByLaterHandler, 1);
}

TEST_F(UnlockActionTests, APhotoReportsTheFishCountersAndTheSameOnEachRunningBooster)
{
    Attach<CActionManager>();
    Watch({GAME_MESSAGE::FISH_UNLOCK_ACTION});
    const RefFish& fish = *RefFish::Find(1001);
    struct Case
    {
        int runningBoosters;
        int messages;
    };
    // Each photo makes 4 reports, plus 4 more per running booster: 4 + 4 * 2 = 12 in the last
    // case.
    for (const Case& c : {Case{0, 4}, Case{1, 8}, Case{2, 12}})
    {
        // Stored progress, recorded messages and boosters all carry over between cases, so each is
        // emptied to let the counts start at zero.
        Stored().clear();
        sent.clear();
        user->userData().boosters.clear();
        for (int i = 0; i < c.runningBoosters; ++i)
            RunBooster(RefBooster::FindAll()[static_cast<std::size_t>(i)].idx);
        // A booster out of its run counts for nothing.
        Booster ended(RefBooster::FindAll()[2].idx, RefBooster::FindAll()[2].booster_type);
        // Uses the table's third booster, while the running ones take the first two, so it can't
        // be mistaken for one of them. Its start and end times are not set.
        user->userData().boosters.push_back(ended);
        UnlockActionSender::SendTakeFishPhoto(fish);
        EXPECT_EQ(CountSent(GAME_MESSAGE::FISH_UNLOCK_ACTION), c.messages) << c.runningBoosters;
        const auto plain = StoredOf(T::TAKE_FISH_PHOTO);
        ASSERT_EQ(plain.size(), 4u) << c.runningBoosters;
        // The four entries come in a fixed order: by fish, class, family and movement type.
        EXPECT_EQ(plain[0]->fish_id, 1001);
        EXPECT_EQ(plain[1]->fish_class, fish.class_type);
        EXPECT_EQ(plain[2]->fish_family, fish.family_type);
        EXPECT_EQ(plain[3]->fish_movetype, fish.movement_type);
        for (const UnlockAction* a : plain)
            EXPECT_EQ(a->progress, 1);
        const auto onBooster = StoredOf(T::TAKE_FISH_PHOTO_ON_BOOSTER);
        ASSERT_EQ(onBooster.size(), static_cast<std::size_t>(4 * c.runningBoosters));
        for (std::size_t i = 0; i < onBooster.size(); ++i)
        {
            // Reports are grouped by booster, so entries 0 to 3 belong to the first and 4 to 7 to
            // the second; i / 4 gives the booster's place in the table.
            EXPECT_EQ(onBooster[i]->booster_id, RefBooster::FindAll()[i / 4].idx);
            EXPECT_EQ(onBooster[i]->progress, 1);
        }
    }
    // The entries of the last case are still stored, so a second photo of the same fish must raise
    // them to 2 instead of adding new ones.
    UnlockActionSender::SendTakeFishPhoto(fish);
    for (const UnlockAction* a : StoredOf(T::TAKE_FISH_PHOTO))
        EXPECT_EQ(a->progress, 2);
}

TEST_F(UnlockActionTests, TheLaunchCountIsRaisedOnlyForALaunchFromANotificationAndReportedAfterCreation)
{
    struct Case
    {
        bool fromNotification;
        int saved;
        int reported;
    };
    // Without a notification the count stays 0 but is still reported. 0 becomes 1 and 4 becomes 5,
    // while 2147483647, the largest 32-bit int, must stay as it is because adding one would
    // overflow.
    for (const Case& c :
         {Case{false, 0, 0}, Case{true, 0, 1}, Case{true, 4, 5}, Case{true, 2147483647, 2147483647}})
    {
        // Set before the managers are attached, because the count is already raised by the time
        // Attach returns.
        CRunAppUnlockActionManager::LaunchedByLocalNotification() = [&] { return c.fromNotification; };
        // Each case needs a new user, since the raise happens on attaching. The frame stepped in
        // between passes no time.
        lumar::GameObject::Destroy(&user->gameObject());
        driver.Step(1, 0.0f);
        MakeUser();
        // The saved count has to be in place before the manager is attached, or there would be
        // nothing to raise it from.
        user->userData().appLaunchData.launchCountByLocalNoti = c.saved;
        Attach<CRunAppUnlockActionManager>();
        Attach<CActionManager>();
        EXPECT_EQ(user->userData().appLaunchData.launchCountByLocalNoti, c.reported);
        // Raising and reporting are separate steps. The recorder is attached second, so a report
        // sent while the first manager was being attached would find no one to store it; it comes
        // with POST_CREATE_USER instead.
        EXPECT_TRUE(StoredOf(T::RUN_APP_BY_ALARAM).empty());
        user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
        ASSERT_EQ(StoredOf(T::RUN_APP_BY_ALARAM).size(), 1u);
        EXPECT_EQ(StoredOf(T::RUN_APP_BY_ALARAM)[0]->progress, c.reported);
    }
}

TEST_F(UnlockActionTests, TheIdleTimeIsReportedUnlessEveryFishItCouldUnlockIsAlreadyUnlocked)
{
    Attach<CActionManager>();
    user->userData().unlockManagement.unlockedFishInventory.Add(1001);
    struct Case
    {
        std::vector<int> found;
        bool reported;
    };
    // Only fish 1001 is unlocked. An empty result still reports, even though "all are unlocked"
    // would hold for an empty list. One locked fish such as 1002 is enough to report, and naming
    // 1001 twice changes nothing.
    const Case cases[] = {
        {{}, true}, {{1001}, false}, {{1002}, true}, {{1001, 1002}, true}, {{1001, 1001}, false},
    };
    for (const Case& c : cases)
    {
        Stored().clear();
        // Captures the current case by reference, so it is assigned anew in each round.
        search.findUnlockFishes = [&](const UnlockAction& action, const FishUnlockManagement&)
        {
            EXPECT_EQ(action.condition_type, T::PLAY_IDLE_TIME);
            EXPECT_EQ(action.progress, 12);
            return c.found;
        };
        UnlockActionSender::SendPlayIdleTime(12);
        EXPECT_EQ(StoredOf(T::PLAY_IDLE_TIME).size(), c.reported ? 1u : 0u) << c.found.size();
    }
}

} // namespace
} // namespace ExpansionMap
