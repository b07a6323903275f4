/*
 * Fills an upgrade-cost step from its JSON row, matching columns by key, so their order in the row
 * is irrelevant.
 */
#include "game/tables/RefStoneUpgradeCost.h"

namespace ExpansionMap
{

RefStoneUpgradeCost RefStoneUpgradeCost::FromJson(const TableJson::Json& row)
{
    RefStoneUpgradeCost r;
    TableJson::Read(row, "stone_idx", r.stone_idx);
    TableJson::Read(row, "level", r.level);
    TableJson::Read(row, "begin", r.begin);
    TableJson::Read(row, "ratio", r.ratio);
    return r;
}

} // namespace ExpansionMap
