#pragma once

#include "engine/core/Fwd.h"

namespace ExpansionMap
{

// The scene object of the screen registry's canvas, for widgets that look paths up under it without
// depending on the registry. The registry sets it when it is created.
class UIRoot
{
public:
    static void Set(lumar::GameObject* root);
    // The registered root while it lives, else null.
    static lumar::GameObject* Get();
};

} // namespace ExpansionMap
