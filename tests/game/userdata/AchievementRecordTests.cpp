// Tier ladders of the achievement records.
#include <gtest/gtest.h>

#include "game/userdata/AchievementInventory.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap::UserDataTest
{
namespace
{
// Runs the achievement inventory against a small table: a STONE_LEVEL ladder with goals 10, 50 and
// 200 and a one-step COLLECT_FISH. SetUp installs the table before SetDefaultData, which builds
// the records from it, so a test that swaps the table has to call SetDefaultData again. Progress
// is written by Overwrite or IncreaseCollectFish, and Received then moves rewardedTier up the
// ladder.
class AchievementRecordTests : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        UseTables({{"Table/main/main_achievement", R"([
            {"idx": 1, "mission_type": "STONE_LEVEL", "step": 1, "goal_bigint": "10"},
            {"idx": 2, "mission_type": "STONE_LEVEL", "step": 2, "goal_bigint": "50"},
            {"idx": 3, "mission_type": "STONE_LEVEL", "step": 3, "goal_bigint": "200"},
            {"idx": 4, "mission_type": "COLLECT_FISH", "step": 1, "goal_bigint": "3"}])"}});
        inventory.SetDefaultData();
    }
    AchievementInventory inventory;
};

TEST_F(AchievementRecordTests, LadderIsReceivedTierByTier)
{
    TierAchievement* stone = inventory.Find(MISSION_TYPE::STONE_LEVEL);
    ASSERT_NE(stone, nullptr);
    // 60 passes the goals 10 and 50 but not 200, so two tiers are complete and two rewards are
    // waiting.
    stone->Overwrite(BigInteger(60));
    EXPECT_EQ(inventory.FindCompletedCount(), 2);
    EXPECT_TRUE(stone->IsCanReceiveReward());
    stone->Received();
    EXPECT_EQ(stone->rewardedTier, 1);
    stone->Received();
    EXPECT_EQ(stone->rewardedTier, 2);
    // Rewarded tier 2 has caught up with the completed tiers; the third reward stays closed until
    // progress reaches 200.
    EXPECT_FALSE(stone->IsCanReceiveReward());
    EXPECT_FALSE(stone->IsAllReceived());

    stone->Overwrite(BigInteger(250));
    stone->Received();
    EXPECT_TRUE(stone->IsAllReceived());
    EXPECT_FALSE(stone->IsCanReceiveReward());
    // A further call at the top of the ladder must leave rewardedTier at 3.
    stone->Received();
    EXPECT_EQ(stone->rewardedTier, 3);
}

TEST_F(AchievementRecordTests, ProgressNeverGoesDown)
{
    inventory.Overwrite(MISSION_TYPE::STONE_LEVEL, BigInteger(40));
    inventory.Overwrite(MISSION_TYPE::STONE_LEVEL, BigInteger(30));
    EXPECT_EQ(inventory.Find(MISSION_TYPE::STONE_LEVEL)->progressBigInt, BigInteger(40));
}

TEST_F(AchievementRecordTests, EachFishCountsOnceForCollection)
{
    inventory.IncreaseCollectFish(5);
    inventory.IncreaseCollectFish(5);
    inventory.IncreaseCollectFish(6);
    EXPECT_EQ(inventory.Find(MISSION_TYPE::COLLECT_FISH)->progressBigInt, BigInteger(2));
    EXPECT_EQ(inventory.fishIdxList, (std::vector<int32_t>{5, 6}));
}

TEST_F(AchievementRecordTests, TypesOutsideTheTableAreLoggedOrDroppedAndStillCount)
{
    lumar::testing::LogCapture log;
    // OWN_VITALITY has no row here. Overwrite logs an error, while Increase drops the value
    // silently, so the log still holds one entry.
    inventory.Overwrite(MISSION_TYPE::OWN_VITALITY, BigInteger(5));
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "Cannot find achievement mission type. OWN_VITALITY"), 1);
    inventory.Increase(MISSION_TYPE::OWN_VITALITY);
    EXPECT_EQ(log.entries().size(), 1u);
    // GetCount() is one past the last slot, and that index gives null.
    EXPECT_EQ(inventory.GetSlot(inventory.GetCount()), nullptr);
}

TEST_F(AchievementRecordTests, NewTableTypeGetsARecordAndKnownTypesKeepTheirProgress)
{
    inventory.Overwrite(MISSION_TYPE::STONE_LEVEL, BigInteger(60));
    AchievementInventory reloaded;
    AchievementInventory::FromJson(inventory.ToJson(), reloaded);
    UseTables({{"Table/main/main_achievement", R"([
        {"idx": 1, "mission_type": "STONE_LEVEL", "step": 1, "goal_bigint": "10"},
        {"idx": 5, "mission_type": "TAP_COUNT", "step": 1, "goal_bigint": "100"}])"}});
    // The new table lacks COLLECT_FISH and adds TAP_COUNT.
    reloaded.SetDefaultData();
    EXPECT_EQ(reloaded.GetCount(), 2);
    EXPECT_EQ(reloaded.Find(MISSION_TYPE::STONE_LEVEL)->progressBigInt, BigInteger(60));
    ASSERT_NE(reloaded.Find(MISSION_TYPE::TAP_COUNT), nullptr);
    EXPECT_EQ(reloaded.Find(MISSION_TYPE::TAP_COUNT)->progressBigInt, BigInteger(0));
    EXPECT_EQ(reloaded.Find(MISSION_TYPE::COLLECT_FISH), nullptr); // dropped from the view, kept in the save
    EXPECT_NE(reloaded.FindFromUserData(MISSION_TYPE::COLLECT_FISH), nullptr);
}

} // namespace
} // namespace ExpansionMap::UserDataTest
