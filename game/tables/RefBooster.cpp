/*
 * Turns booster rows into RefBooster objects and answers lookups over the booster table held by
 * CTableManager. FromJson fills a fresh object column by column, so defaults survive for absent
 * keys. The finders hand out pointers or a reference into the shared table, so their results must
 * not outlive it, and callers see its rows as const. A caller that needs different timings takes a
 * Copy first and changes that.
 */
#include "game/tables/RefBooster.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefBooster RefBooster::FromJson(const TableJson::Json& row)
{
    RefBooster r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "booster_type", r.booster_type);
    TableJson::Read(row, "currency_type", r.currency_type);
    TableJson::Read(row, "is_show", r.is_show);
    TableJson::Read(row, "cost", r.cost);
    TableJson::Read(row, "value", r.value);
    TableJson::Read(row, "duration", r.duration);
    TableJson::Read(row, "cooltime", r.cooltime);
    TableJson::Read(row, "icon_name", r.icon_name);
    TableJson::Read(row, "name_key", r.name_key);
    TableJson::Read(row, "desc_key", r.desc_key);
    TableJson::Read(row, "resource", r.resource);
    TableJson::Read(row, "duration_trial", r.duration_trial);
    TableJson::Read(row, "cooltime_trial", r.cooltime_trial);
    TableJson::Read(row, "env_effect_key", r.env_effect_key);
    TableJson::Read(row, "weather_type", r.weather_type);
    TableJson::Read(row, "attribution_event", r.attribution_event);
    TableJson::Read(row, "_secret", r._secret);
    return r;
}

const RefBooster* RefBooster::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().boosters,
                              [idx](const RefBooster& b) { return b.idx == idx; });
}

const RefBooster* RefBooster::Find(BOOSTER_TYPE type)
{
    return TableLookup::First(CTableManager::Tables().boosters,
                              [type](const RefBooster& b) { return b.booster_type == type; });
}

const std::vector<RefBooster>& RefBooster::FindAll()
{
    return CTableManager::Tables().boosters;
}

std::vector<const RefBooster*> RefBooster::FindShowList()
{
    return TableLookup::All(CTableManager::Tables().boosters, [](const RefBooster& b) { return b.is_show; });
}

// Copies the whole row first and then resets four columns, so a column added to the class later is
// carried into copies unless it is also reset here. The result is independent of the table, which
// makes SetAnotherValue harmless to other readers.
RefBooster RefBooster::Copy(const RefBooster& refBooster)
{
    RefBooster copy = refBooster;
    copy.env_effect_key.clear();
    copy.weather_type = WEATHER_TYPE{};
    copy.attribution_event.clear();
    copy._secret.clear();
    return copy;
}

} // namespace ExpansionMap
