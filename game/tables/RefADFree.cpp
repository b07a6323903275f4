/*
 * Turns rows of the ad_free table into RefADFree objects and searches the loaded table by idx or
 * by reward type. Both searches read the table set held by CTableManager, so they depend on that
 * table being loaded first.
 */
#include "game/tables/RefADFree.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefADFree RefADFree::FromJson(const TableJson::Json& row)
{
    // Fields start from their in-class defaults, so a column missing from the row leaves a usable
    // value.
    RefADFree r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "cooltime", r.cooltime);
    TableJson::Read(row, "reward_type", r.reward_type);
    TableJson::Read(row, "reward_value", r.reward_value);
    TableJson::Read(row, "icon_name", r.icon_name);
    TableJson::Read(row, "name_key", r.name_key);
    TableJson::Read(row, "desc_key", r.desc_key);
    TableJson::Read(row, "attribution_event", r.attribution_event);
    TableJson::Read(row, "_secret", r._secret);
    return r;
}

const RefADFree* RefADFree::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().ad_free,
                              [idx](const RefADFree& a) { return a.idx == idx; });
}

// Several offers may share a reward type; the earliest in table order wins.
const RefADFree* RefADFree::Find(REWARD_TYPE rewardType)
{
    return TableLookup::First(CTableManager::Tables().ad_free,
                              [rewardType](const RefADFree& a) { return a.reward_type == rewardType; });
}

} // namespace ExpansionMap
