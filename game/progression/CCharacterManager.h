#pragma once

#include "engine/ui/UiEvent.h"

namespace ExpansionMap
{

// The character products: buying a character fish with pearls.
class CCharacterManager
{
public:
    static CCharacterManager& Instance();

    // Checks the pearls, confirms and pays the character shop row `idx`, then owns and saves it.
    void Purchase(int idx);

    // Raised after a character purchase was applied and saved.
    lumar::ui::UiEvent<> RefreshScrollView;
};

} // namespace ExpansionMap
