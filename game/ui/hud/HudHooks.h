#pragma once

#include "game/base/BigInteger.h"
#include "game/ui/IMainScreens.h"

namespace ExpansionMap
{

// Registers the HUD's controllers (MAIN_UI, MAIN_DEFAULT, MAIN_TOP, NOTIFICATION, EFFECT_VITALITY) for
// the registry. Call it before CUIManager::Create.
void RegisterHudControllers();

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

// The HUD's texts after the stone's and the corals' results (the game root runs them after the
// views): the total after a tap; the total and the tap value after a stone level-up; the total and
// the income effect after a coral payment; the total and the income after a coral cell's refresh;
// the total, the income and its effect after a coral level-up. Each does nothing without a HUD.
void RefreshHudAfterStoneTap();
void RefreshHudAfterStoneLevelup();
void RefreshHudAfterCoralPayment(const BigInteger& income);
void RefreshHudAfterCoralCell();
void RefreshHudAfterCoralLevelUp();

} // namespace ExpansionMap
