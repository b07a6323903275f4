// The fish-unlock check after every unlock report and the announcement at the end of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/fish/CFishUnlockManager.h"
#include "game/fish/CFishView.h"
#include "game/fish/CHiddenFishManager.h"
#include "game/progression/CActionManager.h"
#include "game/progression/UnlockActionSender.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/userdata/UnlockAction.h"
#include "tests/game/fish/FishFixture.h"

namespace ExpansionMap
{
namespace
{
using T = FISH_UNLOCK_CONDITION_TYPE;

// 1001: stone level 3 and 2 taps; 1002: stone level 5; 1003: no condition; 1004: 3 taps.
std::string Conditions()
{
    // Fields not listed here stay out of the row. The condition type travels as the text of its
    // enum name, and one row holds one condition, so a fish with two conditions needs two rows.
    const auto row = [](int fish, const char* type, int amount)
    {
        return nlohmann::json{
            {"service", 1}, {"unlock_fish_id", fish}, {"amount", amount}, {"condition_type", type}};
    };
    // Row order matters: found fish come in the order of their first row. Fish 1001 appears in the
    // first and third row, and its first place puts it before 1002.
    return nlohmann::json::array({row(1001, "ICEBERG_LEVEL", 3), row(1002, "ICEBERG_LEVEL", 5),
                                  row(1001, "TOTAL_TAP_COUNT", 2), row(1004, "TOTAL_TAP_COUNT", 3)})
        .dump();
}

// Each test runs against this small condition table and a real CFishView. The callbacks installed
// in SetUp write into the members below, so a test can check that an announcement happened, in
// which frame, and what the hidden target was at that moment.
class CFishUnlockManagerTests : public FishTest::FishFixture
{
protected:
    void SetUp() override
    {
        FishFixture::SetUp();
        UseTables({{"Table/main/main_fish_unlock_condition", Conditions()}});
        fakes.hud.showNextFishNotice = [this] { ++notices; };
        // The view is told of the announcement: remember what the player had by then.
        view = &lumar::GameObject::Create("FishView")->AddComponent<CFishView>();
        // Both values are taken inside the callback and not after the step, because the order of
        // the target change and the announcement within one frame is what has to be seen.
        view->callbackRefreshCurrentCells.Add(this,
                                              [this]
                                              {
                                                  announcedAtFrame.push_back(lumar::Time::frameCount());
                                                  targetAtAnnouncement.push_back(Target().refFishIdx);
                                              });
        fakes.fishView.fishView = [this] { return view; };
    }
    // The recorder first, as the composition root registers them.
    CFishUnlockManager& AttachBoth()
    {
        // The check judges a fish by the stored progress, so a report has to be recorded before
        // the manager looks. With the two swapped, a stone report of 5 would be judged against the
        // level stored before it.
        Attach<CActionManager>();
        return Attach<CFishUnlockManager>();
    }
    static UnlockAction Stone(int level)
    {
        UnlockAction action;
        action.SetStoneLevel(level);
        return action;
    }
    // Rebuilds the stored progress from nothing, so a case doesn't inherit records from the one
    // before. Store(5, 2) leaves a stone record of 5 and a tap record that was counted up to 2.
    void Store(int stoneLevel, int taps)
    {
        auto& progress = Management().unlockProgress;
        progress.actions.clear();
        // Level 0 writes no record at all, which is not the same as a record holding 0. The case
        // with three taps and no stone level depends on that.
        if (stoneLevel > 0)
            progress.RecordActionOverwrite(Stone(stoneLevel));
        for (int i = 0; i < taps; ++i)
        {
            UnlockAction tap;
            tap.SetTotalTap();
            progress.RecordActionIncrement(tap);
        }
    }

