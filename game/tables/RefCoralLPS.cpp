/*
 * Builds a coral income tier from a table row, reading its tier, purchase cost and starting
 * income.
 */
#include "game/tables/RefCoralLPS.h"

namespace ExpansionMap
{

RefCoralLPS RefCoralLPS::FromJson(const TableJson::Json& row)
{
    RefCoralLPS r;
    TableJson::Read(row, "tier", r.tier);
    TableJson::Read(row, "purchase_cost", r.purchase_cost);
    TableJson::Read(row, "start_lps", r.start_lps);
    return r;
}

} // namespace ExpansionMap
