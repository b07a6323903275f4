#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <vector>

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

// base^power by binary exponentiation from kept products: every power is bit for bit
// BigInteger::Pow(base, power). The exponentiation multiplies by the squarings base^(2^k) from the lowest
// bit up, so its product over the low bits of a power is the power of those bits alone; the table keeps
// the squarings and the powers below kKeptPowers, and a higher power multiplies a kept one by the
// squarings of its higher bits. Made whole at construction and read-only after, so threads share it.
class PowerTable
{
public:
    static constexpr int kKeptBits = 12;
    static constexpr int kKeptPowers = 1 << kKeptBits;

    explicit PowerTable(const BigInteger& base);
    BigInteger Pow(int power) const;

private:
    std::array<BigInteger, 31> squares{}; // base^(2^k) (a power is below 2^31)
    std::vector<BigInteger> kept;         // base^p for p below kKeptPowers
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

// The power table of an integer base, made at its first use and kept for the life of the process (a
// table depends on its base only); any thread.
const PowerTable& PowersOf(int base);

// GameFormula::CalculateUpgradeCost bit for bit, with the powers from the thread's kept tables:
// prevCost + ceil(startCost x rate^level / 10000^level), the rate held to four decimals.
BigInteger UpgradeCost(float costRate, const BigInteger& startCost, const BigInteger& prevCost, int level);

} // namespace LevelStepMath
} // namespace ExpansionMap
