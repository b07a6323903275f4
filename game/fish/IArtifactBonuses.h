#pragma once

#include <string_view>

namespace ExpansionMap
{

// The bonuses of the player's artifacts.
class IArtifactBonuses
{
public:
    static constexpr std::string_view kServiceName = "IArtifactBonuses";
    virtual ~IArtifactBonuses() = default;

    // The cool-time decrease fraction of the player's artifacts (0 when none); asked when the
    // hidden-fish cool time is computed.
    virtual float CooltimeDecrease() = 0;
};

} // namespace ExpansionMap
