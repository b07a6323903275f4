// The formulas over a small formula table and vitality-balance table, and the growth records.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/economy/CStoneBalanceManager.h"
#include "game/economy/Coral.h"
#include "game/economy/GameFormula.h"
#include "game/economy/Stone.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefBuilding.h"

namespace ExpansionMap
{
namespace
{
// Some values are picked for edge cases: 2.9 and 15.7 show truncation, a gradeTerm of 0 would be a
// zero divisor, and there is no coral_costRate row, so that constant must read as zero.
const char* kFormula = R"([
    {"idx": 1, "key": "balance_version", "value": 3},
    {"idx": 2, "key": "stone_startLPT", "value": 2.9},
    {"idx": 3, "key": "stone_startCost", "value": 15.7},
    {"idx": 4, "key": "stone_maxLevel", "value": 100},
    {"idx": 5, "key": "coral_maxLevel", "value": 50},
    {"idx": 6, "key": "fish_costRate1", "value": 1.8, "diff": 0},
    {"idx": 7, "key": "fish_costRate2", "value": 1.5, "diff": 5},
    {"idx": 8, "key": "fish_costRate3", "value": 1.2, "diff": 10},
    {"idx": 20, "key": "fish_costRate4", "value": 1.1, "diff": 20},
    {"idx": 21, "key": "fish_costRate5", "value": 1.1, "diff": 30},
    {"idx": 22, "key": "fish_costRate6", "value": 1.1, "diff": 40},
    {"idx": 23, "key": "fish_costRate7", "value": 1.1, "diff": 50},
    {"idx": 24, "key": "fish_costRate8", "value": 1.1, "diff": 60},
    {"idx": 25, "key": "fish_costRate9", "value": 1.1, "diff": 70},
    {"idx": 26, "key": "fish_costRate10", "value": 1.1, "diff": 80},
    {"idx": 27, "key": "fish_costRate11", "value": 1.05, "diff": 90},
    {"idx": 9, "key": "startCost", "value": 60},
    {"idx": 10, "key": "fish_multiplier", "value": 1.0},
    {"idx": 11, "key": "candyRate1", "value": 0.5},
    {"idx": 12, "key": "candyRate2", "value": 2.0},
    {"idx": 13, "key": "gradeTerm", "value": 0}
])";
// Level 2 and levels above 3 have no row of their own. They take the nearest row below, so level 2
// uses rate 1.5 and level 4 uses 2.0.
const char* kStoneBalance = R"([
    {"tier": 0, "level": 1, "increase_rate": 1.5, "bonus_term": 10, "upgrade_ratio": 1.07},
    {"tier": 0, "level": 3, "increase_rate": 2.0, "bonus_term": 10, "upgrade_ratio": 1.1}
])";
const char* kCoral = R"([{"idx": 101, "tier": 1, "init_cost_value": 50, "init_cost_length": 2,
                         "init_vitality_value": 3, "init_vitality_length": 1, "visible": 1}])";
const char* kCoralBalance =
    R"([{"tier": 1, "level": 1, "increase_rate": 1.1, "bonus_term": 25, "upgrade_ratio": 1.07}])";

// Gives every test freshly loaded tables and constants, so the expected numbers can be worked out
// from the JSON above.
class GameFormulaTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::map<std::string, std::string> files{{"Table/main/main_formula", kFormula},
                                                 {"Table/main/main_stone_vitality_balance", kStoneBalance},
                                                 {"Table/main/main_coral", kCoral},
                                                 {"Table/main/main_coral_vitality_balance", kCoralBalance}};
        tables = std::make_unique<CTableManager>();
        // The loader holds its own copy of the file map, which is local to SetUp and gone when the
        // test body runs.
        tables->SetTextLoader(
            [files](const std::string& path) -> std::optional<std::string>
            {
                auto it = files.find(path);
                if (it == files.end())
                    return std::nullopt;
                return it->second;
            });
        tables->MakeCurrent();
        tables->Initialize(MAP_CODE::main);
        // Reads the constants from the formula table, so it has to follow the manager's
        // Initialize.
        GameFormula::Initialize();
    }
    std::unique_ptr<CTableManager> tables;
};

