#pragma once

#include "engine/core/Component.h"

namespace lumar::ui
{

// Clips everything drawn below it (and what raycasts can hit) to its rectangle.
class RectMask : public Component
{
};

} // namespace lumar::ui
