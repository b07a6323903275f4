/*
 * Loads the skill recharge row and serves it without an id, since the lookup takes the front of
 * the table. Row order therefore decides which entry is in effect.
 */
#include "game/tables/RefSkillRecharge.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefSkillRecharge RefSkillRecharge::FromJson(const TableJson::Json& row)
{
    RefSkillRecharge r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "cooltime", r.cooltime);
    TableJson::Read(row, "icon", r.icon);
    TableJson::Read(row, "textcode_name", r.textcode_name);
    return r;
}

const RefSkillRecharge* RefSkillRecharge::Find()
{
    return TableLookup::FrontOrNull(CTableManager::Tables().skillRecharge);
}

} // namespace ExpansionMap
