#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/Tween.h"
#include "game/base/CSingletonMonobehaviour.h"
#include "game/ui/UI_STATE.h"

namespace ExpansionMap
{

class CExclusivePopupManager;

// The screen registry: one persistent UI canvas ("UI/UI_Canvas") holding every screen and popup,
// each registered under its UI_STATE with its controller component. Shows and hides screens by
// state, keeps the back-key stack, drives the dim popup blocker, dims the panel of the screen
// below a new one, routes Escape (the back key) and reports changes with SHOW_UI / HIDE_UI once
// the player exists. Main thread only.
class CUIManager : public CSingletonMonobehaviour<CUIManager>
{
public:
    // Attaches the controller of a screen to its object and returns it.
    using ControllerFactory = std::function<lumar::Component*(lumar::GameObject&)>;

    // Registers the controller type of a state for every registry made from now on (a later floor
    // calls this for its screens before Create). Replaces an earlier one of that state.
    template <class T> static void SetController(UI_STATE state)
    {
        SetControllerFactory(state, std::type_index(typeid(T)),
                             [](lumar::GameObject& object) -> lumar::Component*
                             { return &object.AddComponent<T>(); });
    }
    static void SetControllerFactory(UI_STATE state, std::type_index type, ControllerFactory factory);
    // Drops every controller registration; this floor's own come back with the next Create.
    static void ClearControllers();

    // Makes the registry on the canvas resource unless one exists; the canvas survives scene loads.
    static void Create();
    // Destroys the canvas with every screen (restart path).
    static void ForceDestroy();
    static bool Exists();
    // The registry; makes one when none exists.
    static CUIManager& Instance();
    // The registry, or null; never makes one.
    static CUIManager* Get();

    // Font names of the two fonts the registry loads.
    static inline std::string fontJapanese;
    static inline std::string fontNational;

    // Seconds of the popups' open and close tweens (unscaled time, stepped by the UI system); 0 opens
    // and closes at once, for runs without the UI system.
    static inline float popupTweenSeconds = 0.15f;

    // Shared button and tab colours (8-bit RGBA).
    static constexpr glm::u8vec4 color_bt_enable_green{0, 191, 165, 255};
    static constexpr glm::u8vec4 color_bt_enable_orange{255, 183, 77, 255};
    static constexpr glm::u8vec4 color_bt_enable_purple{179, 136, 255, 255};
    static constexpr glm::u8vec4 color_bt_disable{87, 87, 87, 255};
    static constexpr glm::u8vec4 color_bt_disable_alpha{0, 0, 0, 30};
    static constexpr glm::u8vec4 color_tap_enable_green{46, 122, 144, 175};
    static constexpr glm::u8vec4 color_tap_disable_green{31, 93, 111, 200};
    static constexpr glm::u8vec4 color_tap_disable{205, 205, 205, 255};
    static constexpr glm::u8vec4 color_tap_enable{255, 255, 255, 255};
    // A shared colour as the 0..1 colour of a graphic.
    static glm::vec4 ToColor(glm::u8vec4 color);

    // Registers every state on the freshly made canvas and hides them all (once, from Create).
    void initialize();

    // Registers the screen at `path` (a child of the canvas, else its prefab) with the state's
    // controller. A screen whose prefab is missing is logged and left out.
    void add_object(UI_STATE state, const std::string& path, bool is_under_popup);

    // The controller T of the screen registered for T; null when none is.
    template <class T> T* get_component() const
    {
        auto it = ui_states_by_type.find(std::type_index(typeid(T)));
        if (it == ui_states_by_type.end() || it->second == nullptr)
            return nullptr;
        return it->second->template GetComponent<T>();
    }
    // The screen's object; null for an unregistered state.
    lumar::GameObject* get_object(UI_STATE state) const;
    bool is_exist(UI_STATE state) const;

    // Opens a registered, inactive screen: back-key stack, blocker, SHOW_UI.
    void show(UI_STATE state);
    // Closes a screen (never MAIN_UI, MAIN_DEFAULT, MAIN_TOP): stack, blocker, HIDE_UI, queue retry.
    void hide(UI_STATE state);
    // Hides every state in registration order, empties the stack and shows NOTIFICATION.
    void hide_all();
    // Queues an exclusive popup (shown when no popup is on top).
    void ShowPopup(UI_STATE state);

