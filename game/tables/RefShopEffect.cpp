/*
 * Loads the effect rows of shop products and looks one up by product index in the shared tables.
 */
#include "game/tables/RefShopEffect.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefShopEffect RefShopEffect::FromJson(const TableJson::Json& row)
{
    RefShopEffect r;
    TableJson::Read(row, "shop_idx", r.shop_idx);
    TableJson::Read(row, "effect_key", r.effect_key);
    TableJson::Read(row, "scale", r.scale);
    TableJson::Read(row, "index", r.index);
    return r;
}

const RefShopEffect* RefShopEffect::Find(int shop_idx)
{
    // When several effects share a shop_idx, the earliest in the table is returned and the later
    // ones are not reachable here.
    return TableLookup::First(CTableManager::Tables().shop_effects,
                              [shop_idx](const RefShopEffect& e) { return e.shop_idx == shop_idx; });
}

} // namespace ExpansionMap
