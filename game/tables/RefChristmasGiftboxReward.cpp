/*
 * Reads gift box slots and finds them by idx, by fish or by position. Each lookup works on the one
 * table held by CTableManager and returns pointers or a reference into it, so nothing is copied
 * and the results depend on that table staying loaded.
 */
#include "game/tables/RefChristmasGiftboxReward.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefChristmasGiftboxReward RefChristmasGiftboxReward::FromJson(const TableJson::Json& row)
{
    RefChristmasGiftboxReward r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "reward_type", r.reward_type);
    TableJson::Read(row, "fish_id", r.fish_id);
    TableJson::Read(row, "last_slot", r.last_slot);
    TableJson::Read(row, "open_level", r.open_level);
    TableJson::Read(row, "open_count", r.open_count);
    return r;
}

const RefChristmasGiftboxReward* RefChristmasGiftboxReward::FindDefault()
{
    return TableLookup::FrontOrNull(CTableManager::Tables().christmasGiftboxRewards);
}

const RefChristmasGiftboxReward* RefChristmasGiftboxReward::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().christmasGiftboxRewards,
                              [idx](const RefChristmasGiftboxReward& r) { return r.idx == idx; });
}

const RefChristmasGiftboxReward* RefChristmasGiftboxReward::FindByFishId(int fishId)
{
    // Several slots may name the same fish; the earliest in table order is returned. Since fish_id
    // defaults to 0, searching for 0 can match a row that has no fish_id key.
    return TableLookup::First(CTableManager::Tables().christmasGiftboxRewards,
                              [fishId](const RefChristmasGiftboxReward& r) { return r.fish_id == fishId; });
}

const std::vector<RefChristmasGiftboxReward>& RefChristmasGiftboxReward::FindAll()
{
    return CTableManager::Tables().christmasGiftboxRewards;
}

} // namespace ExpansionMap
