/*
 * Keeps which shop products the player has, as a saved list plus an index from a product's idx to
 * its position in that list. FromJson reads the list, PostLoad completes it from the tables and
 * sorts it, and Get and IsHave look entries up through the index. Positions shift when the list
 * changes, so the methods here that change it end with RebuildIndex.
 */
#include "game/userdata/CharacterProduct.h"

#include <algorithm>

#include "game/tables/CTableManager.h"
#include "game/tables/RefShop.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

CharacterProduct& CharacterProduct::operator=(const CharacterProduct& other)
{
    productInfos = other.productInfos;
    RebuildIndex();
    return *this;
}

void CharacterProduct::PostLoad()
{
    for (const auto& row : CTableManager::Tables().shop_package_rewards)
    {
        // A save made without this product gains it here as not owned. Several reward rows of one
        // shop_idx add a single entry.
        const bool known = std::any_of(productInfos.begin(), productInfos.end(),
                                       [&](const ProductInfo& info) { return info.idx == row.shop_idx; });
        if (!known)
            productInfos.push_back(ProductInfo{row.shop_idx, false});
    }
    // Runs after the additions, so it also checks those whose shop_idx has no shop row.
    SaveJson::TrimEntriesWithoutRow(
        "productInfos", productInfos, SaveJson::TableCap(CTableManager::Tables().shops.size()),
        [](const ProductInfo& info) { return RefShop::Find(info.idx) != nullptr; });
    // Stable, so of two entries with one idx the later stays later and still wins in RebuildIndex.
    std::stable_sort(productInfos.begin(), productInfos.end(),
                     [](const ProductInfo& a, const ProductInfo& b) { return a.idx < b.idx; });
    RebuildIndex();
}

void CharacterProduct::RebuildIndex()
{
    idx_productInfo.clear();
    for (size_t i = 0; i < productInfos.size(); ++i)
        idx_productInfo[productInfos[i].idx] = i; // a later entry of the same idx wins
}

// The pointer leads into productInfos, so it must not be kept across a PostLoad or another change
// of the list.
CharacterProduct::ProductInfo* CharacterProduct::Get(int idx)
{
    auto it = idx_productInfo.find(idx);
    if (it == idx_productInfo.end() || it->second >= productInfos.size())
        return nullptr;
    return &productInfos[it->second];
}

bool CharacterProduct::IsHave(int idx)
{
    const ProductInfo* info = Get(idx);
    return info != nullptr && info->isHave;
}

// Looks only among character products: an idx of another category gives 0, as an unknown one does.
int CharacterProduct::GetPricePearl(int idx)
{
    for (const RefShop* row : RefShop::FindAllByCategory(MENU_CATEOGRY::CATEGORY_CHARACTER))
    {
        if (row->idx == idx)
            return row->price_pearl;
    }
    return 0;
}

nlohmann::ordered_json CharacterProduct::ProductInfo::ToJson() const
{
    auto json = SaveJson::Object(2);
    SaveJson::Put(json, "idx", idx);
    SaveJson::Put(json, "isHave", isHave);
    return json;
}

void CharacterProduct::ProductInfo::FromJson(const nlohmann::ordered_json& json, ProductInfo& out)
{
    SaveJson::Read(json, "idx", out.idx);
    SaveJson::Read(json, "isHave", out.isHave);
}

nlohmann::ordered_json CharacterProduct::ToJson() const
{
    auto json = SaveJson::Object(1);
    SaveJson::Put(json, "productInfos", SaveJson::ListJson(productInfos));
    return json;
}

void CharacterProduct::FromJson(const nlohmann::ordered_json& json, CharacterProduct& out)
{
    SaveJson::ReadKeyedList(
        json, "productInfos", out.productInfos, [](const ProductInfo& p) { return p.idx; },
        SaveJson::TableCap(CTableManager::Tables().shops.size()));
    out.RebuildIndex();
}

} // namespace ExpansionMap
