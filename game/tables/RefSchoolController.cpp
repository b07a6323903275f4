/*
 * Fills a school controller from one table row, starting from the defaults so that absent columns
 * stay at zero or empty.
 */
#include "game/tables/RefSchoolController.h"

namespace ExpansionMap
{

RefSchoolController RefSchoolController::FromJson(const TableJson::Json& row)
{
    RefSchoolController r;
    TableJson::Read(row, "controller_name", r.controller_name);
    TableJson::Read(row, "movement_type", r.movement_type);
    TableJson::Read(row, "resource", r.resource);
    return r;
}

} // namespace ExpansionMap
