#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

class RefShop;

// One reward inside a package or character product (common table "shop_package_reward").
class RefShopPackageReward
{
public:
    int32_t shop_idx = 0;
    REWARD_TYPE reward_type{};
    int32_t reward_idx = 0;
    std::string icon_name;
    int32_t reward_quantity = 0;
    int32_t vitality_increase = 0;
    int32_t discount_fish = 0;
    std::string attribution_event;

    // Reads one row; a key the row lacks keeps its default.
    static RefShopPackageReward FromJson(const TableJson::Json& row);

    // The rewards of that product, in table order.
    static std::vector<const RefShopPackageReward*> FindAll(int shop_idx);
    static std::vector<const RefShopPackageReward*> FindAll(REWARD_TYPE rewardType);
    // The linked rewards of the first of the offered character products whose first CHARACTER
    // reward gives that fish; products without a CHARACTER reward are passed over.
    // offeredProducts is the shop's offer list (visible character rows not yet owned, offered
    // on the current map), which the caller builds from the player's records.
    static const std::vector<const RefShopPackageReward*>*
    FindPackageRewardFromRefFish(int fish_idx, const std::vector<const RefShop*>& offeredProducts);
};

} // namespace ExpansionMap