TEST_F(GameFormulaTests, ConstantsAreReadWithIntegersTruncatedAndMissingKeysZero)
{
    EXPECT_EQ(GameFormula::balance_version(), 3);
    EXPECT_EQ(GameFormula::stone_startLPT(), 2);
    EXPECT_FLOAT_EQ(GameFormula::stone_startCost(), 15.7f);
    EXPECT_EQ(GameFormula::coral_costRate(), 0.0f);
    // Fatal on mismatch, because index 10 is read below. Thresholds and rates share an index:
    // entry 1 is the row with rate 1.5 and diff 5.
    ASSERT_EQ(GameFormula::fish_cost_rate_list().size(), 11u);
    EXPECT_EQ(GameFormula::fish_count_list()[1], 5);
    EXPECT_FLOAT_EQ(GameFormula::fish_cost_rate_list()[10], 1.05f);
}

TEST_F(GameFormulaTests, UpgradeCostAddsTheCeilingOfStartTimesRateToTheN)
{
    // The exact 107 depends on the rate being rounded first. 1.07f is slightly above 1.07, so the
    // raw product would be just over 107 and its ceiling 108.
    EXPECT_EQ(GameFormula::CalculateUpgradeCost(1.07f, BigInteger(100), BigInteger(), 1), BigInteger(107));
    // 100 x 1.07^2 = 114.49, rounded up to 115; the next check adds the same 115 to a previous
    // cost of 1000.
    EXPECT_EQ(GameFormula::CalculateUpgradeCost(1.07f, BigInteger(100), BigInteger(), 2), BigInteger(115));
    EXPECT_EQ(GameFormula::CalculateUpgradeCost(1.07f, BigInteger(100), BigInteger(1000), 2),
              BigInteger(1115));
}

TEST_F(GameFormulaTests, RateIsRoundedHalfToEvenAfterTheFloatProduct)
{
    struct Case
    {
        float rate;
        int held;
    };
    const Case cases[] = {{1.23455f, 12346}, {1.23445f, 12344}, {1.00005f, 10000}, {1.07f, 10700}};
    for (const Case& c : cases)
        EXPECT_EQ(GameFormula::RoundedRate(c.rate), c.held) << c.rate;
}

TEST_F(GameFormulaTests, StoneCostOfTheFirstLevelIgnoresThePreviousCost)
{
    // Levels 0 and 1 both give the start cost 15.7 rounded up to 16. The huge previous cost would
    // show in the result if it were added.
    for (int level : {0, 1})
        EXPECT_EQ(GameFormula::StoneUpgradeCost(BigInteger(999999), level), BigInteger(16)) << level;
    // level 2 uses the balance row of level 1 (ratio 1.07) and the integer start cost 15
    EXPECT_EQ(GameFormula::StoneUpgradeCost(BigInteger(16), 2), BigInteger(16 + 18));
}

