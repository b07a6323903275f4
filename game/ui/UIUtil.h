#pragma once

#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class UIUtil
{
public:
    // Keeps the colour of the selectable's target graphic and sets its alpha: 0 when `on`, 0.196 when
    // not (nothing without a target graphic).
    static void SetAlphaFocus(lumar::ui::Selectable& selectable, bool on);
};

} // namespace ExpansionMap
