/*
 * Reads the options on construction; the language reaches the shared localisation only through
 * InitializeRuntimeData.
 */
#include "game/userdata/GameOption.h"

#include "engine/ui/Localization.h"

namespace ExpansionMap
{

GameOption::GameOption()
{
    ReadFlags(0);
    ReadLanguage("en");
}

void GameOption::InitializeRuntimeData()
{
    lumar::ui::Localization::Shared().SetLanguage(selectedLanguage());
}

} // namespace ExpansionMap
