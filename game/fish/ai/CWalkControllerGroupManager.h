#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace ExpansionMap
{

class IController;

// The one-second group tick of the current expansion step's free walk controllers: each tick spreads
// the species that crowd a controller over the others, then lets every controller draw its due group
// decisions. Added by the walk container to its own object; controllers are not owned.
class CWalkControllerGroupManager : public lumar::Component
{
public:
    // Stops the running tick and starts a new one over a copy of `controllers`, counting from 0.
    void RestartManagement(const std::vector<IController*>& controllers);

    // The controllers of the running tick, in tick order.
    const std::vector<IController*>& activatedControllers() const { return activated_; }

    int currentTickSec = 0; // seconds counted since the last restart

private:
    lumar::Routine GroupTick();
    void Tick();
    // Spreads the crowded species of one controller.
    void Distribute(IController& controller);
    void Spread(IController& controller, int refFishIdx);

    std::vector<IController*> activated_;
    lumar::RoutineHandle tick_;
};

} // namespace ExpansionMap