    // Whether the top of the back-key stack is a popup.
    bool IsPopup() const;
    // Whether the state is anywhere on the back-key stack.
    bool IsPopup(UI_STATE state) const;
    // Whether the state's object is shown (and not closing).
    bool IsShowing(UI_STATE state) const;

    // The intro or the first tutorial ended: the main screens open and set themselves up.
    void OnCreatedUser();
    // Before and after a staged scene (stone evolution, fish creation): the first closes the menu and
    // hides the bottom bar and takes input away, the second gives back the bar and the input.
    void ClearUIForActionScene();
    void RestoreUI();
    void SetIgnoreInput(bool isIgnore) { ignoreInput = isIgnore; }
    void ReadyToTutorial();
    void ShowSplashLogo();
    void HideSplashLogo();

    // Whether the UI pointer (the mouse or first touch; or that finger) is over a UI element.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int touchId) const;

    // A world point as a canvas position (canvas units, origin lower-left) through the main camera;
    // the point itself (x, y) when there is no main camera.
    glm::vec2 WorldToUISpace(const glm::vec3& world) const;

    // Binds a click (with the object's Button, added when missing); a null object is ignored.
    static void add_button_event(lumar::GameObject* object, std::function<void()> action);
    static void add_toggle_event(lumar::GameObject* object, std::function<void(bool)> action);
    // Changes the active flag only when it differs; a null object is ignored.
    static void set_active_obj(lumar::GameObject* object, bool active);

    // The back-key stack, bottom first (read-only view for screens and tests).
    const std::vector<UI_STATE>& stack() const { return ui_stack; }
    lumar::ui::Button* popupBlocker() const { return bt_popup_back; }
    // The states in registration order.
    const std::vector<UI_STATE>& registrationOrder() const { return registered; }

    lumar::GameObject* main_root() const { return main_root_; }
    lumar::GameObject* popup_root() const { return popup_root_; }
    lumar::GameObject* gui_camera() const { return gui_camera_; }
    lumar::ui::Canvas* canvas() const { return canvas_; }
    CExclusivePopupManager* exclusivePopupManager() const { return exclusivePopupManager_; }
    UI_STATE latest_opened_ui() const { return latest_opened_ui_; }
    bool is_created_gamemanager() const { return is_created_gamemanager_; }

    bool ignoreInput = false;

    // Polls the back key.
    void Update() override;
    void OnDestroy() override;

private:
    static std::map<UI_STATE, std::pair<std::type_index, ControllerFactory>>& Controllers();
    // The controllers of this floor (dialog, confirm, item-get, title), where none is set yet.
    static void RegisterBuiltInControllers();

    void OnBackKey();
    void on_popupback();
    void set_top_panel_alpha(float alpha);
    void RepositionBlocker();
    void SendUIMessage(bool isShow) const;
    bool InBackKeyList(UI_STATE state) const;
    bool InPopupList(UI_STATE state) const;
    void PlayOpenTween(UI_STATE state, lumar::GameObject& object);
    void PlayCloseTween(UI_STATE state, lumar::GameObject& object);
    void FinishClosing(UI_STATE state);
    lumar::GameObject* InstantiateScreen(UI_STATE state, const std::string& path);
    // Moves the effects shown at world points (EFFECT_VITALITY) below the HUD's screens.
    void PutWorldEffectsUnderTheHud();

    CExclusivePopupManager* exclusivePopupManager_ = nullptr;
    std::map<UI_STATE, lumar::GameObject*> ui_states;
    std::unordered_map<std::type_index, lumar::GameObject*> ui_states_by_type;
    std::vector<UI_STATE> registered;
    lumar::GameObject* main_root_ = nullptr;
    lumar::GameObject* popup_root_ = nullptr;
    lumar::GameObject* gui_camera_ = nullptr;
    lumar::ui::Button* bt_popup_back = nullptr;
    lumar::ui::Canvas* canvas_ = nullptr;
    UI_STATE latest_opened_ui_ = UI_STATE::NONE;
    bool is_created_gamemanager_ = false;
    bool tweensEnabled_ = false;
    std::vector<UI_STATE> ui_list_backkey_control;
    std::vector<UI_STATE> ui_list_popup;
    std::vector<UI_STATE> ui_stack;
    // The running open or close tween of a popup, and the popups that are fading out (already
    // hidden as far as the stack, blocker and messages go).
    std::map<UI_STATE, lumar::ui::TweenHandle> tweens;
    std::set<UI_STATE> closing;
};

} // namespace ExpansionMap
