#pragma once

#include "engine/ui/Graphic.h"

namespace ExpansionMap
{

// An invisible graphic that only catches touches (the toolkit's own).
using EmptyGraphic = lumar::ui::EmptyGraphic;

} // namespace ExpansionMap
