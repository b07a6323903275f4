#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace ExpansionMap
{

// Turns its object every frame by rotationSpeed (degrees per second per axis) in its own or the
// world's frame.
class Autorotate : public lumar::Component
{
public:
    void Update() override;

    lumar::Transform& Trans() const { return transform(); }

    glm::vec3 rotationSpeed{0.0f};
    bool localSpace = false;
};

} // namespace ExpansionMap
