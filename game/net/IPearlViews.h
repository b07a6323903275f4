#pragma once

#include <string_view>

namespace ExpansionMap
{

// The views that show the player's pearls, told when an acknowledgement changed the balance.
class IPearlViews
{
public:
    static constexpr std::string_view kServiceName = "IPearlViews";
    virtual ~IPearlViews() = default;

    // The shop view's pearl count; after a cash payment or a master permission set the balance.
    virtual void OnPearlChanged() = 0;
};

} // namespace ExpansionMap
