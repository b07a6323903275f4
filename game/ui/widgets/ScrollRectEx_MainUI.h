#pragma once

#include "engine/core/Fwd.h"

namespace ExpansionMap
{

// Focuses the main menu's stone list ("UI_Main/Main_Container/Container/Main_Menu/Content_Stone" under
// the screen registry's canvas) on one of its fixed items.
class ScrollRectEx_MainUI
{
public:
    // Child index in the stone list's content.
    enum class ITEM
    {
        SKILL_BUTTONS = 0,
        STONE = 1,
        AD = 2,
        BOOSTERS = 3,
        PRODUCT_0 = 4,
        PRODUCT_1 = 5,
        PRODUCT_2 = 6,
        SKILL_0 = 7,
        SKILL_1 = 8,
        SKILL_2 = 9,
        ARTIFACT_0 = 10,
        ARTIFACT_1 = 11,
        ARTIFACT_2 = 12,
    };
    static constexpr const char* kStoneListPath = "UI_Main/Main_Container/Container/Main_Menu/Content_Stone";

    static void SetContentFocusToItem(lumar::Component* mono, ITEM item);
    static const char* ItemName(ITEM item);
};

} // namespace ExpansionMap