TEST_F(GameFormulaTests, FishRateComesFromTheLastThresholdAtOrBelowTheCount)
{
    struct Case
    {
        int count;
        float rate;
    };
    // Covers a count below the first threshold, both sides of the steps at 5 and 10, and a count
    // far past the last threshold of 90, which keeps the last rate.
    const Case cases[] = {{-3, 1.8f}, {0, 1.8f}, {4, 1.8f}, {5, 1.5f}, {9, 1.5f}, {10, 1.2f}, {500, 1.05f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GameFormula::FindFishCostRate(c.count), c.rate) << c.count;
    EXPECT_EQ(GameFormula::FishPurchaseCost(0), BigInteger(60));
    // 60 x 1.8^1 = 108 exactly; the count is the exponent, so a count of 0 leaves the bare start
    // cost of 60.
    EXPECT_EQ(GameFormula::FishPurchaseCost(1), BigInteger(108));
    EXPECT_EQ(GameFormula::FishPurchaseCost(2), BigInteger(195)); // 60 x 1.8^2 = 194.4, up
}

// A term of 0 would divide by zero, so the calculation uses 1 in its place and the exponent
// becomes 2 / 1 = 2. The base is half of 195, 97.5, truncated to 97. The getter must still report
// the 0 from the table.
TEST_F(GameFormulaTests, CandyTreatsANonPositiveGradeTermAsOneWithoutChangingIt)
{
    // cost(2) = 195; base = 97; 97 + 97 x 2^2
    EXPECT_EQ(GameFormula::GetFishCandy(2), BigInteger(97 + 388));
    EXPECT_EQ(GameFormula::gradeTerm(), 0.0f);
}

TEST_F(GameFormulaTests, BalancedRatio)
{
    // A second argument of 0 gives exactly 1, whatever the others are.
    EXPECT_EQ(GameFormula::GetBalancedRatio(7, 0, 10.0, 0.3, 0.25f), 1.0);
    // With a first argument of 0 the result is just the last argument, 0.25; this fits a logarithm
    // term of log10(cos 0) = 0.
    EXPECT_DOUBLE_EQ(GameFormula::GetBalancedRatio(0, 5, 10.0, 0.3, 0.25f), 0.25);
    EXPECT_NEAR(GameFormula::GetBalancedRatio(10, 5, 10.0, 0.5, 0.0f), std::log10(std::fabs(std::cos(1.0))),
                1e-12);
}

TEST_F(GameFormulaTests, VitalityStepMultipliesAndRoundsUp)
{
    EXPECT_EQ(GameFormula::CalculateVitalityEx(BalanceTableUtil::OBJECT_TYPE::stone, 0, 1, BigInteger(3)),
              BigInteger(5)); // 4.5 up
    // Level 4 has no row, so the level 3 rate applies: 3 x 2.0 = 6, with nothing to round.
    EXPECT_EQ(GameFormula::CalculateVitalityEx(BalanceTableUtil::OBJECT_TYPE::stone, 0, 4, BigInteger(3)),
              BigInteger(6));
}

TEST_F(GameFormulaTests, BuildingCostAppliesOneStepPerLevel)
{
    RefBuilding building;
    building.cost = 100;
    building.cost_rate = 1.07f;
    // Zero steps return the cost passed in, without adding any building cost.
    EXPECT_EQ(GameFormula::GetBuildingUpgradeCost(BigInteger(5), building, 1, 0), BigInteger(5));
    // levels 3 and 4: 100 x 1.07^3 = 122.5 -> 123; 100 x 1.07^4 = 131.08 -> 132
    EXPECT_EQ(GameFormula::GetBuildingUpgradeCost(BigInteger(0), building, 1, 2), BigInteger(123 + 132));
}

TEST_F(GameFormulaTests, CurrencyIcons)
{
    EXPECT_EQ(GameFormula::GetSrptieName_CurrentcyType(SHOP_PURCHASE_CURRENCY::GEM), "UI_Re_Icon@Gem");
    EXPECT_EQ(GameFormula::GetSrptieName_CurrentcyType(SHOP_PURCHASE_CURRENCY::PEARL), "IC_Pearl_C");
    EXPECT_EQ(GameFormula::GetSrptieName_CurrentcyType(SHOP_PURCHASE_CURRENCY::AD), "Icon_Icon@GiftNoti");
    EXPECT_EQ(GameFormula::GetSrptieName_CurrentcyType(SHOP_PURCHASE_CURRENCY::CASH), "");
}

// The integer fields take the truncated constants: 2.9 becomes 2 and 15.7 becomes 15, unlike the
// 16 that StoneUpgradeCost gives for level 1. The next bonus level equals the bonus_term of 10 in
// the first balance row.
TEST_F(GameFormulaTests, NewStoneStartsFromTheFormulaTable)
{
    Stone stone;
    EXPECT_EQ(stone.level, 1);
    EXPECT_EQ(stone.growth.vitality, BigInteger(2));
    EXPECT_EQ(stone.growth.upgradeCost, BigInteger(15));
    EXPECT_EQ(stone.growth.nextBonusLevel, 10);
    EXPECT_EQ(stone.growth.takenBonusLevel, 0);
}

// An increase past the cap is cut to it, not refused: 1 + 500 stops at stone_maxLevel 100, and 45
// + 10 stops at coral_maxLevel 50.
TEST_F(GameFormulaTests, LevelsStopAtTheirCapExactly)
{
    Stone stone;
    stone.IncreaseLevel(500);
    EXPECT_EQ(stone.level, 100);
    Coral coral(101, 45, 0);
    coral.IncreaseLevel(10);
    EXPECT_EQ(coral.level, 50);
}

// Progress is the share of the way from the taken bonus level to the next one: at level 25 between
// 20 and 30 it is 5 / 10 = 0.5. ForceUpdateBonusLevel takes the next level first, then the taken
// one.
TEST_F(GameFormulaTests, BonusProgressIsZeroAtATakenStepAndWhenTheStepsCoincide)
{
    Stone stone;
    stone.level = 20;
    stone.growth.ForceUpdateBonusLevel(30, 20);
    EXPECT_EQ(stone.GetProgressToBonusLevel(), 0.0f);
    stone.level = 25;
    EXPECT_FLOAT_EQ(stone.GetProgressToBonusLevel(), 0.5f);
    // Equal steps leave a span of 0 to divide by, and a next step below the taken one a negative
    // span; both must give 0.
    stone.growth.ForceUpdateBonusLevel(20, 20);
    EXPECT_EQ(stone.GetProgressToBonusLevel(), 0.0f);
    stone.growth.ForceUpdateBonusLevel(10, 20);
    EXPECT_EQ(stone.GetProgressToBonusLevel(), 0.0f);
}

// Growth can be filled in two ways, by the constructor with a row index and level, or by
// Initialize on a record whose growth is absent. Both must read the same row.
TEST_F(GameFormulaTests, CoralGrowthComesFromItsRow)
{
    Coral coral(101, 1, 0);
    ASSERT_TRUE(coral.growth.has_value());
    EXPECT_EQ(coral.growth->vitality, BigInteger(3));
    EXPECT_EQ(coral.growth->upgradeCost, BigInteger(50));
    EXPECT_EQ(coral.growth->nextBonusLevel, 25);
    Coral read;
    read.idx = 101;
    read.level = 1;
    read.growth.reset();
    read.Initialize();
    ASSERT_TRUE(read.growth.has_value());
    EXPECT_EQ(read.growth->upgradeCost, BigInteger(50));
}

// One call to level 4 must end with the same vitality and cost as three calls for levels 2, 3 and
// 4, so rounding has to happen at each level and not once at the end.
TEST_F(GameFormulaTests, StoneLevelStepIsAPureFunctionOfItsRecord)
{
    Stone stepped;
    CStoneBalanceManager::MakeStoneUpgrade(stepped, 4);
    EXPECT_EQ(stepped.level, 4);
    // vitality: 2 -> 3 (L2, rate 1.5) -> 6 (L3, 2.0) -> 12 (L4, 2.0)
    EXPECT_EQ(stepped.GetCurrentVitality(), BigInteger(12));
    Stone byOnes;
    // The argument is the level to reach, not a number of steps; a new stone is at level 1, so the
    // first target is 2.
    for (int level = 2; level <= 4; ++level)
        CStoneBalanceManager::MakeStoneUpgrade(byOnes, level);
    EXPECT_EQ(byOnes.GetCurrentVitality(), stepped.GetCurrentVitality());
    EXPECT_EQ(byOnes.GetUpgradeCost(), stepped.GetUpgradeCost());
    Stone unchanged;
    // A step count of 0 must leave the starting vitality of 2 as it is.
    CStoneBalanceManager::CalculateByLevelup(unchanged, 1, 0);
    EXPECT_EQ(unchanged.GetCurrentVitality(), BigInteger(2));
}

} // namespace
} // namespace ExpansionMap
