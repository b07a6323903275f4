#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap
{

// Marks a collider object with its table row idx (corals, the stone); the camera reads it.
class CObjectProperty : public lumar::Component
{
public:
    int id = 0;
};

} // namespace ExpansionMap
