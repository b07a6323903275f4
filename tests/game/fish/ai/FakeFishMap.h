#pragma once

#include <functional>
#include <optional>

#include "game/fish/ai/IFishMap.h"

namespace ExpansionMap::FishTest
{

// The map as a test sets it: no controller, no expansion step (the fish take the current player's)
// and no walk-area switch until a test sets them.
struct FakeFishMap : IFishMap
{
    std::function<CAIController*()> aiController;
    std::function<int()> expansionStep;
    std::function<void(int)> enableExpansionStep;

    CAIController* AIController() override { return aiController ? aiController() : nullptr; }
    std::optional<int> ExpansionStep() override
    {
        return expansionStep ? std::optional<int>(expansionStep()) : std::nullopt;
    }
    void EnableExpansionStep(int step) override
    {
        if (enableExpansionStep)
            enableExpansionStep(step);
    }
};

} // namespace ExpansionMap::FishTest
