#pragma once

#include <string_view>

namespace ExpansionMap
{

// What the stone's progress changes in the fish world above.
class IFishWorld
{
public:
    static constexpr std::string_view kServiceName = "IFishWorld";
    virtual ~IFishWorld() = default;

    // The open fish screens re-check their cells (what the player can afford); after a tap or a
    // level-up of the stone.
    virtual void RefreshFishCells() = 0;
    // The map's fish follow the expansion step; after the stone evolved.
    virtual void EnableExpansionStep(int step) = 0;
};

} // namespace ExpansionMap
