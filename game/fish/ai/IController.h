#pragma once

#include <memory>

#include "game/fish/ai/CFishAIBlackboard.h"

namespace ExpansionMap
{

// A flock controller that fish join (walk, fly and school controllers). What the behaviour machine
// reads of it; the flocking controllers implement it.
class IController
{
public:
    virtual ~IController() = default;
    // The latest group decision for the species, or null before the first one.
    virtual std::shared_ptr<const CFishAIBlackboard> GetCurrentAIBehaviour(int refFishIdx) const = 0;
};

} // namespace ExpansionMap