    int notices = 0;
    CFishView* view = nullptr;
    std::vector<int> announcedAtFrame;
    std::vector<int> targetAtAnnouncement;
};

// No frame is stepped here, so nothing is announced and the popup list keeps growing next to the
// inventory. Stone level 5 completes 1002 at once; 1001 has its level but still lacks two taps.
TEST_F(CFishUnlockManagerTests, AFishIsUnlockedOnceAndALaterReportThatMeetsItAgainChangesNothing)
{
    CFishUnlockManager& manager = AttachBoth();
    UnlockActionSender::SendStoneLevel(5); // an overwrite report
    EXPECT_EQ(Management().unlockedFishInventory.fishes, std::vector<int>{1002});
    EXPECT_EQ(manager.fishListToNotifyPopup, std::vector<int>{1002});
    EXPECT_EQ(notices, 1);

    // Level 6 meets the condition of 1002 a second time. The fish is already in the inventory, so
    // neither list gets a duplicate.
    UnlockActionSender::SendStoneLevel(6);
    EXPECT_EQ(Management().unlockedFishInventory.fishes, std::vector<int>{1002});
    EXPECT_EQ(manager.fishListToNotifyPopup, std::vector<int>{1002});
    EXPECT_EQ(notices, 1) << "nothing new, no notice";

    // The first tap brings 1001 to 1 of 2 and the second completes it. Fish 1004 needs three and
    // stays locked.
    UnlockActionSender::SendTotalTap(); // increment reports
    EXPECT_EQ(notices, 1);
    UnlockActionSender::SendTotalTap();
    // The lists follow the order of unlocking, not the fish ids: 1002 came with the stone, 1001
    // with the second tap.
    EXPECT_EQ(Management().unlockedFishInventory.fishes, (std::vector<int>{1002, 1001}));
    EXPECT_EQ(manager.fishListToNotifyPopup, (std::vector<int>{1002, 1001}));
    EXPECT_EQ(notices, 2);
}

// The report picks which fish are looked at, and the stored progress decides whether they are
// complete. A tap report with level 5 and 3 taps finds 1001 and 1004, although the level for 1002
// is met too.
TEST_F(CFishUnlockManagerTests, FoundFishAreThoseWithAMatchingConditionAndAllConditionsComplete)
{
    struct Case
    {
        int stoneLevel;
        int taps;
        bool reportTap; // else a stone-level report
        std::vector<int> found;
    };
    const Case cases[] = {
        {2, 5, false, {}},           {3, 1, false, {}},          // 1001 still needs a tap
        {3, 2, false, {1001}},                                   // table order of first rows
        {5, 2, false, {1001, 1002}},                             //
        {5, 0, false, {1002}},       {5, 3, true, {1001, 1004}}, // 1002 has no tap condition: never looked at
        {0, 3, true, {1004}},                                    // 1001 has no stored stone level
    };
    for (const Case& c : cases)
    {
        Store(c.stoneLevel, c.taps);
        UnlockAction report;
        // The tap report doesn't carry the case's tap count. The number that counts was put into
        // the store just above.
        if (c.reportTap)
            report.SetTotalTap();
        else
            report = Stone(c.stoneLevel);
        const std::vector<int> found = CFishUnlockManager::FindUnlockFishes(report, Management());
        EXPECT_EQ(found, c.found) << "stone " << c.stoneLevel << ", taps " << c.taps << ", tap report "
                                  << c.reportTap;
        EXPECT_EQ(std::count(found.begin(), found.end(), 1003), 0) << "a fish without rows is never found";
    }
}

// An empty list being complete is why a fish without condition rows must be ruled out before this
// question is asked; otherwise 1003 would unlock on the first report.
TEST_F(CFishUnlockManagerTests, AnEmptyConditionListIsCompleteAndAMissingRecordIsNot)
{
    EXPECT_TRUE(CFishUnlockManager::IsConditionCompleted({}, Management()));
    const auto conditions = RefFishUnlockCondition::FindAll(1001);
    // Stops here if the rows are missing, since an empty list would let the last expectation pass
    // without testing anything.
    ASSERT_EQ(conditions.size(), 2u);
    // The level is exactly met, but with no taps there is no tap record, and one missing record
    // keeps the whole list incomplete.
    Store(3, 0);
    EXPECT_FALSE(CFishUnlockManager::IsConditionCompleted(conditions, Management()));
    Store(9, 2);
    EXPECT_TRUE(CFishUnlockManager::IsConditionCompleted(conditions, Management()));
}

TEST_F(CFishUnlockManagerTests, AnnouncementsComeAtTheEndOfTheFrameAndWaitWhileHeldBack)
{
    CFishUnlockManager& manager = AttachBoth();
    driver.Step(1);
    // The hold has to come after AttachBoth, because attaching the manager allows announcements
    // again.
    CFishUnlockManager::DisableFishPopup();
    UnlockActionSender::SendStoneLevel(5);
    driver.Step(3);
    EXPECT_TRUE(announcedAtFrame.empty()) << "held back while the scene plays";
    EXPECT_EQ(manager.fishListToNotifyPopup, std::vector<int>{1002});

    CFishUnlockManager::EnableFishPopup();
    // Read before the step, so a later frame number proves that the announcement came from the
    // step and not from EnableFishPopup itself.
    const int frame = lumar::Time::frameCount();
    driver.Step(1);
    ASSERT_EQ(announcedAtFrame.size(), 1u);
    EXPECT_GT(announcedAtFrame[0], frame) << "in the first frame after";
    EXPECT_TRUE(manager.fishListToNotifyPopup.empty());
    driver.Step(2);
    EXPECT_EQ(announcedAtFrame.size(), 1u) << "announced once";
}

// The flag is reached through the class, without an instance, so a hold set before a manager is
// attached is still there when it arrives. Attaching clears it, with no frame needed.
TEST_F(CFishUnlockManagerTests, InitialiseAllowsAnnouncementsAgain)
{
    CFishUnlockManager::DisableFishPopup();
    AttachBoth();
    EXPECT_TRUE(CFishUnlockManager::IsAllowFishPopup());
}

// Level 5 unlocks 1002. When that is also the hidden target, a new target is needed before the
// view is told; when the target is 1040, it stays as it is.
TEST_F(CFishUnlockManagerTests, UnlockingTheHiddenTargetForcesANewTargetBeforeTheAnnouncement)
{
    struct Case
    {
        int target;
        int forced;
    };
    AttachBoth();
    Attach<CHiddenFishManager>();
    Watch({GAME_MESSAGE::FORCE_CHANGE_HIDDEN_FISH_TARGET});
    for (const Case c : {Case{1002, 1}, Case{1040, 0}})
    {
        SCOPED_TRACE(c.target);
        // Without a fresh record the second case would find 1002 already unlocked, and there would
        // be nothing to announce.
        Management() = FishUnlockManagement{};
        sent.clear();
        targetAtAnnouncement.clear();
        Target().ChangeHiddenFish(c.target);
        UnlockActionSender::SendStoneLevel(5);
        EXPECT_EQ(CountSent(GAME_MESSAGE::FORCE_CHANGE_HIDDEN_FISH_TARGET), 0)
            << "not before the announcement";
        driver.Step(1);
        EXPECT_EQ(CountSent(GAME_MESSAGE::FORCE_CHANGE_HIDDEN_FISH_TARGET), c.forced);
        ASSERT_EQ(targetAtAnnouncement.size(), 1u);
        // The new target comes from a draw, so the test fixes only that it is no longer 1002.
        if (c.forced == 1)
            EXPECT_NE(targetAtAnnouncement[0], 1002) << "the new target is drawn first";
        else
            EXPECT_EQ(targetAtAnnouncement[0], 1040);
    }
}

} // namespace
} // namespace ExpansionMap
