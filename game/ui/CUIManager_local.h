/*
 * Helpers for a path lookup under a screen object and for telling the main screens apart, with the
 * end values of the popup tweens.
 */
#pragma once

// What the screen registry's sources share.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui/UI_STATE.h"

namespace ExpansionMap::UIManagerDetail
{

// Null when nothing lies at the path, so callers must test the result.
inline lumar::GameObject* ChildAt(const lumar::GameObject& root, std::string_view path)
{
    lumar::Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

inline bool IsMainScreen(UI_STATE state)
{
    return state == UI_STATE::MAIN_UI || state == UI_STATE::MAIN_DEFAULT || state == UI_STATE::MAIN_TOP;
}

constexpr float kClosedScale = 0.9f;
constexpr float kDimmedPanelAlpha = 0.2f;

} // namespace ExpansionMap::UIManagerDetail
