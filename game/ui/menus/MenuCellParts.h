#pragma once

#include <array>
#include <string_view>

#include "game/ui/menus/MenuButtonSet.h"

namespace lumar
{
namespace anim
{
class Animator;
}
namespace particles
{
class ParticleSystem;
}
namespace ui
{
class Image;
class RectTransform;
struct Sprite;
class Text;
} // namespace ui
} // namespace lumar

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
// The text's localisation key (its LocalizedText when it has one), shown at once.
void SetKey(lumar::ui::Text* text, std::string_view key);
// Plays the state from its start; nothing without an animator.
void PlayFromStart(lumar::anim::Animator* animator, std::string_view state);
// The sprite of that name in the game's atlases, or null.
const lumar::ui::Sprite* AtlasSprite(std::string_view name);
// The image's rectangle takes its sprite's pixel size.
void SetNativeSize(lumar::ui::Image& image);
// Scales the particles to (width, height, 1) of the rectangle.
void ScaleParticle(lumar::particles::ParticleSystem* particles, const lumar::ui::RectTransform* rect);
} // namespace MenuCellParts

} // namespace ExpansionMap
