#pragma once

#include "game/userdata/OptionValues.h"

namespace ExpansionMap
{

// A second options class over the same keys as OptionData, without ads-out: an absent "PowerSave"
// reads as off and an absent or empty language as "en". The game creates only OptionData.
class GameOption : public OptionValues
{
public:
    GameOption();

    // Switches the shared localisation to selectedLanguage.
    void InitializeRuntimeData();
};

} // namespace ExpansionMap
