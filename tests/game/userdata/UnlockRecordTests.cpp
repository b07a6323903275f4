// Unlock progress: identity matching, increments, overwrites and the unlocked-fish list.
#include <gtest/gtest.h>

#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/userdata/FishUnlockManagement.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap::UserDataTest
{
namespace
{
using T = FISH_UNLOCK_CONDITION_TYPE;

// GoogleTest builds a new fixture for each test, so every test begins with a new inventory on top
// of the tables and pinned clock of RecordTest.
class UnlockRecordTests : public RecordTest
{
protected:
    // Keeps the pair in the order given, so that tests can report the same two fish both ways
    // round.
    static UnlockAction Duo(int a, int b, int progress = 1)
    {
        UnlockAction action(T::TAKE_DUO_FISH_PHOTO, progress);
        action.duoFish = DuoFish(a, b);
        return action;
    }
    UnlockActionInventory inventory;
};

TEST_F(UnlockRecordTests, DuoPairMatchesInEitherOrderButOverwriteTakesTheReportedOrder)
{
    inventory.RecordActionIncrement(Duo(3, 7));
    // The reversed pair finds the stored entry, so its progress goes from 1 to 2 and no second
    // entry appears. An increment leaves the stored order at 3, 7.
    inventory.RecordActionIncrement(Duo(7, 3));
    ASSERT_EQ(inventory.actions.size(), 1u);
    EXPECT_EQ(inventory.actions[0].progress, 2);
    EXPECT_EQ(inventory.actions[0].duoFish.fish_id1, 3);
    EXPECT_EQ(inventory.actions[0].duoFish.fish_id2, 7);

    // An overwrite puts the reported action in place of the stored one, so the order turns to 7, 3
    // along with the progress of 9.
    inventory.RecordActionOverwrite(Duo(7, 3, 9));
    ASSERT_EQ(inventory.actions.size(), 1u);
    EXPECT_EQ(inventory.actions[0].progress, 9);
    EXPECT_EQ(inventory.actions[0].duoFish.fish_id1, 7);
}

TEST_F(UnlockRecordTests, IncrementAppendsTheReportedActionButAddsOnlyOneToAStoredOne)
{
    inventory.RecordActionIncrement(UnlockAction(T::TOTAL_TAP_COUNT, 5));
    EXPECT_EQ(inventory.actions.at(0).progress, 5);
    // The reported 5 counts only when the entry is new. On a stored entry the result is 5 + 1 = 6,
    // not 10.
    inventory.RecordActionIncrement(UnlockAction(T::TOTAL_TAP_COUNT, 5));
    EXPECT_EQ(inventory.actions.at(0).progress, 6);
}

TEST_F(UnlockRecordTests, ProgressSaturatesAtTheLargestInt)
{
    inventory.RecordActionOverwrite(UnlockAction(T::TOTAL_TAP_COUNT, UnlockAction::kMaxProgress));
    // One more at the limit must leave the value as it is, since signed overflow is undefined in
    // C++.
    inventory.RecordActionIncrement(UnlockAction(T::TOTAL_TAP_COUNT, 1));
    EXPECT_EQ(inventory.actions.at(0).progress, UnlockAction::kMaxProgress);
}

TEST_F(UnlockRecordTests, OverwriteMayLowerTheProgress)
{
    inventory.RecordActionOverwrite(UnlockAction(T::ICEBERG_LEVEL, 4));
    // The last report wins even when it is smaller; an overwrite does not keep the maximum.
    inventory.RecordActionOverwrite(UnlockAction(T::ICEBERG_LEVEL, 3));
    ASSERT_EQ(inventory.actions.size(), 1u);
    EXPECT_EQ(inventory.actions[0].progress, 3);
}

TEST_F(UnlockRecordTests, ClassAndSingleFishTargetsAreSeparateCounters)
{
    // The bird is looked up by class, so the test does not depend on a fixed id in the table.
    const auto& fishes = CTableManager::Tables().fishes;
    const RefFish* bird = nullptr;
    for (const auto& f : fishes)
        if (f.class_type == FISH_CLASS_TYPE::Bird)
        {
            bird = &f;
            break;
        }
    ASSERT_NE(bird, nullptr);
    UnlockAction byClass;
    byClass.SetFishcountByClass(*bird, 2);
    UnlockAction byFish;
    byFish.SetFishcountById(*bird, 1);
    inventory.RecordActionOverwrite(byClass);
    inventory.RecordActionOverwrite(byFish);
    ASSERT_EQ(inventory.actions.size(), 2u);
    // The class entry keeps fish id 0 and the single-fish entry keeps class None. That difference
    // is what stops the second overwrite from replacing the first.
    EXPECT_EQ(inventory.actions[0].fish_id, 0);
    EXPECT_EQ(inventory.actions[0].fish_class, FISH_CLASS_TYPE::Bird);
    EXPECT_EQ(inventory.actions[1].fish_class, FISH_CLASS_TYPE::None);

    RefFishUnlockCondition sealRow;
    sealRow.condition_type = T::FISH_COUNT;
    sealRow.fish_family = FISH_FAMILY_TYPE::Seal;
    // Both stored entries are about a bird, so a row for the Seal family must find nothing, not
    // the nearest entry.
    EXPECT_EQ(inventory.Find(sealRow), nullptr);
}

TEST_F(UnlockRecordTests, GetProgressByKindAndFishIdTakesTheFirstEntryWhateverItsOtherTargets)
{
    UnlockAction family(T::FISH_COUNT, 4);
    family.fish_family = FISH_FAMILY_TYPE::Seal;
    UnlockAction klass(T::FISH_COUNT, 8);
    klass.fish_class = FISH_CLASS_TYPE::Bird;
    inventory.RecordActionOverwrite(family);
    inventory.RecordActionOverwrite(klass);
    // Both entries have fish id 0, so this lookup cannot tell them apart and gives the 4 stored
    // first. An id without an entry gives 0.
    EXPECT_EQ(inventory.GetProgress(T::FISH_COUNT, 0), 4);
    EXPECT_EQ(inventory.GetProgress(T::FISH_COUNT, 77), 0);
}

TEST_F(UnlockRecordTests, ConditionRowMatchesOnlyWhenEveryIdentityFieldAgrees)
{
    RefFishUnlockCondition row;
    row.condition_type = T::TAKE_DUO_FISH_PHOTO;
    // The row names the pair the other way round from Duo(3, 7) and must still match.
    row.duo_fish_id_01 = 7;
    row.duo_fish_id_02 = 3;
    EXPECT_TRUE(Duo(3, 7).IsEqual(row));
    UnlockAction withBooster = Duo(3, 7);
    // One differing field is enough to break the match, even with the right kind and pair.
    withBooster.booster_id = 1;
    EXPECT_FALSE(withBooster.IsEqual(row));
}

TEST_F(UnlockRecordTests, UnlockedListRefusesDuplicatesAndUnlockAllSkipsTheFirstRow)
{
    UnlockedFishInventory unlocked;
    unlocked.Add(5);
    unlocked.Add(5);
    EXPECT_EQ(unlocked.GetCount(), 1);

    unlocked.UnlockAllFishes();
    const auto& rows = CTableManager::Tables().fishes;
    ASSERT_GE(rows.size(), 2u);
    // The count is the number of rows less the first one, so the 5 added earlier is not counted a
    // second time.
    EXPECT_EQ(unlocked.GetCount(), static_cast<int>(rows.size()) - 1);
    EXPECT_FALSE(unlocked.IsUnlocked(rows[0].idx));
    EXPECT_EQ(unlocked.fishes.front(), rows[1].idx);
}

TEST_F(UnlockRecordTests, NextLockedFishSkipsHiddenFishAndIsNoneWhenAllAreUnlocked)
{
    UnlockedFishInventory unlocked;
    const RefFish* first = unlocked.FindLockedFishOrderByAsc();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->is_hidden);
    for (const RefFish* row : CTableManager::Tables().normalFishes)
    {
        // Hidden fish are left locked on purpose: the search must then give null and not offer one
        // of them.
        if (!row->is_hidden)
            unlocked.Add(row->idx);
    }
    EXPECT_EQ(unlocked.FindLockedFishOrderByAsc(), nullptr);
}

} // namespace
} // namespace ExpansionMap::UserDataTest
