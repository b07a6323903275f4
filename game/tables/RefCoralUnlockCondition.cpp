/*
 * Reads the conditions for unlocking corals and finds those of a given coral. One coral can have
 * several rows, so FindAll gathers them, while FindStoneLevelCondition picks out a single kind.
 */
#include "game/tables/RefCoralUnlockCondition.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefCoralUnlockCondition RefCoralUnlockCondition::FromJson(const TableJson::Json& row)
{
    RefCoralUnlockCondition r;
    TableJson::Read(row, "unlock_coral_id", r.unlock_coral_id);
    TableJson::Read(row, "condition_type", r.condition_type);
    TableJson::Read(row, "target_id", r.target_id);
    TableJson::Read(row, "amount", r.amount);
    return r;
}

std::vector<const RefCoralUnlockCondition*> RefCoralUnlockCondition::FindAll(int coralIdx)
{
    // The list is new but its pointers refer to rows in the table; a coral without conditions
    // gives an empty list.
    return TableLookup::All(CTableManager::Tables().coralUnlockList,
                            [coralIdx](const RefCoralUnlockCondition& c)
                            { return c.unlock_coral_id == coralIdx; });
}

const RefCoralUnlockCondition* RefCoralUnlockCondition::FindStoneLevelCondition(int coralIdx)
{
    return TableLookup::First(CTableManager::Tables().coralUnlockList,
                              [coralIdx](const RefCoralUnlockCondition& c) {
                                  // Both tests apply to the same row, so a coral's earlier
                                  // conditions of other types are skipped.
                                  return c.unlock_coral_id == coralIdx &&
                                         c.condition_type == CORAL_UNLOCK_CONDITION_TYPE::STONE_LEVEL;
                              });
}

} // namespace ExpansionMap
