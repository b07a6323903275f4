#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace ExpansionMap
{

// Where a fish dives; its position is the diving spot.
class CDivingPoint : public lumar::Component
{
public:
    glm::vec3 underPosition{0.0f}; // authored, not used
};

} // namespace ExpansionMap
