/*
 * Fills the hermit crab row from JSON and gives access to the single row the manager keeps. Since
 * there is at most one, the lookup takes no idx and scans nothing.
 */
#include "game/tables/RefHermitCrab.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefHermitCrab RefHermitCrab::FromJson(const TableJson::Json& row)
{
    RefHermitCrab r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "max_point", r.max_point);
    TableJson::Read(row, "cool_time", r.cool_time);
    TableJson::Read(row, "skill_time", r.skill_time);
    TableJson::Read(row, "icon_name", r.icon_name);
    TableJson::Read(row, "name_key", r.name_key);
    TableJson::Read(row, "desc_key", r.desc_key);
    TableJson::Read(row, "resource", r.resource);
    TableJson::Read(row, "resource_ui", r.resource_ui);
    // Each axis is read on its own, so a row that gives only position_x as 2.5 yields the position
    // 2.5, 0, 0.
    TableJson::Read(row, "position_x", r.position_x);
    TableJson::Read(row, "position_y", r.position_y);
    TableJson::Read(row, "position_z", r.position_z);
    TableJson::Read(row, "rotation_y", r.rotation_y);
    TableJson::Read(row, "candy_position_x", r.candy_position_x);
    TableJson::Read(row, "candy_position_y", r.candy_position_y);
    TableJson::Read(row, "color_ui_idle", r.color_ui_idle);
    TableJson::Read(row, "color_ui_work", r.color_ui_work);
    TableJson::Read(row, "color_ui_cooltime", r.color_ui_cooltime);
    return r;
}

const RefHermitCrab* RefHermitCrab::Find()
{
    // Bound by reference on purpose: with a copy, the address returned below would point at a
    // local that dies on return.
    const auto& crab = CTableManager::Tables().hermitcrab;
    // An empty holder must not be dereferenced, so it is tested first and becomes nullptr.
    return crab ? &*crab : nullptr;
}

} // namespace ExpansionMap
