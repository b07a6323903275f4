// Fish inventory, tanks, the placement copy and the vitality bonus.
#include <gtest/gtest.h>

#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefItem.h"
#include "game/userdata/UserData.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap::UserDataTest
{
namespace
{
// Each test starts from a record that has been through PostLoad and so has an activated tank, plus
// three different fish rows to put into it. Tests that need an untouched or differently loaded
// record create their own FishManagement.
class FishRecordTests : public RecordTest
{
protected:
    // The base SetUp runs first, so the rows taken here come from the tables it leaves in place. A
    // fatal failure in SetUp keeps the test body from running, so no test sees a null row or tank
    // pointer.
    void SetUp() override
    {
        RecordTest::SetUp();
        const auto& rows = CTableManager::Tables().fishes;
        ASSERT_GE(rows.size(), 3u);
        a = &rows[0];
        b = &rows[1];
        c = &rows[2];
        // PostLoad has to come before the activated tank is asked for: it is the step that gives
        // an empty record its default tank.
        ASSERT_TRUE(fm.PostLoad().ok());
        tank1 = fm.tankInventory.GetCurrentActivatedTank();
        ASSERT_NE(tank1, nullptr);
        // The id is copied because it stays good after a tank is added, when tank1 does not.
        firstTankId = tank1->refTankId;
    }
    FishManagement fm;
    // These point at the table's own rows, not at copies, so they are good only while those tables
    // stay loaded. The test that swaps in other tables uses none of them.
    const RefFish* a = nullptr;
    const RefFish* b = nullptr;
    const RefFish* c = nullptr;
    FishTank* tank1 = nullptr; // invalid once another tank is added
    int firstTankId = 0;
};

// One call both records the fish as owned and places it, so the inventory and the tank each count
// 1. The inventory count is therefore what the player owns, placed fish included, and not what is
// left over to place.
TEST_F(FishRecordTests, NewFishOfANewKindGetsOneSlotInTheInventoryAndTheActivatedTank)
{
    fm.CreateNewFish(*a);
    ASSERT_EQ(fm.fishInventory.fishes.size(), 1u);
    EXPECT_EQ(fm.fishInventory.GetFishCount(a->idx), 1);
    EXPECT_EQ(tank1->GetFishCount(a->idx), 1);
    EXPECT_EQ(tank1->fishes.size(), 1u);
    EXPECT_EQ(fm.fishInventory.fishes[0].fishes[0].currentLocation, a->GetInitialLocation());
}

// What remains is the owned count less the fish placed in all tanks together: 3 - (2 + 1) = 0 for
// the first kind, which drops out of the list altogether. The second kind has 1 owned and none
// placed, so it is the one entry left.
TEST_F(FishRecordTests, AKindPlacedEverywhereHasNothingRemaining)
{
    const RefItem* second = RefItem::Find(2);
    ASSERT_NE(second, nullptr);
    // Adding a tank can move the stored tanks in memory, so from here on they are looked up by id
    // instead of through tank1.
    fm.tankInventory.AddTank(*second);
    fm.fishInventory.Add(*a, 3);
    fm.SendToTank(*a, *fm.tankInventory.Find(firstTankId), 2);
    fm.SendToTank(*a, *fm.tankInventory.Find(2), 1);
    fm.fishInventory.Add(*b, 1);
    EXPECT_EQ(fm.GetRemainFishCountInInventory(a->idx), 0);
    const auto remaining = fm.GetRemainFishesInInventory();
    ASSERT_EQ(remaining.size(), 1u);
    EXPECT_EQ(remaining[0]->refFishIdx, b->idx);
}

// The cases share one tank and depend on their order: the two refused returns must leave both fish
// in place, so that the last case still has 2 to give back.
TEST_F(FishRecordTests, ReturnsAreCheckedAgainstWhatTheTankHolds)
{
    fm.fishInventory.Add(*a, 2);
    fm.SendToTank(*a, *tank1, 2);
    struct Case
    {
        const char* name;
        int quantity;
        bool ok;
        std::string error;
    };
    const Case cases[] = {
        {"more than held", 3, false, "Invalid quantity. quantity : 3,  remain : 2"},
        {"negative", -1, false, "Invalid quantity. quantity : -1,  remain : 2"},
        {"all held", 2, true, ""},
    };
    for (const Case& k : cases)
    {
        lumar::testing::LogCapture log;
        FishResult result = fm.ReturnToInventory(*a, *tank1, k.quantity);
        EXPECT_EQ(result.ok(), k.ok) << k.name;
        EXPECT_EQ(result.error, k.error) << k.name;
        // The count is checked for refusals only, as a successful return has just emptied the tank
        // of this kind.
        if (!k.ok)
        {
            EXPECT_EQ(tank1->GetFishCount(a->idx), 2) << k.name;
        }
    }
    EXPECT_TRUE(tank1->fishes.empty()); // the emptied slot is gone
    // Returning fish moves nothing in or out of the owned count; it was 2 while they were placed
    // and is still 2.
    EXPECT_EQ(fm.fishInventory.GetFishCount(a->idx), 2);
    // Once the kind has no slot in the tank, the error is about the tank and no longer about the
    // quantity, although the tank itself still exists.
    EXPECT_EQ(fm.ReturnToInventory(*a, *tank1, 1).error, "Invalid tank!!!");
}

// Both lists are checked for being empty, not just for a count of 0, because a refused call must
// not leave an empty slot behind.
TEST_F(FishRecordTests, NegativeQuantitiesAreRefusedWhenAdding)
{
    EXPECT_FALSE(fm.fishInventory.Add(*a, -2).ok());
    EXPECT_FALSE(tank1->Add(*a, -2).ok());
    EXPECT_TRUE(fm.fishInventory.fishes.empty());
    EXPECT_TRUE(tank1->fishes.empty());
}

// PostLoad has already put the default tank in, so neither AddTank call may add a second entry for
// the same item and the size stays 1.
TEST_F(FishRecordTests, DefaultTanksAreAddedOnceAndASavedActivatedTankIsKept)
{
    const RefItem* first = RefItem::Find(1);
    ASSERT_NE(first, nullptr);
    fm.tankInventory.AddTank(*first);
    fm.tankInventory.AddTank(*first);
    EXPECT_EQ(fm.tankInventory.tanks.size(), 1u);
    EXPECT_EQ(fm.tankInventory.refCurrentTankIdx, 1);

    FishManagement saved;
    // The value is set before PostLoad, as a loaded save would have it. PostLoad may choose an
    // activated tank only where none is set; otherwise the player's choice would be lost at each
    // start.
    saved.tankInventory.refCurrentTankIdx = 3;
    ASSERT_TRUE(saved.PostLoad().ok());
    EXPECT_EQ(saved.tankInventory.refCurrentTankIdx, 3);
}

TEST_F(FishRecordTests, NoDefaultTankFailsTheLoadRepair)
{
    // The only tank in this table is not a default one, so PostLoad has nothing to add and reports
    // it through its result. The tables are replaced before the record is repaired, since PostLoad
    // reads them.
    UseTables({{"Table/main/main_item", R"([{"idx": 1, "item_type": "TANK_PRESET", "is_default": 0}])"}});
    FishManagement record;
    EXPECT_EQ(record.PostLoad().error, "No default tanks!!!!!");
}

// Of the 7 fish owned, the excluded kind drops out with both of its fish and the reduced kind
// loses its one: 7 - 2 - 1 = 4. Without the two lists the plain sum 2 + 1 + 4 comes back.
TEST_F(FishRecordTests, TotalCountHonoursExclusionsAndReductions)
{
    fm.fishInventory.Add(*a, 2);
    fm.fishInventory.Add(*b, 1);
    fm.fishInventory.Add(*c, 4);
    const std::vector<int> excludes{a->idx};
    const std::vector<int> reduces{b->idx};
    EXPECT_EQ(fm.fishInventory.GetTotalFishCount(&excludes, &reduces), 4);
    EXPECT_EQ(fm.fishInventory.GetTotalFishCount(), 7);
}

// The percentages in the table are the sums 1 + 2 + ... + n: 2 owned give 3, and 10 owned give 10
// * 11 / 2 = 55, or a factor of 1.55. The delta is what the newest fish added, 55 - 45 = 10, and
// not what the next one would add.
TEST_F(FishRecordTests, VitalityBonusByOwnedCount)
{
    struct Case
    {
        int owned;
        float bonus;
        int percent;
        int delta;
    };
    const Case cases[] = {{0, 1.0f, 0, 0}, {1, 1.01f, 1, 1}, {2, 1.03f, 3, 2}, {10, 1.55f, 55, 10}};
    for (const Case& k : cases)
    {
        FishManagement record;
        if (k.owned > 0)
            record.fishInventory.Add(*a, k.owned);
        EXPECT_FLOAT_EQ(record.GetVitalityBonus(), k.bonus) << k.owned;
        EXPECT_EQ(record.GetCurrentVitalityBonusForUI(), k.percent) << k.owned;
        EXPECT_EQ(record.GetVitalityBonusDelta(), k.delta) << k.owned;
    }
}

// The sort works on a list of pointers and hands back a new one, ordered by number: 12, 3, 7
// becomes 3, 7, 12. The last check shows that the caller's own list still starts with 12.
TEST_F(FishRecordTests, SortByIdxLeavesTheSourceAlone)
{
    FishTankSlot s12, s3, s7;
    s12.refFishIdx = 12;
    s3.refFishIdx = 3;
    s7.refFishIdx = 7;
    const std::vector<FishTankSlot*> source{&s12, &s3, &s7};
    const auto sorted = FishTankSlot::SortByIdx(source);
    EXPECT_EQ(sorted[0]->refFishIdx, 3);
    EXPECT_EQ(sorted[1]->refFishIdx, 7);
    EXPECT_EQ(sorted[2]->refFishIdx, 12);
    EXPECT_EQ(source[0]->refFishIdx, 12);
}

// The order of calls is make, edit, apply, clear. Edits to the copy reach the saved record only at
// the apply step.
TEST_F(FishRecordTests, PlacementCopyIsIndependentUntilApplied)
{
    UserData user;
    ASSERT_TRUE(user.PostLoad().ok());
    user.fishManagement.fishInventory.Add(*a, 2);
    user.MakeTempData();
    FishManagement* copy = user.GetFishManagement(USERDATA_TYPE::COPY);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, &user.fishManagement);
    // The tank is taken from the copy as well; a tank of the saved record here would change the
    // very data that must stay untouched.
    copy->SendToTank(*a, *copy->tankInventory.GetCurrentActivatedTank(), 2);
    EXPECT_EQ(user.fishManagement.tankInventory.GetFishCount(a->idx), 0);

    user.ApplyTempDataToOriginal();
    EXPECT_EQ(user.fishManagement.tankInventory.GetFishCount(a->idx), 2);
    // The copy lives on after being applied. Emptying its tank must not empty the saved one, so
    // applying has to copy the placement and not share it.
    copy->ReturnAllToInventory(copy->tankInventory.refCurrentTankIdx);
    EXPECT_EQ(user.fishManagement.tankInventory.GetFishCount(a->idx), 2);

    user.ClearTempData();
    // Asking for the copy gives null whenever none exists, so callers have to check for it. The
    // original is still reachable after the copy is cleared.
    EXPECT_EQ(user.GetFishManagement(USERDATA_TYPE::COPY), nullptr);
    EXPECT_EQ(user.GetFishManagement(USERDATA_TYPE::ORIGINAL), &user.fishManagement);
}

TEST_F(FishRecordTests, ApplyingTheCopyKeepsFishGrantedMeanwhileAndNeedsACopy)
{
    UserData user;
    ASSERT_TRUE(user.PostLoad().ok());
    user.ApplyTempDataToOriginal();
    EXPECT_EQ(user.GetFishManagement(USERDATA_TYPE::COPY), nullptr) << "no copy is made by applying";
    user.fishManagement.fishInventory.Add(*a, 1);
    user.MakeTempData();
    FishManagement* copy = user.GetFishManagement(USERDATA_TYPE::COPY);
    copy->SendToTank(*a, *copy->tankInventory.GetCurrentActivatedTank(), 1);
    // A grant reaches the saved record while the copy is edited.
    user.fishManagement.CreateNewFish(*a);
    // Applying takes the placement from the copy but keeps the saved inventory. The grant made 2
    // owned and also placed its fish in the saved tank; that placement gives way to the copy's
    // single fish, which leaves 2 - 1 = 1 in store.
    user.ApplyTempDataToOriginal();
    EXPECT_EQ(user.fishManagement.fishInventory.GetFishCount(a->idx), 2);
    EXPECT_EQ(user.fishManagement.tankInventory.GetFishCount(a->idx), 1) << "the copy's placement";
    EXPECT_EQ(user.fishManagement.GetRemainFishCountInInventory(a->idx), 1) << "the grant is stored";
}

} // namespace
} // namespace ExpansionMap::UserDataTest
