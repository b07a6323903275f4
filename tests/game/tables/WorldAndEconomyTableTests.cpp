/*
 * Checks the static lookups of the world and economy tables against the rows of BaseFixture, which
 * is loaded anew for each test. The lookups take no manager argument; they work on the one that
 * Load made current and that the fixture class keeps alive. What a miss returns differs by table:
 * a null pointer, false, zero, empty text, -1 or INT_MAX. The expected numbers come straight from
 * the fixture's rows, so a change there has to be matched here.
 */
#include <climits>

#include <gtest/gtest.h>

#include "tests/game/tables/TableFixture.h"

namespace ExpansionMap::TablesTest
{
namespace
{

using OT = BalanceTableUtil::OBJECT_TYPE;

class WorldAndEconomyTableTest : public ::testing::Test
{
protected:
    void SetUp() override { tm = Load(BaseFixture()); }
    std::unique_ptr<CTableManager> tm;
};

TEST_F(WorldAndEconomyTableTest, MapDefinesAreFoundByServerIdxWhateverTheirPosition)
{
    EXPECT_EQ(RefMapDefine::FindByIdx(2)->map_code, MAP_CODE::none);
    EXPECT_EQ(RefMapDefine::FindByMapCode(MAP_CODE::main)->server_idx, 1);
    EXPECT_EQ(RefMapDefine::FindByIdx(3), nullptr);
    EXPECT_EQ(RefMap::First()->resource, "map/main");
}

TEST_F(WorldAndEconomyTableTest, TutorialLookupsUseTheirOwnIndexes)
{
    const RefTutorial* row = nullptr;
    // the start-condition search reaches a seq 0 row that the seq search never returns
    ASSERT_TRUE(RefTutorial::FindByStartCondition(TutorialDefine::START_CONDITION::SHOP_SUBMENU, row));
    EXPECT_EQ(row->idx, 1);
    EXPECT_FALSE(RefTutorial::Find(0, 1, row));
    // The pointer still held the row found above, so null here proves that a miss overwrites the
    // output argument.
    EXPECT_EQ(row, nullptr);
    EXPECT_FALSE(RefTutorial::Find(77, 1, row));
    // two rows of one seq and scene: the first in table order
    ASSERT_TRUE(RefTutorial::Find(2, 1, row));
    EXPECT_EQ(row->msg_key, "first");
    EXPECT_FALSE(RefTutorial::Find(2, 9, row));
    // With two arguments the key is the idx; with three it is seq and scene.
    EXPECT_TRUE(RefTutorial::Find(13, row));
    EXPECT_FALSE(RefTutorial::Find(1, row)); // seq 0 rows are not indexed by idx
    EXPECT_FALSE(RefTutorial::FindByStartCondition(TutorialDefine::START_CONDITION::CAMERA_VIEW, row));
}

TEST_F(WorldAndEconomyTableTest, AbsentKeysGiveZeroOrEmptyText)
{
    EXPECT_FLOAT_EQ(RefExtradata::FindFloat("speed"), 2.5f);
    EXPECT_FLOAT_EQ(RefExtradata::FindFloat("absent"), 0.0f);
    EXPECT_EQ(RefExtradata::FindString("absent"), "");
    EXPECT_FLOAT_EQ(RefFormula::Find("balance_version"), 3.0f);
    // This key only extends the existing fish_costRate1, so it is absent as long as whole keys are
    // compared.
    EXPECT_FLOAT_EQ(RefFormula::Find("fish_costRate12"), 0.0f);
    EXPECT_EQ(RefFormula::FindDiff("fish_costRate1"), 5);
    EXPECT_EQ(RefFormula::FindDiff("absent"), 0);
    EXPECT_EQ(RefLanguage::FindText("Klingon"), "");
    // The postcard table is loaded but has no rows, so both lookups return null.
    EXPECT_EQ(RefPostcard::FindFirst(), nullptr);
    EXPECT_EQ(RefPostcard::FindDefault(), nullptr);
    EXPECT_EQ(RefEffect::Find(EFFECT_TYPE::STONE_TAP)->count, 4);
    EXPECT_EQ(RefEffect::Find(EFFECT_TYPE::TOUCH), nullptr);
    EXPECT_EQ(RefPhotoObject::Find(900)->textcode, "photo_tree");
}

TEST_F(WorldAndEconomyTableTest, BalanceRowsAreAStepFunctionOverTheLevel)
{
    struct Case
    {
        OT type;
        int tier;
        int level;
        float expectedUpgradeRatio; // coral rows
        float expectedIncrease;     // stone rows
    };
    // A case gives 0 for the ratio that its type does not use; the loop picks the field to compare
    // by type.
    const Case cases[] = {
        {OT::coral, 1, 0, 1.0f, 0}, // below every row: the first kept row
        {OT::coral, 1, 49, 1.0f, 0},     {OT::coral, 1, 50, 1.5f, 0},
        {OT::coral, 1, 100000, 1.5f, 0}, // above the last: the last row
        {OT::coral, 2, 29, 2.0f, 0},     {OT::coral, 2, 31, 2.5f, 0},
        {OT::coral, 0, 40, 2.5f, 0}, // tier 0: every tier's rows, the last qualifying is tier 2 level 30
        {OT::stone, 0, 99, 0, 1.1f},     {OT::stone, 0, 100, 0, 1.2f},
    };
    for (const auto& c : cases)
    {
        const RefVitalityBalance* row = BalanceTableUtil::Find(c.type, c.tier, c.level);
        ASSERT_NE(row, nullptr) << c.level;
        if (c.type == OT::coral)
            EXPECT_FLOAT_EQ(row->upgrade_ratio, c.expectedUpgradeRatio) << c.tier << "/" << c.level;
        else
            EXPECT_FLOAT_EQ(row->increase_rate, c.expectedIncrease) << c.level;
    }
    EXPECT_EQ(RefVitalityBalance::Find(OT::coral, 3, 10), nullptr); // a tier without rows
    EXPECT_EQ(RefVitalityBalance::Find(OT::building, 0, 10), nullptr);
    // No tier is given, so at level 1 the rows of tiers 1 and 2 both qualify, and the later one
    // with ratio 2.0 wins.
    EXPECT_FLOAT_EQ(RefVitalityBalance::FindByLevel(OT::coral, 1)->upgrade_ratio, 2.0f);
}

TEST_F(WorldAndEconomyTableTest, CoralsCarryTheirBigNumbersAndConditions)
{
    const RefCoral* coral = RefCoral::Find(1);
    ASSERT_NE(coral, nullptr);
    EXPECT_EQ(coral->initialCost.m_Length, 3);
    EXPECT_DOUBLE_EQ(coral->initialCost.m_Value, 150.0);
    EXPECT_EQ(coral->initialVitality.m_Length, 1);
    EXPECT_DOUBLE_EQ(coral->initialVitality.m_Value, 5.0);
    EXPECT_EQ(RefCoralUnlockCondition::FindAll(2).size(), 2u);
    EXPECT_EQ(RefCoralUnlockCondition::FindStoneLevelCondition(2)->amount, 10);
    // Coral 1 has no condition rows at all, while coral 2 has two and only one is of the stone
    // level type.
    EXPECT_EQ(RefCoralUnlockCondition::FindStoneLevelCondition(1), nullptr);
    EXPECT_EQ(RefCoralDye::FindDefault()->idx, 2);
    EXPECT_EQ(RefStone::FindDefault()->idx, 1);
}

TEST_F(WorldAndEconomyTableTest, LevelCacheLookupTakesTheLastLineAtOrBelowTheLevel)
{
    struct Case
    {
        OT type;
        int idx;
        int level;
        // This is the level in the line's first column. Cache levels start at 1, so 0 is free to
        // mean no line.
        int expectedLine; // 0: no row
    };
    const Case cases[] = {
        {OT::stone, 0, 1000, 1}, {OT::stone, 7, 1001, 1001}, {OT::stone, 0, 5000, 2001},
        {OT::stone, 0, 0, 0},    {OT::building, 0, 5000, 0}, {OT::coral, 1, 5000, 1},
        {OT::coral, 2, 5000, 0}, {OT::coral, 99, 5000, 0},
    };
    for (const auto& c : cases)
    {
        const RefBalanceCache* line = RefBalanceCache::Find(c.type, c.idx, c.level);
        if (c.expectedLine == 0)
            EXPECT_EQ(line, nullptr) << c.level;
        else
        {
            ASSERT_NE(line, nullptr) << c.level;
            EXPECT_EQ(line->level, c.expectedLine);
        }
    }
    const RefBalanceCache* line = RefBalanceCache::Find(OT::stone, 0, 1500);
    EXPECT_EQ(line->vitality.m_Length, 8);
    EXPECT_DOUBLE_EQ(line->upgrade_cost.m_Value, 7.0);
    EXPECT_EQ(line->nextBonusLevel, 1010);
    EXPECT_EQ(line->takenBonusLevel, 1000);
    // every coral row has a cache entry, empty when its resource is missing
    EXPECT_TRUE(tm->coralBalanceCache.at(2).empty());
}

TEST_F(WorldAndEconomyTableTest, StoneAndBuildingBonusLookupsHandleTheirEnds)
{
    // Stone bonuses count from 1: position 1 is level 10 and position 2 is level 20. Position 0
    // stands for no bonus yet, with level 0 and total bonus 1. Past the end, the level is INT_MAX
    // and the total bonus 0.
    EXPECT_EQ(RefStoneBonus::GetLevel(0), 0);
    EXPECT_EQ(RefStoneBonus::GetLevel(2), 20);
    EXPECT_EQ(RefStoneBonus::GetLevel(3), INT_MAX);
    EXPECT_EQ(RefStoneBonus::GetTotalBonus(0), 1);
    EXPECT_EQ(RefStoneBonus::GetTotalBonus(3), 0);
    EXPECT_DOUBLE_EQ(RefStoneBonus::GetLevelMultiplier(1), 1.5);
    EXPECT_TRUE(RefStoneBonus::Exists(0));
    EXPECT_FALSE(RefStoneBonus::Exists(3));
    EXPECT_EQ(RefStoneBonus::GetLastStoneLevel(), 20);

    // Building positions count from 0 instead, and the level must match a row exactly: 20 is
    // position 1, while 15 gives -1.
    EXPECT_EQ(RefBuildingBonus::GetIndex(4, 20), 1);
    EXPECT_EQ(RefBuildingBonus::GetIndex(4, 15), -1);
    EXPECT_EQ(RefBuildingBonus::GetCount(4), 2);
    EXPECT_EQ(RefBuildingBonus::GetCount(6), 0);
    // Level 15 lies between the rows at 10 and 20 and gets the upper one; 99 is above both and
    // gets the last.
    EXPECT_EQ(RefBuildingBonus::FindTargetBonus(4, 15)->level, 20);
    EXPECT_EQ(RefBuildingBonus::FindTargetBonus(4, 99)->level, 20);
    const RefBuildingBonus* second = RefBuildingBonus::Find(4, 1);
    EXPECT_EQ(second->FindPrevious(4)->level, 10);
    EXPECT_EQ(RefBuildingBonus::Find(4, 2), nullptr);
    // The second argument is the number of bonuses taken, not a position: none gives 1, and two
    // gives the second row's total, 3.
    EXPECT_EQ(RefBuildingBonus::GetTotalBonus(4, 0), 1);
    EXPECT_EQ(RefBuildingBonus::GetTotalBonus(4, 2), 3);
    // The capture starts only here, so the count covers just the failing lookup for building 6,
    // which has no rows.
    LogCapture log;
    EXPECT_EQ(RefBuildingBonus::FindTargetBonus(6, 1), nullptr);
    EXPECT_EQ(log.Count("Cannot find building bonus!! building_idx 6, level 1"), 1);
}

} // namespace
} // namespace ExpansionMap::TablesTest
