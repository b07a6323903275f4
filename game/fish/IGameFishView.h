#pragma once

#include <string_view>

namespace ExpansionMap
{

class CFishView;

// The fish view of the running game (the game root's), which the fish managers tell of changes.
class IGameFishView
{
public:
    static constexpr std::string_view kServiceName = "IGameFishView";
    virtual ~IGameFishView() = default;

    // The game root's fish view, or null when there is none; asked when a manager starts, announces
    // unlocked fish or changes the hidden-fish target.
    virtual CFishView* FishView() = 0;
};

} // namespace ExpansionMap
