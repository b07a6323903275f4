#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace ExpansionMap
{

// Destroys its own object `duration` seconds of game time after each time it is enabled (disabling
// first stops the wait).
class CAutoDestroyGameObject : public lumar::Component
{
public:
    void OnEnable() override;

    float duration = 0.0f; // s of game time

private:
    lumar::Routine DestroyLater();
};

} // namespace ExpansionMap
