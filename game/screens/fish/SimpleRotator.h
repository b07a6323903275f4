#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace ExpansionMap
{

// Turns its object steadily about a local axis (degrees per second of unscaled time): the slow spin
// of a 3D preview, paused by the preview's drag-to-turn while the player holds the model.
class SimpleRotator : public lumar::Component
{
public:
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float degreesPerSecond = 30.0f;

    void Update() override;
};

} // namespace ExpansionMap
