/*
 * Loads the conditions that unlock fish and gathers them by fish or by a caller's test. One fish
 * can have several condition rows, tied together by unlock_fish_id. Both searches return new lists
 * of pointers to rows that stay owned by the table, in table order, and an empty list when nothing
 * fits.
 */
#include "game/tables/RefFishUnlockCondition.h"

#include <unordered_set>

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefFishUnlockCondition RefFishUnlockCondition::FromJson(const TableJson::Json& row)
{
    RefFishUnlockCondition r;
    TableJson::Read(row, "service", r.service);
    TableJson::Read(row, "unlock_fish_id", r.unlock_fish_id);
    TableJson::Read(row, "amount", r.amount);
    TableJson::Read(row, "condition_type", r.condition_type);
    TableJson::Read(row, "booster_id", r.booster_id);
    TableJson::Read(row, "skill_id", r.skill_id);
    TableJson::Read(row, "object_id", r.object_id);
    TableJson::Read(row, "coral_id", r.coral_id);
    TableJson::Read(row, "fish_id", r.fish_id);
    TableJson::Read(row, "fish_class", r.fish_class);
    TableJson::Read(row, "fish_family", r.fish_family);
    TableJson::Read(row, "fish_movetype", r.fish_movetype);
    TableJson::Read(row, "duo_fish_id_01", r.duo_fish_id_01);
    TableJson::Read(row, "duo_fish_id_02", r.duo_fish_id_02);
    return r;
}

std::vector<const RefFishUnlockCondition*> RefFishUnlockCondition::FindAll(int unlockFishId)
{
    return TableLookup::All(CTableManager::Tables().fishUnlockList,
                            [unlockFishId](const RefFishUnlockCondition& c)
                            { return c.unlock_fish_id == unlockFishId; });
}

std::vector<const RefFishUnlockCondition*>
RefFishUnlockCondition::FindAllMatching(const std::function<bool(const RefFishUnlockCondition&)>& matches)
{
    const auto& list = CTableManager::Tables().fishUnlockList;
    // The first pass notes which fish have at least one matching row; the set keeps each id once,
    // however many rows match. The callback must hold a function, since calling an empty one
    // throws.
    std::unordered_set<int> fishIds;
    for (const auto& row : list)
    {
        if (matches(row))
            fishIds.insert(row.unlock_fish_id);
    }
    // The second pass returns the full condition set of those fish, including rows that failed the
    // test. If fish 7 has two rows and one matches, both come back.
    return TableLookup::All(list, [&](const RefFishUnlockCondition& c)
                            { return fishIds.count(c.unlock_fish_id) != 0; });
}

} // namespace ExpansionMap
