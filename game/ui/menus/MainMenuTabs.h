#pragma once

namespace ExpansionMap
{

class CMainMenuCoral;
class CMainMenuStone;

// The tabs of the main menu. The HUD's menu has an empty slot per tab (switched by its tab buttons);
// Attach() fills the coral and stone slots with their prefabs and components, once per screen registry;
// later calls refresh the tabs' cells.
struct MainMenuTabs
{
    static constexpr const char* kCoralSlot = "UI_Main/Main_Container/Container/Main_Menu/Content_Coral";
    static constexpr const char* kStoneSlot = "UI_Main/Main_Container/Container/Main_Menu/Content_Stone";
    static constexpr const char* kCoralPath =
        "UI_Main/Main_Container/Container/Main_Menu/Content_Coral/Content_Coral";
    static constexpr const char* kStonePath =
        "UI_Main/Main_Container/Container/Main_Menu/Content_Stone/Content_Stone";
    static constexpr const char* kCoralPrefab = "UI/prefabs/menus/Content_Coral";
    static constexpr const char* kStonePrefab = "UI/prefabs/menus/Content_Stone";
    // False (and logged) when a slot or a prefab is missing.
    static bool Attach();
    static CMainMenuCoral* Coral();
    static CMainMenuStone* Stone();
};

} // namespace ExpansionMap
