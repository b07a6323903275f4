#include "game/tables/RefVitalityBalance.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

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
const RefVitalityBalance* FindIn(BalanceTableUtil::OBJECT_TYPE type, int tier, int level)
{
    const auto& byObject = CTableManager::Tables().vitalityBalanceByObject;
    auto it = byObject.find(type);
    if (it == byObject.end())
        return nullptr;
    const RefVitalityBalance* firstKept = nullptr;
    const RefVitalityBalance* best = nullptr;
    for (const RefVitalityBalance& row : it->second)
    {
        if (tier > 0 && row.tier != tier)
            continue;
        if (!firstKept)
            firstKept = &row;
        if (row.level <= level)
            best = &row;
    }
    return best ? best : firstKept;
}
} // namespace

const RefVitalityBalance* RefVitalityBalance::Find(BalanceTableUtil::OBJECT_TYPE type, int tier, int level)
{
    return FindIn(type, tier, level);
}

const RefVitalityBalance* RefVitalityBalance::FindByLevel(BalanceTableUtil::OBJECT_TYPE type, int level)
{
    return FindIn(type, 0, level);
}

} // namespace ExpansionMap
