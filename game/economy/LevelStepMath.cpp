#include "game/economy/LevelStepMath.h"

#include <deque>
#include <stdexcept>
#include <utility>

#include "game/economy/GameFormula.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefVitalityBalance.h"

namespace ExpansionMap::LevelStepMath
{

BigInteger PowerTable::Pow(int power)
{
    if (power < 0)
        throw std::out_of_range("power: Currently negative exponents are not supported");
    // The same products in the same order as BigInteger::Pow.
    BigInteger result(1);
    std::size_t k = 0;
    while (power != 0)
    {
        if ((power & 1) != 0)
            result = result * squares[k];
        power >>= 1;
        if (power != 0)
        {
            ++k;
            if (k == count)
            {
                squares[k] = squares[k - 1] * squares[k - 1];
                ++count;
            }
        }
    }
    return result;
}

const RefVitalityBalance* BalanceRowCursor::At(int level)
{
    if (level >= from && level < until)
        return row;
    if (!scanned && level > from && from != INT_MAX)
    {
        // A second level: no row of the type lies in (from, until), so every level up to there has
        // the answer of `from`. Searched only now, so that a one-level step does one lookup.
        until = INT_MAX;
        const auto& byObject = CTableManager::Tables().vitalityBalanceByObject;
        auto it = byObject.find(type);
        if (it != byObject.end())
        {
            for (const RefVitalityBalance& candidate : it->second)
            {
                if (tier > 0 && candidate.tier != tier)
                    continue;
                if (candidate.level > from && candidate.level < until)
                    until = candidate.level;
            }
        }
        scanned = true;
        if (level < until)
            return row;
    }
    row = RefVitalityBalance::Find(type, tier, level);
    from = level;
    until = level + 1;
    scanned = false;
    return row;
}

PowerTable& PowersOf(int base)
{
    // A deque keeps the tables in place while new bases are added.
    thread_local std::deque<std::pair<int, PowerTable>> tables;
    for (auto& [kept, table] : tables)
    {
        if (kept == base)
            return table;
    }
    return tables.emplace_back(base, PowerTable(BigInteger(base))).second;
}

BigInteger UpgradeCost(float costRate, const BigInteger& startCost, const BigInteger& prevCost, int level)
{
    const int r = GameFormula::RoundedRate(costRate);
    const BigInteger numerator = startCost * PowersOf(r).Pow(level);
    const BigInteger denominator = PowersOf(10000).Pow(level);
    return prevCost + BigInteger::DivideCeil(numerator, denominator);
}

} // namespace ExpansionMap::LevelStepMath
