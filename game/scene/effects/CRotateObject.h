#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace ExpansionMap
{

// Turns about `axis` (its own axes) at 45 x speed degrees per second.
class CRotateObject : public lumar::Component
{
public:
    void Update() override;

    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float speed = 1.0f;

    static constexpr float kDegreesPerSpeed = 45.0f;
};

} // namespace ExpansionMap
