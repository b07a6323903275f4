#pragma once

#include <array>
#include <string_view>

#include "engine/anim/Fwd.h"
#include "engine/particles/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/ui/menus/MenuButtonSet.h"

namespace ExpansionMap
{

class CExpansionBehaviour;

// What the coral and stone cells share: their three upgrade buttons and small widget steps.
namespace MenuCellParts
{
// The one / ten / hundred level buttons at "Cell/Btn_Set/Btn", ".../Btn_X10", ".../Btn_X100" with their
// cost texts.
std::array<MenuButtonSet, 3> MakeButtonSets(const CExpansionBehaviour& cell);
// How many of a button's levels can still be bought below the maximum (the managers clamp the same
// way, so this is what a click pays for).
int LevelsToBuy(int add_level, int level, int maxLevel);
// Binds the text to a localisation key (a LocalizedText is added when it has none): shown at once and
// again after every language change.
void SetKey(lumar::ui::Text* text, std::string_view key);
// Plays the state from its start; nothing without an animator.
void PlayFromStart(lumar::anim::Animator* animator, std::string_view state);
// The sprite of that name in the game's atlases, or null.
const lumar::ui::Sprite* AtlasSprite(std::string_view name);
// The image's rectangle takes its sprite's pixel size.
void SetNativeSize(lumar::ui::Image& image);
// Scales the particles to (width, height, 1) of the rectangle.
void ScaleParticle(lumar::particles::ParticleSystem* particles, const lumar::ui::RectTransform* rect);

// The ten / hundred panel and the affordability timer, the same on the coral and the stone cell (a cell
// has the fields is_opened_button, is_bonus_effect, timer_btopen / interval_btopen, timer_enoughcost /
// interval_enoughcost, animator_bt and buttons, and CheckEnoughCost()).
template <class Cell> void OpenSet(Cell& cell, const char* openKey)
{
    cell.timer_btopen = cell.interval_btopen;
    cell.is_opened_button = true;
    if (cell.animator_bt != nullptr)
        cell.animator_bt->SetBool(openKey, true);
}

template <class Cell> void CloseSet(Cell& cell, const char* openKey)
{
    cell.is_opened_button = false;
    cell.timer_btopen = 0.0f;
    if (cell.animator_bt != nullptr)
        cell.animator_bt->SetBool(openKey, false);
}

// The panel may open when no bonus display runs and the ten-level button is affordable.
template <class Cell> bool SetMayOpen(Cell& cell)
{
    if (cell.is_bonus_effect)
        return false;
    cell.CheckEnoughCost();
    return cell.buttons[1].button_state == STATE_BUTTON::ENABLE;
}

// One frame: the affordability check every interval, the panel closing when its time is up (kept open
// by the developer switch).
template <class Cell> void TickTimers(Cell& cell, float dt)
{
    cell.timer_enoughcost -= dt;
    if (cell.timer_enoughcost <= 0.0f)
    {
        cell.timer_enoughcost = cell.interval_enoughcost;
        cell.CheckEnoughCost();
    }
    if (cell.is_opened_button)
    {
        cell.timer_btopen -= dt;
        if (cell.timer_btopen <= 0.0f)
            cell.CloseButton();
    }
    if (MenuCellSettings::alwaysVisibleUpgradePanel)
        cell.OpenButton();
}
} // namespace MenuCellParts

} // namespace ExpansionMap
