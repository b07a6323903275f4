#pragma once

#include "game/ui/IMainScreens.h"

namespace ExpansionMap
{

// Registers the HUD's controllers (MAIN_UI, MAIN_DEFAULT, MAIN_TOP, NOTIFICATION, EFFECT_VITALITY) for
// the registry and fills what the stone and coral managers ask of the HUD: the HUD texts after taps,
// payments and level-ups (added after what those hooks did before). Call it once, before
// CUIManager::Create and after the other hooks of the stone and coral managers are set.
void RegisterHudHooks();

// What the registry asks of the HUD: the main screens' set-up once the player exists, the menu
// state, the action-scene layout and the next-fish slot before a tutorial. The game root installs it
// (with the menu's tabs before the set-up).
class HudMainScreens : public IMainScreens
{
public:
    void InitializeMainScreens() override;
    bool IsMainMenuOpen() override;
    void ShowDefaultForActionScene() override;
    void RestoreDefaultAfterActionScene() override;
    void ReadyToTutorial() override;
};

// Adds the HUD's text refresh to the stone's and corals' hooks of taps, payments, purchases and
// level-ups, after what they hold now; a hook that holds it already is left as it is. RegisterHudHooks
// calls it; whoever replaces those hooks later calls it again.
void AddHudRefreshToManagerHooks();

} // namespace ExpansionMap
