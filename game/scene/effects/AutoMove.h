#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap
{

// Turns about its own vertical axis at rotSpeed degrees per second while moving along its own up
// axis at speed units per second.
class AutoMove : public lumar::Component
{
public:
    void Start() override { range = speed; }
    void Update() override;

    float rotSpeed = 20.0f;
    float speed = 20.0f;
    float range = 0.0f;
};

} // namespace ExpansionMap
