#include "game/services/CEngineInAppPurchasing.h"

#include "engine/core/Log.h"

namespace ExpansionMap
{

CEngineInAppPurchasing& CEngineInAppPurchasing::Instance()
{
    static CEngineInAppPurchasing instance;
    return instance;
}

void CEngineInAppPurchasing::BuyProductID(const std::string& product_id_engine)
{
    lumar::Log::Warning("CEngineInAppPurchasing::BuyProductID: not built yet ({})", product_id_engine);
}

} // namespace ExpansionMap
