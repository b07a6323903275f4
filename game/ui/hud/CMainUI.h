#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/Fwd.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Fwd.h"
#include "game/base/BigInteger.h"
#include "game/frame/GameMessageArgs.h"
#include "game/ui/CButtonViewEffectManager.h"
#include "game/ui/CExpansionBehaviour.h"
#include "game/ui/UIScreenHandlers.h"
#include "game/ui/hud/MessageSubscriptions.h"

namespace ExpansionMap
{

class CUser;

// The HUD proper (MAIN_UI): the cost bar (vitality total and gain, pearls, fish count, per-tap and
// per-second income), the slide-up main menu with its tabs and the social menu. The texts are
// refreshed by the managers through the OnRefresh_* and OnEffect_* operations.
class CMainUI : public CExpansionBehaviour, public IChangeMenuParent, public IUIBackKeyHandler
{
public:
    enum class MENUTYPE_BASE
    {
        NONE = -1,
        MAIN = 0,
        SOCIAL = 1,
        END = 2,
    };
    enum class MENUTYPE_MAIN
    {
        NONE = -1,
        STONE = 0,
        CORAL = 1,
        FISH = 2,
        SHOP = 3,
        END = 4,
    };
    enum class MENUTYPE_SOCIAL
    {
        NONE = -1,
        MAILBOX = 0,
        RANK = 1,
        END = 2,
    };

    struct MenuBaseClass
    {
        MENUTYPE_BASE type_base = MENUTYPE_BASE::NONE;
        lumar::GameObject* obj_menu = nullptr;
        lumar::GameObject* obj_sub_bottom = nullptr;
        CButtonViewEffectManager* buttonViewEffect = nullptr;
    };

    static constexpr const char* KEY_MAIN_ISOPEN = "IsOpen";
    static constexpr float kCameraLimitSeconds = 0.6f;

    MENUTYPE_BASE cur_base_type = MENUTYPE_BASE::NONE;
    MENUTYPE_MAIN cur_main_type = MENUTYPE_MAIN::NONE;
    MENUTYPE_SOCIAL cur_social_type = MENUTYPE_SOCIAL::NONE;
    std::array<MenuBaseClass, 2> list_base_menus{};

    lumar::ui::Text* text_vitality_total = nullptr;
    lumar::ui::Text* text_vitality_get = nullptr;
    lumar::ui::Text* text_cash = nullptr;
    lumar::ui::Text* text_fish = nullptr;
    lumar::ui::Text* text_vitality_tap = nullptr;
    lumar::ui::Text* text_vitality_sec = nullptr;
    lumar::ui::RectTransform* bg_vitality_get = nullptr;
    float size_bg_vitality_get = 0.0f;
    lumar::GameObject* obj_menu_cost = nullptr;
    lumar::GameObject* obj_social_newicon = nullptr;
    lumar::GameObject* obj_social_videoicon = nullptr;
    lumar::GameObject* obj_fish_noti = nullptr;
    lumar::anim::Animator* animator_main = nullptr;
    lumar::ui::RectTransform* orbitCameraLimitY = nullptr;

    bool is_on() const { return is_on_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Initialize();
    void OnRefresh_Vitality(const BigInteger& amount);
    void OnRefresh_Cash(std::int64_t amount);
    void OnRefresh_Fish();
    void OnRefresh_Vitality_Tap();
    void OnRefresh_Vitality_Sec();
    void OnEffect_VitalityGet(const BigInteger& amount);
    void OnEffect_Fish();
    void OnEffect_Vitality_Tap();
    void OnEffect_Vitality_Sec();

    void OnShow(MENUTYPE_BASE base) { Show_View(base); }
    void Show_View(MENUTYPE_BASE base);
    void OnChangeMenu(MENUTYPE_MAIN tab);
    void OnChangeMenu(MENUTYPE_SOCIAL tab);
    // The close buttons and the back key.
    void OnClose() override;
    void ShowAni_Main_Open();
    void ShowAni_Main_Close(const GameMessageArgs& args = EmptyGameMessageArgs());
    void OnChangeMenu_Parent(int type) override;
    // The fish-management button: only while the menu is open.
    void OnClickFishManagement();

    void RefreshShop();
    static void ShowPearlShop();
    static void PopupGuideAndShowPearlShop();

    // Shows the cost bar and the next-fish slot unless a fish-creation scene plays.
    void ShowCostBar();
    void HideCostBar();
    // The fish-menu step after a fish was created.
    void OnFinishCreateFish(const GameMessageArgs& args);

    // The gain background's width now (what the routine sets at the end of the frame).
    float GainBackgroundWidth() const;
    void ApplyGainBackground();

private:
    lumar::Routine GainBackgroundRoutine();
    lumar::Routine CameraLimitRoutine();
    void StartGainBackground();
    void RestartScale(lumar::GameObject* iconSet);

    bool is_on_ = false;
    bool initialized_ = false;
    lumar::RoutineHandle gainRoutine_;
    lumar::RoutineHandle cameraRoutine_;
    lumar::GameObject* icon_tap_ = nullptr;
    lumar::GameObject* icon_sec_ = nullptr;
    lumar::GameObject* icon_cash_ = nullptr;
    lumar::GameObject* icon_fish_ = nullptr;
    MessageSubscriptions handlers_;
};

} // namespace ExpansionMap
