#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace ExpansionMap
{
class RefShop;
class RefShopPackageReward;

// Grants the rewards of a bought package.
class CPackageRewardManager : public lumar::Component
{
public:
    void TakePackageReward(const RefShop& /*row*/,
                           const std::vector<const RefShopPackageReward*>& /*rewards*/)
    {
        lumar::Log::Warning("CPackageRewardManager::TakePackageReward: not built yet");
    }
};

} // namespace ExpansionMap
