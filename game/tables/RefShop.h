#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <optional>

#include "game/tables/TableJson.h"
#include "game/tables/SharedEnums.h"
#include "game/tables/ShopEnums.h"
#include "game/tables/MapCode.h"
#include "game/tables/RefShopPackageReward.h"

namespace ExpansionMap
{

// One store product (common table "shop").
class RefShop
{
public:
    int32_t service = 0;
    int32_t idx = 0;
    MAP_CODE map_code{};
    MENU_CATEOGRY category{};
    std::string attribution_event;
    int32_t priority_purchase_idx = 0;
    int32_t cell_visible = 0;
    int32_t first_purchase_link = 0;
    uint8_t order = 0;
    int32_t buy_limit = 0;
    int32_t consumable = 0;
    SHOP_PURCHASE_CURRENCY purchase_currency{};
    REWARD_TYPE reward_type{};
    int32_t purchase_cooltime = 0;
    int32_t reward_duration = 0;
    int32_t reward_quantity = 0;
    std::string product_id_engine;
    std::string product_id_google;
    std::string product_id_ios;
    std::string product_id_galaxystore;
    std::string price_icon_name;
    std::string icon_name;
    std::string name;
    std::string name_arg0;
    std::string desc;
    std::string desc_arg0;
    uint8_t promo = 0;
    uint8_t video_ad = 0;
    float price = 0;
    float price_korean = 0;
    bool is_new = false;
    int32_t price_pearl = 0;
    std::string sub_prefab;

    // Not a column: the store's localised price text, set at run time.
    mutable std::string localized_price;
    std::string _secret;
    // Not a column: the package rewards of CHARACTER and PACKAGE rows; absent for other rows.
    std::optional<std::vector<const RefShopPackageReward*>> refPackageRewards;

    // Reads one row; a key the row lacks keeps its default.
    static RefShop FromJson(const TableJson::Json& row);

    static const RefShop* Find(int idx);
    // The rows of that category whose cell_visible is 1.
    static std::vector<const RefShop*> FindAllByCategory(MENU_CATEOGRY category);
    // The rows whose category is in the list, whatever cell_visible holds.
    static std::vector<const RefShop*> FindAllByCategory(const std::vector<MENU_CATEOGRY>& categories);
    // Exact, case-sensitive match on the store-independent id or either phone store's id.
    static const RefShop* FindByEngineProductID(const std::string& productId);
    static const RefShop* FindOfGoogleProducts(const std::string& productId);
    static const RefShop* FindOfAppleProducts(const std::string& productId);
    static std::vector<const RefShop*> FindAllHasFirstPurchase(REWARD_TYPE rewardType);

    bool HasCooltime() const { return purchase_cooltime > 0; }
    bool HasPriorityItem() const { return priority_purchase_idx != 0; }
    // Whether some row names this row as its priority purchase, and the first such row.
    bool IsSomeoneLinkedMe() const { return FindWhoLinkedMe() != nullptr; }
    const RefShop* FindWhoLinkedMe() const;
    bool IsNeedConsume() const { return consumable == 1; }
    // The price text is the one row value that changes after loading.
    void SetLocalizedPrice(std::string localizedPrice) const { localized_price = std::move(localizedPrice); }
    void SetPackage(std::vector<const RefShopPackageReward*> refReward)
    {
        refPackageRewards = std::move(refReward);
    }
    // name_arg0 / desc_arg0 with thousands separators; empty unless the text is a decimal integer.
    std::string GetNameArg0Text() const;
    std::string GetDescArg0Text() const;
};

} // namespace ExpansionMap
