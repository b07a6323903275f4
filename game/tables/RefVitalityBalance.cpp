/*
 * Reads vitality rows and answers which row applies at a level, per object type and optionally per
 * tier. CTableManager builds an index from the loaded rows; Find uses it while it still matches
 * them and otherwise walks the rows with ScanRows. Both ways must pick the same row, so a change
 * to the selection rule in ScanRows has to be made in MakeSteps and At as well.
 */
#include "game/tables/RefVitalityBalance.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"
#include "game/tables/VitalityBalanceIndex.h"

namespace ExpansionMap
{

RefVitalityBalance RefVitalityBalance::FromJson(const TableJson::Json& row)
{
    RefVitalityBalance r;
    TableJson::Read(row, "tier", r.tier);
    TableJson::Read(row, "level", r.level);
    TableJson::Read(row, "increase_rate", r.increase_rate);
    TableJson::Read(row, "bonus_term", r.bonus_term);
    TableJson::Read(row, "log_base", r.log_base);
    TableJson::Read(row, "frequency", r.frequency);
    TableJson::Read(row, "min_c", r.min_c);
    TableJson::Read(row, "upgrade_ratio", r.upgrade_ratio);
    return r;
}

namespace
{
using Index = CTableManager::VitalityBalanceIndex;

const RefVitalityBalance* ScanRows(const std::vector<RefVitalityBalance>& rows, int tier, int level)
{
    // The fallback for a level below all kept rows: the first in table order, which need not have
    // the lowest level.
    const RefVitalityBalance* firstKept = nullptr;
    const RefVitalityBalance* best = nullptr;
    for (const RefVitalityBalance& row : rows)
    {
        if (tier > 0 && row.tier != tier)
            continue;
        if (!firstKept)
            firstKept = &row;
        // There is no early exit, because rows need not be sorted by level and a later match
        // replaces an earlier one. Levels 1, 10, 5 asked for 12 give the row of level 5.
        if (row.level <= level)
            best = &row;
    }
    return best ? best : firstKept;
}

// Rows given in table order.
Index::Steps MakeSteps(const std::vector<const RefVitalityBalance*>& rows)
{
    Index::Steps steps;
    if (rows.empty())
        return steps;
    steps.first = rows.front();
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return rows[a]->level < rows[b]->level; });
    size_t latest = 0;
    for (size_t k = 0; k < order.size(); ++k)
    {
        // The running maximum of table positions reproduces the scan's answer. Levels 1, 10, 5
        // sort to positions 0, 2, 1, so latest becomes 0, 2, 2 and level 10 also maps to the row
        // of level 5.
        latest = std::max(latest, order[k]);
        const int32_t level = rows[order[k]]->level;
        // Rows of equal level share one step, which keeps levels strictly rising and as long as
        // last.
        if (!steps.levels.empty() && steps.levels.back() == level)
            steps.last.back() = rows[latest];
        else
        {
            steps.levels.push_back(level);
            steps.last.push_back(rows[latest]);
        }
    }
    return steps;
}
} // namespace

const RefVitalityBalance* Index::Steps::At(int level) const
{
    // With levels 1, 5, 10, level 7 stops at 10 and takes last[1], the step before it. At begin no
    // step is reached, and returning first avoids an index of -1.
    const auto above = std::upper_bound(levels.begin(), levels.end(), level);
    return above == levels.begin() ? first : last[static_cast<size_t>(above - levels.begin()) - 1];
}

void CTableManager::BuildVitalityBalanceIndex()
{
    auto index = std::make_unique<VitalityBalanceIndex>();
    for (const auto& [type, rows] : vitalityBalanceByObject)
    {
        VitalityBalanceIndex::OfType& entry = index->types[type];
        // Address and size let Find notice a replaced or resized row vector. A level or tier
        // edited in place changes neither, so the index has to be built again after such an edit.
        entry.data = rows.data();
        entry.size = rows.size();
        std::vector<const RefVitalityBalance*> all;
        std::map<int32_t, std::vector<const RefVitalityBalance*>> byTier;
        for (const RefVitalityBalance& row : rows)
        {
            all.push_back(&row);
            byTier[row.tier].push_back(&row);
        }
        entry.all = MakeSteps(all);
        for (const auto& [tier, tierRows] : byTier)
            entry.byTier.emplace(tier, MakeSteps(tierRows));
    }
    // Stored once complete, replacing any earlier index.
    vitalityIndex = std::move(index);
}

const RefVitalityBalance* RefVitalityBalance::Find(BalanceTableUtil::OBJECT_TYPE type, int tier, int level)
{
    const CTableManager& tables = CTableManager::Tables();
    auto it = tables.vitalityBalanceByObject.find(type);
    if (it == tables.vitalityBalanceByObject.end())
        return nullptr;
    if (const Index* index = tables.vitalityIndex.get())
    {
        auto entry = index->types.find(type);
        if (entry != index->types.end() && entry->second.data == it->second.data() &&
            entry->second.size == it->second.size())
        {
            if (tier <= 0)
                return entry->second.all.At(level);
            auto steps = entry->second.byTier.find(tier);
            // A tier without rows gives nullptr, as ScanRows does when it keeps none.
            return steps == entry->second.byTier.end() ? nullptr : steps->second.At(level);
        }
    }
    return ScanRows(it->second, tier, level);
}

const RefVitalityBalance* RefVitalityBalance::FindByLevel(BalanceTableUtil::OBJECT_TYPE type, int level)
{
    return Find(type, 0, level);
}

const RefVitalityBalance* RefVitalityBalance::FindByScan(BalanceTableUtil::OBJECT_TYPE type, int tier,
                                                         int level)
{
    const auto& byObject = CTableManager::Tables().vitalityBalanceByObject;
    auto it = byObject.find(type);
    return it == byObject.end() ? nullptr : ScanRows(it->second, tier, level);
}

} // namespace ExpansionMap
