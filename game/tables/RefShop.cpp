/*
 * Loads store products and finds them by index, category, store product id, first-purchase link or
 * priority link. FromJson fills the columns alone; the package rewards and the localised price are
 * set later through SetPackage and SetLocalizedPrice. The lookups scan the shop table in
 * CTableManager afresh on each call and hand out pointers to its rows, so callers share one copy
 * of each product.
 */
#include "game/tables/RefShop.h"

#include <algorithm>

#include "game/tables/CTableManager.h"
#include "game/tables/TableText.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefShop RefShop::FromJson(const TableJson::Json& row)
{
    // localized_price and refPackageRewards are not read here, so a fresh row has an empty price
    // text and no package list.
    RefShop r;
    TableJson::Read(row, "service", r.service);
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "map_code", r.map_code);
    TableJson::Read(row, "category", r.category);
    TableJson::Read(row, "attribution_event", r.attribution_event);
    TableJson::Read(row, "priority_purchase_idx", r.priority_purchase_idx);
    TableJson::Read(row, "cell_visible", r.cell_visible);
    TableJson::Read(row, "first_purchase_link", r.first_purchase_link);
    TableJson::Read(row, "order", r.order);
    TableJson::Read(row, "buy_limit", r.buy_limit);
    TableJson::Read(row, "consumable", r.consumable);
    TableJson::Read(row, "purchase_currency", r.purchase_currency);
    TableJson::Read(row, "reward_type", r.reward_type);
    TableJson::Read(row, "purchase_cooltime", r.purchase_cooltime);
    TableJson::Read(row, "reward_duration", r.reward_duration);
    TableJson::Read(row, "reward_quantity", r.reward_quantity);
    TableJson::Read(row, "product_id_engine", r.product_id_engine);
    TableJson::Read(row, "product_id_google", r.product_id_google);
    TableJson::Read(row, "product_id_ios", r.product_id_ios);
    TableJson::Read(row, "product_id_galaxystore", r.product_id_galaxystore);
    TableJson::Read(row, "price_icon_name", r.price_icon_name);
    TableJson::Read(row, "icon_name", r.icon_name);
    TableJson::Read(row, "name", r.name);
    TableJson::Read(row, "name_arg0", r.name_arg0);
    TableJson::Read(row, "desc", r.desc);
    TableJson::Read(row, "desc_arg0", r.desc_arg0);
    TableJson::Read(row, "promo", r.promo);
    TableJson::Read(row, "video_ad", r.video_ad);
    TableJson::Read(row, "price", r.price);
    TableJson::Read(row, "price_korean", r.price_korean);
    TableJson::Read(row, "is_new", r.is_new);
    TableJson::Read(row, "price_pearl", r.price_pearl);
    TableJson::Read(row, "sub_prefab", r.sub_prefab);
    TableJson::Read(row, "_secret", r._secret);
    return r;
}

const RefShop* RefShop::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().shops,
                              [idx](const RefShop& s) { return s.idx == idx; });
}

std::vector<const RefShop*> RefShop::FindAllByCategory(MENU_CATEOGRY category)
{
    // Hidden rows are dropped here, unlike in the overload that takes a list; passing a list of
    // one category therefore can return more rows than passing the category itself.
    return TableLookup::All(CTableManager::Tables().shops, [category](const RefShop& s)
                            { return s.category == category && s.cell_visible == 1; });
}

std::vector<const RefShop*> RefShop::FindAllByCategory(const std::vector<MENU_CATEOGRY>& categories)
{
    // The list is used purely as a membership test: results follow the table and not the order of
    // the categories, a category listed twice adds no duplicates, and an empty list yields no
    // rows. The lambda captures the list by reference, which holds because the scan ends before
    // this call returns.
    return TableLookup::All(
        CTableManager::Tables().shops, [&](const RefShop& s)
        { return std::find(categories.begin(), categories.end(), s.category) != categories.end(); });
}

const RefShop* RefShop::FindByEngineProductID(const std::string& productId)
{
    return TableLookup::First(CTableManager::Tables().shops,
                              [&](const RefShop& s) { return s.product_id_engine == productId; });
}

const RefShop* RefShop::FindOfGoogleProducts(const std::string& productId)
{
    return TableLookup::First(CTableManager::Tables().shops,
                              [&](const RefShop& s) { return s.product_id_google == productId; });
}

const RefShop* RefShop::FindOfAppleProducts(const std::string& productId)
{
    return TableLookup::First(CTableManager::Tables().shops,
                              [&](const RefShop& s) { return s.product_id_ios == productId; });
}

std::vector<const RefShop*> RefShop::FindAllHasFirstPurchase(REWARD_TYPE rewardType)
{
    // A first_purchase_link of 0 means the row has no link, and it is also the default when the
    // column is absent. Visibility is not checked.
    return TableLookup::All(CTableManager::Tables().shops, [rewardType](const RefShop& s)
                            { return s.reward_type == rewardType && s.first_purchase_link != 0; });
}

const RefShop* RefShop::FindWhoLinkedMe() const
{
    // The link is followed backwards: if row 12 has priority_purchase_idx 7, calling this on row 7
    // returns row 12. Because 0 stands for no priority item, the search is meaningful for rows
    // with a non-zero idx.
    const int me = idx;
    return TableLookup::First(CTableManager::Tables().shops,
                              [me](const RefShop& s) { return s.priority_purchase_idx == me; });
}

std::string RefShop::GetNameArg0Text() const
{
    // The argument is stored as text, so "1234567" comes back with its digits grouped in threes,
    // while text such as "abc" gives an empty string.
    return TableText::ThousandsOrEmpty(name_arg0);
}

std::string RefShop::GetDescArg0Text() const
{
    return TableText::ThousandsOrEmpty(desc_arg0);
}

} // namespace ExpansionMap
