// The level steps of corals and the stone: one step over a copy of the record, committed on success.
#include <gtest/gtest.h>

#include <string>

#include "game/economy/CCoralBalanceManager.h"
#include "game/economy/CStoneBalanceManager.h"
#include "game/economy/GameFormula.h"
#include "game/economy/LevelStepMath.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefVitalityBalance.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{

constexpr int kCoralIdx = 101; // tier 1, bonus every 10 levels in the shipped balance

// Uses EXPECT for each field, so one mismatch still lets the other fields be compared, and the
// case text in where goes with each failure. Callers pass the growth by reference because a coral
// reaches it through a dereference and a stone holds it directly.
void ExpectSameGrowth(const Growth& a, const Growth& b, const std::string& where)
{
    EXPECT_EQ(a.vitality, b.vitality) << where;
    EXPECT_EQ(a.upgradeCost, b.upgradeCost) << where;
    EXPECT_EQ(a.nextBonusLevel, b.nextBonusLevel) << where;
    EXPECT_EQ(a.takenBonusLevel, b.takenBonusLevel) << where;
    EXPECT_EQ(a.currentBalanceVersion, b.currentBalanceVersion) << where;
}

// Builds the start record with one step from a new coral straight to the asked level, so these
// tests rely on multi-level steps from the outset. The check is an EXPECT because gtest's ASSERT
// macros need a function that returns void.
Coral CoralAt(int level)
{
    Coral coral(kCoralIdx, 1, 0);
    EXPECT_TRUE(CCoralBalanceManager::MakeCoralUpgrade(coral, level));
    return coral;
}

class LevelStepTests : public UserDataTest::RecordTest
{
protected:
    // The lookup result is dereferenced without a check, so a row for kCoralIdx has to be in the
    // loaded tables.
    const RefCoral& refCoral() const { return *RefCoral::Find(kCoralIdx); }
};

// Moves two copies of one record over the same ten levels, one in a single step and one level by
// level, then compares price, level, bonus and growth. From level 5, for example, both cover
// levels 6 to 15 and meet the bonus level 10 on the way.
TEST_F(LevelStepTests, TenLevelsAtOnceEqualTenSingleLevelsInPriceAndState)
{
    // Starts below, at and across bonus levels (every 10th) and at a balance row change (50).
    for (int start : {1, 5, 9, 10, 45, 95, 1995})
    {
        const std::string where = "from level " + std::to_string(start);
        Coral byTen = CoralAt(start);
        // The comparison only means something if this copy has its own growth, since the two
        // records are moved on separately from here.
        Coral byOnes = byTen;
        // Has to be asked while the record is still at the start level, because the price is
        // counted from the level the record has now.
        const BigInteger priceOfTen = CCoralBalanceManager::GetUpgradeCost(byTen, refCoral(), 10);
        BigInteger sumOfOnes;
        BigInteger bonusOfOnes;
        for (int i = 0; i < 10; ++i)
        {
            const BigInteger price = CCoralBalanceManager::GetUpgradeCost(byOnes, refCoral(), 1);
            // The first price is taken over as it is, so a default BigInteger never takes part in
            // the additions.
            sumOfOnes = i == 0 ? price : sumOfOnes + price;
            bonusOfOnes =
                bonusOfOnes + CCoralBalanceManager::MakeCoralUpgrade(byOnes, byOnes.level + 1)->bonus;
        }
        // Step has to quote the same price as GetUpgradeCost. Both are asked before the upgrade
        // below moves byTen away from its start level.
        EXPECT_EQ(CCoralBalanceManager::Step(byTen, refCoral(), start, 10).price, priceOfTen) << where;
        const BonusCellParam ten = *CCoralBalanceManager::MakeCoralUpgrade(byTen, start + 10);
        EXPECT_EQ(priceOfTen, sumOfOnes) << where;
        EXPECT_EQ(byTen.level, start + 10) << where;
        EXPECT_EQ(byOnes.level, byTen.level) << where;
        EXPECT_EQ(byOnes.bonusCount, byTen.bonusCount) << where;
        ExpectSameGrowth(*byOnes.growth, *byTen.growth, where);
        EXPECT_EQ(ten.bonus, bonusOfOnes) << where;
        // The vitality reported to the caller has to be the one stored in the record after the
        // last level.
        EXPECT_EQ(ten.currentLPT, byTen.GetCurrentVitality()) << where;
    }
    // The same comparison for the stone. Its upgrade result is not read here, so bonus percentages
    // are compared for corals only.
    for (int start : {1, 8, 10, 299, 1195})
    {
        const std::string where = "stone from level " + std::to_string(start);
        Stone byTen;
        CStoneBalanceManager::MakeStoneUpgrade(byTen, start);
        Stone byOnes = byTen;
        const BigInteger priceOfTen = CStoneBalanceManager::GetUpgradeCost(byTen, 10);
        BigInteger sumOfOnes;
        for (int i = 0; i < 10; ++i)
        {
            const BigInteger price = CStoneBalanceManager::GetUpgradeCost(byOnes, 1);
            sumOfOnes = i == 0 ? price : sumOfOnes + price;
            CStoneBalanceManager::MakeStoneUpgrade(byOnes, byOnes.level + 1);
        }
        CStoneBalanceManager::MakeStoneUpgrade(byTen, start + 10);
        EXPECT_EQ(priceOfTen, sumOfOnes) << where;
        EXPECT_EQ(byOnes.level, start + 10) << where;
        ExpectSameGrowth(byOnes.growth, byTen.growth, where);
    }
}

