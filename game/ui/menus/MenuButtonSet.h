#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

// Whether an upgrade button was last found affordable.
enum class STATE_BUTTON
{
    NONE = 0, // not yet decided
    ENABLE = 1,
    DISABLE = 2,
};

// One upgrade button of a coral or stone cell: how many levels it buys, its object, button and cost text.
struct MenuButtonSet
{
    int add_level = 1;
    lumar::GameObject* obj = nullptr;
    lumar::ui::Button* button = nullptr;
    lumar::ui::Text* text_cost = nullptr;
    STATE_BUTTON button_state = STATE_BUTTON::NONE;

    // Records the new affordability and enables the button to match, only when it changed (or was
    // never decided). True when it changed.
    bool UpdateState(bool enough);
    // Tints the button's target graphic.
    void Tint(glm::u8vec4 color) const;
};

// Settings of the upgrade cells that the developer tools switch.
struct MenuCellSettings
{
    // Keeps the ten/hundred buttons open on every cell.
    static inline bool alwaysVisibleUpgradePanel = false;
};

} // namespace ExpansionMap
