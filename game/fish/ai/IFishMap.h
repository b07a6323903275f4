#pragma once

#include <optional>
#include <string_view>

namespace ExpansionMap
{

class CAIController;

// The map the fish live on: its AI controller and its expansion step.
class IFishMap
{
public:
    static constexpr std::string_view kServiceName = "IFishMap";
    virtual ~IFishMap() = default;

    // The map's AI controller (CMapManager::aiController), or null: the lookups that need it give
    // nothing. Asked whenever a fish looks for its walk, fly or school controller.
    virtual CAIController* AIController() = 0;
    // The current expansion step (the player's stone evolutionLevel, 0 without a player). None: the
    // fish take the current player's.
    virtual std::optional<int> ExpansionStep() = 0;
    // Switches the map's walk controllers to the expansion step; called when the fish manager starts.
    virtual void EnableExpansionStep(int expansionStep) = 0;
};

} // namespace ExpansionMap