TEST_F(LevelStepTests, EveryLevelEqualsTheFormulasAppliedOneLevelAtATime)
{
    // The reference: GameFormula's per-level cost and rate, and the bonus step at the bonus levels,
    // across balance rows (their levels change every 50) up to high levels.
    Coral stepped(kCoralIdx, 1, 0);
    // The reference starts as a copy of the same new coral, so differences can only come from how
    // the levels are applied.
    Coral reference = stepped;
    const int tier = refCoral().tier;
    for (int level = 2; level <= 1200; ++level)
    {
        // ASSERT ends the test at the first wrong level. Each level builds on the one before, so
        // later mismatches would only repeat the first.
        ASSERT_TRUE(CCoralBalanceManager::MakeCoralUpgrade(stepped, level));
        reference.IncreaseLevel(1);
        // The cost is updated before the vitality because a bonus level derives its value from the
        // new cost. The formula takes the previous level's stored cost as its input.
        reference.UpdateCost(
            GameFormula::CoralUpgradeCost(reference.GetUpgradeCost(), refCoral().initialCost, tier, level));
        if (level == reference.growth->nextBonusLevel)
        {
            std::string error;
            ASSERT_TRUE(CCoralBalanceManager::TakeBonus(reference, refCoral(), level, error));
            // The next mark is counted from the level just reached: a bonus at level 10 with a
            // term of 10 moves it to 20. The term comes from the balance row that applies at this
            // level, so it can change between rows.
            reference.growth->UpdateNextBonus(
                level +
                RefVitalityBalance::Find(BalanceTableUtil::OBJECT_TYPE::coral, tier, level)->bonus_term);
        }
        else
        {
            reference.UpdateLifeValue(GameFormula::CalculateVitalityEx(
                BalanceTableUtil::OBJECT_TYPE::coral, tier, level, reference.GetCurrentVitality()));
        }
        ASSERT_EQ(stepped.GetUpgradeCost(), reference.GetUpgradeCost()) << level;
        ASSERT_EQ(stepped.GetCurrentVitality(), reference.GetCurrentVitality()) << level;
        ASSERT_EQ(stepped.growth->nextBonusLevel, reference.growth->nextBonusLevel) << level;
    }
    EXPECT_EQ(stepped.bonusCount, reference.bonusCount);

    Stone stone;
    // Carried along by the formula alone and seeded from the new stone, so it never picks up a
    // value that the upgrade stored.
    BigInteger cost = stone.GetUpgradeCost();
    for (int level = 2; level <= 1200; ++level)
    {
        // Asked before the upgrade, since it is the price of the level about to be bought. It must
        // equal the cost the stone stores on reaching that level.
        const BigInteger price = CStoneBalanceManager::GetUpgradeCost(stone, 1);
        CStoneBalanceManager::MakeStoneUpgrade(stone, level);
        cost = GameFormula::StoneUpgradeCost(cost, level);
        ASSERT_EQ(stone.GetUpgradeCost(), cost) << level;
        ASSERT_EQ(price, cost) << level;
    }
}

