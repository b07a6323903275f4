/*
 * Gives the shop screens purchases and instant product reward texts through IShopServices, and
 * gives other code the current shop view. The service object has static storage, so the address
 * registered by InstallShopServices stays valid.
 */
#include "game/root/ShopServices.h"

#include "engine/core/GameObject.h"
#include "game/base/Service.h"
#include "game/root/CGameManager.h"
#include "game/root/GameServices.h"
#include "game/screens/shop/CShopView.h"
#include "game/screens/shop/IShopServices.h"
#include "game/services/CEngineInAppPurchasing.h"
#include "game/base/NumberUtil.h"
#include "game/progression/CInstantProductManager.h"

namespace ExpansionMap
{
namespace
{

class ShopServicesService final : public IShopServices
{
public:
    void BuyProductID(const std::string& productId) override
    {
        CEngineInAppPurchasing::Instance().BuyProductID(productId);
    }
    std::string InstantProductReward(const RefInstantProduct& row) override
    {
        // The reward is calculated first and then turned into text, so this returns a display
        // string and not a number to calculate with.
        return NumberUtil::StringTrans(CInstantProductManager::CalculateReward(row), 3);
    }
    std::string InstantProductRewardString(const RefInstantProduct& row) override
    {
        return CInstantProductManager::GetRewardString(row);
    }
};

ShopServicesService shopServices;

} // namespace

void InstallShopServices()
{
    Service<IShopServices>::Install(&shopServices);
}

CShopView* CurrentShopView()
{
    CGameManager* root = CGameManager::KeptInstance();
    // Callers must test for null: either the game root or its shop view can be missing.
    return root != nullptr ? root->shopView : nullptr;
}

} // namespace ExpansionMap
