#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap
{

// The social view the game root carries; empty.
class CSocialView : public lumar::Component
{
};

} // namespace ExpansionMap