// The powers lie on both sides of powers of two: 4095 has twelve one bits, 4096 has a single one
// and 131071 has seventeen. Power 0 needs no factor at all.
TEST(LevelStepMathTests, KeptSquaringsGiveBigIntegerPowBitForBit)
{
    for (int base : {10000, 10700, 10500, 12345})
    {
        // One table answers all powers of its base, so an earlier call must not disturb a later
        // one.
        const LevelStepMath::PowerTable table{BigInteger(base)};
        for (int power :
             {0, 1, 2, 3, 10, 1000, 1001, 3000, 4095, 4096, 4097, 65535, 65536, 100000, 131071, 199999})
            EXPECT_EQ(table.Pow(power), BigInteger::Pow(BigInteger(base), power)) << base << "^" << power;
    }
}

// Going from 37 to 38 costs what the record holds at 38, not what it held at 37.
TEST_F(LevelStepTests, ThePriceOfALevelIsTheCostTheStepStoresForIt)
{
    Coral coral = CoralAt(37);
    const BigInteger price = CCoralBalanceManager::GetUpgradeCost(coral, refCoral(), 1);
    CCoralBalanceManager::MakeCoralUpgrade(coral, 38);
    EXPECT_EQ(coral.GetUpgradeCost(), price);
    // A count of zero or below is priced at a default BigInteger.
    EXPECT_EQ(CCoralBalanceManager::GetUpgradeCost(coral, refCoral(), 0), BigInteger());
    EXPECT_EQ(CCoralBalanceManager::GetUpgradeCost(coral, refCoral(), -3), BigInteger());
}

TEST_F(LevelStepTests, ABonusLevelSetsTheValueToAShareOfTheCostAndMovesTheMarks)
{
    // Level 9 is the last level before the first mark, so the step to 10 consists of the bonus
    // level alone.
    Coral coral = CoralAt(9);
    ASSERT_EQ(coral.growth->nextBonusLevel, 10);
    const BigInteger before = coral.GetCurrentVitality();
    const BonusCellParam p = *CCoralBalanceManager::MakeCoralUpgrade(coral, 10);
    const RefVitalityBalance& row = *RefVitalityBalance::Find(BalanceTableUtil::OBJECT_TYPE::coral, 1, 10);
    const double ratio =
        GameFormula::GetBalancedRatio(10, row.bonus_term, row.log_base, row.frequency, row.min_c);
    // The coral has already been upgraded here, so this is the cost of level 10 and not that of
    // level 9.
    const BigInteger expected = BigInteger::MultiplyCeil(coral.GetUpgradeCost(), ratio);
    EXPECT_EQ(coral.GetCurrentVitality(), expected);
    EXPECT_EQ(p.oldLPT, before);
    EXPECT_EQ(p.currentLPT, expected);
    // The percentage is the new value relative to the old one, not the gain: a value that triples
    // gives 300. The rounding up happens before the multiplication by 100.
    EXPECT_EQ(p.bonus, BigInteger::DivideCeil(expected, before) * 100);
    EXPECT_EQ(coral.bonusCount, 1);
    EXPECT_EQ(coral.growth->takenBonusLevel, 10);
    EXPECT_EQ(coral.growth->nextBonusLevel, 10 + row.bonus_term);

    // Two bonus steps in one level-up sum their percentages.
    Coral twice = CoralAt(9);
    // Copied before either record moves. This one goes 9 to 10 to 20 in two steps while the other
    // goes 9 to 20 in one, and both pass the marks 10 and 20.
    Coral first = twice;
    const BigInteger r1 = CCoralBalanceManager::MakeCoralUpgrade(first, 10)->bonus;
    const BigInteger r2 = CCoralBalanceManager::MakeCoralUpgrade(first, 20)->bonus;
    EXPECT_EQ(CCoralBalanceManager::MakeCoralUpgrade(twice, 20)->bonus, r1 + r2);
    EXPECT_EQ(twice.bonusCount, 2);
}

