#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace ExpansionMap
{

// Calls back with its own object once `duration` seconds of game time have passed since it was
// last enabled. Disabling stops the wait without a call; enabling again starts a full duration.
class CObjectTimer : public lumar::Component
{
public:
    using FinishedCallback = std::function<void(lumar::GameObject*)>;

    void OnEnable() override;

    // Stops the wait and calls back at once.
    void ForceStop();

    float duration = 0.0f;
    FinishedCallback callbackFinished = [](lumar::GameObject*) {};

private:
    lumar::Routine Wait();
};

} // namespace ExpansionMap
