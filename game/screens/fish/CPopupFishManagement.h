#pragma once

#include "engine/core/Log.h"

namespace ExpansionMap
{

// The fish management popup (POPUP_FISH_MANAGEMENT): placeholder until the popup itself lands.
class CPopupFishManagement
{
public:
    // Closes the popup through its exit, which saves the placement.
    static void Hide() { lumar::Log::Info("CPopupFishManagement::Hide: not built yet"); }
};

} // namespace ExpansionMap
