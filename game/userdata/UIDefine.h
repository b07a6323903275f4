#pragma once

namespace ExpansionMap
{

// Fixed icon names and slot counts of the screens.
struct UIDefine
{
    static constexpr int MAX_UNLOCK_CONDITION_SLOT = 3;
    static constexpr int MAX_ACHIEVEMENT_STAR_SLOT = 5;
    static constexpr const char* ICON_HEART = "color_heart";
    static constexpr const char* ICON_HEART_RED = "UI_Re_Icon@Heart";
    static constexpr const char* ICON_PEARL = "Expansion_ICONS_Icon@Orb";
    static constexpr const char* ICON_GEM = "Icon_ShopIcon@1";
    static constexpr const char* ICON_VITALITY = "Icon_R2";
};

} // namespace ExpansionMap
