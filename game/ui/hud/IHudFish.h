#pragma once

#include <string_view>

namespace ExpansionMap
{

// What the HUD and the toasts show of the fish.
class IHudFish
{
public:
    static constexpr std::string_view kServiceName = "IHudFish";
    virtual ~IHudFish() = default;

    // The cost bar's "live/max" fish count (CFishManager::GetCurrentLiveCount, GetMaxLiveCount).
    virtual int LiveFishCount() = 0;
    virtual int MaxLiveFishCount() = 0;
    // Whether the fish-creation scene plays: no cost bar and no toasts then.
    virtual bool IsPlayCreationEffect() = 0;
};

} // namespace ExpansionMap
