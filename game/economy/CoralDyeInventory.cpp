/*
 * Keeps the owned dyes and the id of the selected one, and carries both through the save.
 */
#include "game/economy/CoralDyeInventory.h"

#include <nlohmann/json.hpp>

#include "game/tables/RefCoralDye.h"
#include "game/frame/SaveJson.h"
#include "game/tables/CTableManager.h"

namespace ExpansionMap
{

CoralDyeInventory::CoralDyeInventory()
{
    // Selects the default dye without adding it to dyes.
    if (const RefCoralDye* row = RefCoralDye::FindDefault())
        currentDyeRefId = row->idx;
}

const RefCoralDye* CoralDyeInventory::getCurrentCoralDye() const
{
    return RefCoralDye::Find(currentDyeRefId);
}

nlohmann::ordered_json CoralDyeInventory::ToJson() const
{
    auto json = SaveJson::Object(2);
    SaveJson::Put(json, "currentDyeRefId", currentDyeRefId);
    SaveJson::Put(json, "dyes", SaveJson::ListJson(dyes));
    return json;
}

void CoralDyeInventory::FromJson(const nlohmann::ordered_json& json, CoralDyeInventory& out)
{
    SaveJson::Read(json, "currentDyeRefId", out.currentDyeRefId);
    // The list is keyed by idx and its cap comes from the size of the dye table, so the tables
    // must be loaded before a save is read.
    SaveJson::ReadKeyedList(
        json, "dyes", out.dyes, [](const CoralDye& d) { return d.idx; },
        SaveJson::TableCap(CTableManager::Tables().coral_dyes.size()));
}

} // namespace ExpansionMap
