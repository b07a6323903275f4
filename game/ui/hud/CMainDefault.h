#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/anim/Fwd.h"
#include "game/frame/GameMessageArgs.h"
#include "game/ui/CExpansionBehaviour.h"
#include "game/ui/hud/MessageSubscriptions.h"

namespace ExpansionMap
{

class CUser;

// The idle view's bottom bar (MAIN_DEFAULT) with the social, camera and menu buttons. Shown while
// the menu is closed; Show_MainUI and Show_Default switch between the idle view and the open menu.
class CMainDefault : public CExpansionBehaviour
{
public:
    static constexpr const char* KEY_ANI_ISOPEN = "IsOpen";

    lumar::GameObject* obj_main_newicon = nullptr;
    lumar::anim::Animator* animator = nullptr;
    bool isInitialized = false;

    void Awake() override;
    void OnDestroy() override;

    void Initialize();
    void Show_Default();
    void Show_MainUI();
    void Show_BottomMenu(const GameMessageArgs& args = EmptyGameMessageArgs());
    void Hide_BottomMenu(const GameMessageArgs& args = EmptyGameMessageArgs());
    void OnRefresh_NewIcon();

    void OnClickSocial();
    void OnClickCamera();
    void OnClickMenu();

    // Opens the menu: offerwall placement, Show_MainUI, the main menu, the stone in view.
    static void OpenMainUI();
    // Whether the HUD's menu is open.
    static bool IsMenuOpen();

private:
    MessageSubscriptions handlers_;
};

} // namespace ExpansionMap
