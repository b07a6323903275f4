#pragma once

#include <string_view>

namespace ExpansionMap
{

// The attribution report's milestones of the player's progress.
class IAttributionMilestones
{
public:
    static constexpr std::string_view kServiceName = "IAttributionMilestones";
    virtual ~IAttributionMilestones() = default;

    // Each level the player's stone reaches (live level-ups only, not the start-up rebuild).
    virtual void SendStoneLevelUp(int level) = 0;
};

} // namespace ExpansionMap