TEST_F(LevelStepTests, AStepNeverPassesTheLevelCap)
{
    // The tables are replaced before the caps are read. With a cap of 60 the coral starts at 58,
    // asks for 110 and has to stop at 60.
    UseTables({{"Table/main/main_formula",
                ProgressionTest::FormulaWith({{"coral_maxLevel", 60}, {"stone_maxLevel", 60}})}});
    const int max = GameFormula::coral_maxLevel();
    Coral coral = CoralAt(max - 2);
    CCoralBalanceManager::MakeCoralUpgrade(coral, max + 50);
    EXPECT_EQ(coral.level, max);
    Coral exact = CoralAt(max);
    // A step cut short by the cap must leave the same growth as a step that asked for the cap
    // itself.
    ExpectSameGrowth(*coral.growth, *exact.growth, "capped");

    Stone stone;
    CStoneBalanceManager::MakeStoneUpgrade(stone, GameFormula::stone_maxLevel() + 7);
    EXPECT_EQ(stone.level, GameFormula::stone_maxLevel());
}

TEST_F(LevelStepTests, AFailingStepChangesNothingAndLogsItsLine)
{
    struct Case
    {
        const char* name;
        int from;
        int to;
        const char* logged;
    };
    // Broken data: a vitality of 0 before a bonus level. The levels before the bonus were computed on
    // the copy only.
    const Case cases[] = {
        {"coral, bonus at the first level", 9, 10, "[Fatal] bonus ratio == 0!!!"},
        {"coral, bonus in the middle", 5, 15, "= BonusVitality(upgrade cost "},
    };
    for (const Case& c : cases)
    {
        Coral coral = CoralAt(c.from);
        // The zero is written after the coral reached its start level, so building the record
        // succeeds and only the step under test fails.
        coral.UpdateLifeValue(BigInteger());
        const Coral before = coral;
        // Created anew for each case and after the record is prepared, so the count of one below
        // covers this step alone.
        lumar::testing::LogCapture log;
        EXPECT_FALSE(CCoralBalanceManager::MakeCoralUpgrade(coral, c.to)) << c.name;
        EXPECT_EQ(coral.level, before.level) << c.name;
        EXPECT_EQ(coral.bonusCount, before.bonusCount) << c.name;
        ExpectSameGrowth(*coral.growth, *before.growth, c.name);
        EXPECT_EQ(log.Count(lumar::LogLevel::Error, c.logged), 1) << c.name;
        // Besides the error itself, the log has to contain a run of 42 equals signs.
        EXPECT_TRUE(log.Contains(std::string(42, '='))) << c.name;
    }
    Stone stone;
    CStoneBalanceManager::MakeStoneUpgrade(stone, 5);
    stone.UpdateLifeValue(BigInteger());
    const Stone before = stone;
    lumar::testing::LogCapture log;
    EXPECT_FALSE(CStoneBalanceManager::MakeStoneUpgrade(stone, 25));
    EXPECT_EQ(stone.level, 5);
    ExpectSameGrowth(stone.growth, before.growth, "stone");
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, CStoneBalanceManager::kPrevVitalityError), 1);
}

TEST_F(LevelStepTests, AStoneBonusWhoseRatioIsNotPositiveReportsOneHundredPercent)
{
    // A single row gives a bonus term of 5, so the marks fall on levels 5 and 10. The stone is
    // created after the replacement and brought to level 4, just before the first mark.
    UseTables({{"Table/main/main_stone_vitality_balance",
                R"([{"tier": 0, "level": 1, "increase_rate": 1.5, "bonus_term": 5, "log_base": 10.0,
                     "frequency": 0.0, "min_c": -1.0, "upgrade_ratio": 1.07}])"}});
    Stone stone;
    CStoneBalanceManager::MakeStoneUpgrade(stone, 4);
    const BonusCellParam p = *CStoneBalanceManager::MakeStoneUpgrade(stone, 5);
    // The bonus is reported as 100 and the level still counts as taken, so the next mark moves
    // from 5 to 10.
    EXPECT_EQ(p.bonus, BigInteger(100));
    EXPECT_EQ(stone.growth.takenBonusLevel, 5);
    EXPECT_EQ(stone.growth.nextBonusLevel, 10);
}

} // namespace
} // namespace ExpansionMap
