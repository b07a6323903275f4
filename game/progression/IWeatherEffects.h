#pragma once

#include <string_view>

#include "game/tables/BoostEnums.h"

namespace ExpansionMap
{

// The map's weather objects (rain, snow, thunder, thunder light) that timed boosts switch on while
// they run. Implemented by root/ on the environment manager of the map; without a map both do nothing.
class IWeatherEffects
{
public:
    static constexpr std::string_view kServiceName = "IWeatherEffects";
    virtual ~IWeatherEffects() = default;

    // NONE does nothing.
    virtual void EnableWeatherEffect(WEATHER_TYPE type) = 0;
    virtual void DisableWeatherEffect(WEATHER_TYPE type) = 0;
};

} // namespace ExpansionMap
