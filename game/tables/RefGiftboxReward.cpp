/*
 * Fills gift box reward rows from JSON and serves them singly by idx or as the whole table. No
 * draw is made here; chance is only loaded for callers to use.
 */
#include "game/tables/RefGiftboxReward.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefGiftboxReward RefGiftboxReward::FromJson(const TableJson::Json& row)
{
    RefGiftboxReward r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "type", r.type);
    TableJson::Read(row, "sub_type", r.sub_type);
    TableJson::Read(row, "amount", r.amount);
    TableJson::Read(row, "chance", r.chance);
    TableJson::Read(row, "icon_name", r.icon_name);
    TableJson::Read(row, "key_desc", r.key_desc);
    TableJson::Read(row, "attribution_event", r.attribution_event);
    TableJson::Read(row, "_secret", r._secret);
    return r;
}

// Gives nullptr for an unknown idx; among rows sharing an idx, the first one wins.
const RefGiftboxReward* RefGiftboxReward::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().giftbox_rewards,
                              [idx](const RefGiftboxReward& r) { return r.idx == idx; });
}

// Hands out the manager's own vector by reference, so the result is valid only while that table
// stays loaded and unchanged.
const std::vector<RefGiftboxReward>& RefGiftboxReward::FindAll()
{
    return CTableManager::Tables().giftbox_rewards;
}

} // namespace ExpansionMap
