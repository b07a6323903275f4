/*
 * Builds the three upgrade buttons of the coral and stone cells and does small steps on their
 * widgets. No state is kept between calls, and the helpers that take a pointer do nothing when it
 * is null, so a cell can pass on a lookup that found nothing.
 */
#include "game/ui/menus/MenuCellParts.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap::MenuCellParts
{

std::array<MenuButtonSet, 3> MakeButtonSets(const CExpansionBehaviour& cell)
{
    struct Paths
    {
        int levels;
        const char* button;
        const char* cost;
    };
    // The order matters: SetMayOpen reads buttons[1] as the ten-level button. The single button's
    // cost text lies beside it under Text_Cost, while the other two lie inside their buttons.
    static constexpr Paths kPaths[3] = {
        {1, "Cell/Btn_Set/Btn", "Cell/Btn_Set/Text_Cost/Text_01"},
        {10, "Cell/Btn_Set/Btn_X10", "Cell/Btn_Set/Btn_X10/Text_Set/Text_01"},
        {100, "Cell/Btn_Set/Btn_X100", "Cell/Btn_Set/Btn_X100/Text_Set/Text_01"},
    };
    std::array<MenuButtonSet, 3> sets{};
    for (std::size_t i = 0; i < sets.size(); ++i)
    {
        sets[i].add_level = kPaths[i].levels;
        sets[i].obj = cell.Get(kPaths[i].button);
        // A missing object leaves `button` null, which MenuButtonSet tests before use.
        if (sets[i].obj != nullptr)
        {
            sets[i].button = sets[i].obj->GetComponent<lumar::ui::Button>();
            if (sets[i].button == nullptr)
                sets[i].button = &sets[i].obj->AddComponent<lumar::ui::Button>();
        }
        sets[i].text_cost = cell.Get<lumar::ui::Text>(kPaths[i].cost);
    }
    return sets;
}

int LevelsToBuy(int add_level, int level, int maxLevel)
{
    // At level 95 of 100 the ten-level button buys 5 and the single one 1. At or above the maximum
    // the result is 0. add_level must not be negative, or the clamp bounds cross.
    return std::clamp(maxLevel - level, 0, add_level);
}

void SetKey(lumar::ui::Text* text, std::string_view key)
{
    if (text == nullptr)
        return;
    auto* localized = text->gameObject().GetComponent<lumar::ui::LocalizedText>();
    if (localized == nullptr)
        localized = &text->gameObject().AddComponent<lumar::ui::LocalizedText>();
    localized->SetKey(std::string(key));
}

void PlayFromStart(lumar::anim::Animator* animator, std::string_view state)
{
    // The 0.0f start time makes a state that is already playing begin again.
    if (animator != nullptr)
        animator->Play(state, -1, 0.0f);
}

const lumar::ui::Sprite* AtlasSprite(std::string_view name)
{
    // The sprite is null too while no atlas manager is kept, so callers must accept null.
    const CAtlasManager* atlas = CAtlasManager::KeptInstance();
    return atlas != nullptr ? atlas->GetSprite(name) : nullptr;
}

void SetNativeSize(lumar::ui::Image& image)
{
    auto* rect = image.gameObject().GetComponent<lumar::ui::RectTransform>();
    // Without a sprite the rectangle keeps its size.
    if (rect != nullptr && image.sprite() != nullptr)
        rect->SetSizeDelta(image.sprite()->size());
}

void ScaleParticle(lumar::particles::ParticleSystem* particles, const lumar::ui::RectTransform* rect)
{
    if (particles == nullptr || rect == nullptr)
        return;
    // A rectangle of 200 by 80 gives the scale (200, 80, 1). It is measured once, so a later
    // resize needs another call.
    const lumar::ui::Rect r = rect->rect();
    particles->transform().SetLocalScale({r.width(), r.height(), 1.0f});
}

} // namespace ExpansionMap::MenuCellParts
