/*
 * Loads the rewards contained in shop products and selects them by product, by reward type or by
 * the fish they give. The first two searches scan the reward table itself, while the fish search
 * walks the reward lists already attached to the offered products, so RefShop::SetPackage must
 * have run before it.
 */
#include "game/tables/RefShopPackageReward.h"

#include "game/tables/CTableManager.h"
#include "game/tables/RefShop.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefShopPackageReward RefShopPackageReward::FromJson(const TableJson::Json& row)
{
    RefShopPackageReward r;
    TableJson::Read(row, "shop_idx", r.shop_idx);
    TableJson::Read(row, "reward_type", r.reward_type);
    TableJson::Read(row, "reward_idx", r.reward_idx);
    TableJson::Read(row, "icon_name", r.icon_name);
    TableJson::Read(row, "reward_quantity", r.reward_quantity);
    TableJson::Read(row, "vitality_increase", r.vitality_increase);
    TableJson::Read(row, "discount_fish", r.discount_fish);
    TableJson::Read(row, "attribution_event", r.attribution_event);
    return r;
}

std::vector<const RefShopPackageReward*> RefShopPackageReward::FindAll(int shop_idx)
{
    return TableLookup::All(CTableManager::Tables().shop_package_rewards,
                            [shop_idx](const RefShopPackageReward& r) { return r.shop_idx == shop_idx; });
}

std::vector<const RefShopPackageReward*> RefShopPackageReward::FindAll(REWARD_TYPE rewardType)
{
    return TableLookup::All(CTableManager::Tables().shop_package_rewards,
                            [rewardType](const RefShopPackageReward& r)
                            { return r.reward_type == rewardType; });
}

const std::vector<const RefShopPackageReward*>*
RefShopPackageReward::FindPackageRewardFromRefFish(int fish_idx,
                                                   const std::vector<const RefShop*>& offeredProducts)
{
    for (const RefShop* shop : offeredProducts)
    {
        // Null entries and products with no attached list are passed over; the test must come
        // before the list is dereferenced.
        if (!shop || !shop->refPackageRewards)
            continue;
        for (const RefShopPackageReward* reward : *shop->refPackageRewards)
        {
            if (reward->reward_type != REWARD_TYPE::CHARACTER)
                continue;
            // The returned pointer refers to the list inside the shop row, so it stays valid until
            // that row is destroyed or its package is replaced.
            if (reward->reward_idx == fish_idx)
                return &*shop->refPackageRewards;
            // The first CHARACTER reward decides for the whole product: with fish 5 then 7, a
            // search for 7 moves on to the next product.
            break;
        }
    }
    return nullptr;
}

} // namespace ExpansionMap
