#include "game/economy/LevelStepMath.h"

#include <bit>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "game/economy/GameFormula.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefVitalityBalance.h"

namespace ExpansionMap::LevelStepMath
{

PowerTable::PowerTable(const BigInteger& base)
{
    squares[0] = base;
    for (std::size_t k = 1; k < squares.size(); ++k)
        squares[k] = squares[k - 1] * squares[k - 1];
    kept.reserve(kKeptPowers);
    kept.emplace_back(1);
    for (unsigned p = 1; p < static_cast<unsigned>(kKeptPowers); ++p)
    {
        // The highest bit's squaring comes last, after the product of the bits below it.
        const int top = std::bit_width(p) - 1;
        kept.push_back(kept[p - (1u << top)] * squares[static_cast<std::size_t>(top)]);
    }
}

BigInteger PowerTable::Pow(int power) const
{
    if (power < 0)
        throw std::out_of_range("power: Currently negative exponents are not supported");
    // The same products in the same order as BigInteger::Pow: the low bits' product, then the squarings
    // of the higher bits that are set.
    BigInteger result = kept[static_cast<std::size_t>(power & (kKeptPowers - 1))];
    for (std::size_t k = kKeptBits; (power >> k) != 0; ++k)
    {
        if (((power >> k) & 1) != 0)
            result = result * squares[k];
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

const PowerTable& PowersOf(int base)
{
    // Each thread finds the tables it has used without the lock.
    thread_local std::vector<std::pair<int, const PowerTable*>> used;
    for (const auto& [kept, table] : used)
    {
        if (kept == base)
            return *table;
    }
    // A deque keeps the tables in place while new bases are added.
    static std::mutex lock;
    static std::deque<std::pair<int, PowerTable>> tables;
    const PowerTable* table = nullptr;
    {
        std::lock_guard guard(lock);
        for (const auto& [kept, made] : tables)
        {
            if (kept == base)
                table = &made;
        }
        if (table == nullptr)
            table = &tables.emplace_back(base, PowerTable(BigInteger(base))).second;
    }
    used.emplace_back(base, table);
    return *table;
}

BigInteger UpgradeCost(float costRate, const BigInteger& startCost, const BigInteger& prevCost, int level)
{
    const int r = GameFormula::RoundedRate(costRate);
    const BigInteger numerator = startCost * PowersOf(r).Pow(level);
    const BigInteger denominator = PowersOf(10000).Pow(level);
    return prevCost + BigInteger::DivideCeil(numerator, denominator);
}

} // namespace ExpansionMap::LevelStepMath
