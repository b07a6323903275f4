#pragma once

#include <array>
#include <climits>
#include <cstddef>

#include "game/base/BigInteger.h"
#include "game/tables/BalanceTableUtil.h"

namespace ExpansionMap
{

class RefVitalityBalance;

// The arithmetic of the level steps over many consecutive levels, bit for bit the result of
// GameFormula's per-level formulas but without repeating the work those formulas redo at every level.
// Internal to the level steps; each object belongs to one step on one thread.
namespace LevelStepMath
{

// base^power by binary exponentiation with the squarings kept: every power is bit for bit
// BigInteger::Pow(base, power), but after the first the squarings are not computed again.
class PowerTable
{
public:
    explicit PowerTable(const BigInteger& base) { squares[0] = base; }
    BigInteger Pow(int power);

private:
    std::array<BigInteger, 32> squares{}; // base^(2^k), known for k below count (a power is below 2^31)
    std::size_t count = 1;
};

// The balance row of non-decreasing levels of one object type and tier: the row of a level changes only
// at the level of one of the type's rows, so the table is searched once per such level and not once
// per level. Each answer is RefVitalityBalance::Find's.
class BalanceRowCursor
{
public:
    BalanceRowCursor(BalanceTableUtil::OBJECT_TYPE rowType, int rowTier) : type(rowType), tier(rowTier) {}
    const RefVitalityBalance* At(int level);

private:
    BalanceTableUtil::OBJECT_TYPE type;
    int tier;
    const RefVitalityBalance* row = nullptr;
    int from = INT_MAX; // the row holds for levels from..(until - 1)
    int until = INT_MIN;
    bool scanned = false; // whether `until` is the next row level or only from + 1
};

// The power table of an integer base, kept per thread for the life of the thread (a table depends on
// its base only).
PowerTable& PowersOf(int base);

// GameFormula::CalculateUpgradeCost bit for bit, with the powers from the thread's kept tables:
// prevCost + ceil(startCost x rate^level / 10000^level), the rate held to four decimals.
BigInteger UpgradeCost(float costRate, const BigInteger& startCost, const BigInteger& prevCost, int level);

} // namespace LevelStepMath
} // namespace ExpansionMap
