#pragma once

#include <string_view>

#include "game/tables/BoostEnums.h"

namespace ExpansionMap
{

// The bonuses of the player's running boosters.
class IBoosterBonuses
{
public:
    static constexpr std::string_view kServiceName = "IBoosterBonuses";
    virtual ~IBoosterBonuses() = default;

    // Product of the values of the running boosters of that type (1 when none); asked whenever a
    // fish's purchase cost is computed.
    virtual float BonusValue(BOOSTER_TYPE type) = 0;
};

} // namespace ExpansionMap
