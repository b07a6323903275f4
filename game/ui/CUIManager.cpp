/*
 * Builds the UI canvas and keeps the table that maps each UI_STATE to its screen object, then
 * passes input and game phases on to those screens. Create loads or makes the canvas and calls
 * initialize, which sets up the popup layer and blocker, fills the back-key and popup lists from
 * kScreens and registers each entry through add_object. The controller table is static and
 * outlives a registry, so factories set before Create take effect in it. Later, Update sends
 * Escape to the top of ui_stack, and the blocker's click goes to the top popup.
 */
#include "game/ui/CUIManager.h"
#include "game/ui/CUIManager_local.h"

#include <algorithm>
#include <array>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAnimator.h"
#include "engine/ui/UiComponents.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/scene/MultiTouchDetector_UGUIButton.h"
#include "game/ui/CDragChecker.h"
#include "game/ui/CExclusivePopupManager.h"
#include "game/ui/CPopupConfirm.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CPopupItemGet.h"
#include "game/ui/CTitlePage.h"
#include "game/ui/CUIFontChanger.h"
#include "game/ui/IApplication.h"
#include "game/ui/IMainScreens.h"
#include "game/ui/ITutorials.h"
#include "game/ui/IUiSounds.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UiWidgetComponents.h"
#include "game/ui/UIScreenHandlers.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{

// One row of the screen table; initialize turns the flags into lists and add_object arguments.
struct ScreenEntry
{
    UI_STATE state;
    // Path below the canvas root. An existing child there is used; otherwise the path also names
    // the prefab to load.
    const char* path;
    bool backKey;
    // A popup is looked up among the popup prefabs, parented to the popup layer and given a
    // CanvasGroup if it has none.
    bool popup;
    // Asks add_object to place the screen right below the popup layer among its siblings.
    bool underPopup;
};

using S = UI_STATE;

// Every screen in registration order (the order hide_all visits them).
constexpr std::array<ScreenEntry, 40> kScreens{{
    {S::MAIN_UI, "UI_Main", true, false, false},
    {S::MAIN_DEFAULT, "Main_Default", false, false, false},
    {S::MAIN_TOP, "UI_Top_Menu", false, false, false},
    {S::DATA_UI, "UI_Data", false, false, false},
    {S::TITLE_UI, "UI_Title", false, false, false},
    {S::TUTORIAL, "Tutorial", false, false, false},
    {S::POPUP_SERVER, "Popup_Server", true, true, false},
    {S::POPUP_RATEUS, "UI_Popup/Popup_Rate_us", true, true, false},
    {S::POPUP_ATTENDANCE_INITIAL, "UI_Popup/Popup_Daily_Event", true, true, false},
    {S::POPUP_ATTENDANCE_CONTINUITY, "UI_Popup/Popup_Daily", true, true, false},
    {S::POPUP_CONFIRM, "UI_Popup/Popup_Confirm", true, true, false},
    {S::POPUP_FISH_MANAGEMENT, "UI_Popup/Popup_Management", true, true, false},
    {S::POPUP_SEND_FISH, "UI_Popup/Popup_Send_Fish", true, true, false},
    {S::POPUP_ADD_FISH_TANK, "UI_Popup/Popup_Add_Tank", true, true, false},
    {S::POPUP_FISH_DETAIL_INFO, "UI_Popup/Popup_Fish", true, true, false},
    {S::POPUP_ACHIEVEMENT, "UI_Popup/Popup_Achievement", true, true, false},
    {S::POPUP_OPTION, "UI_Popup/Popup_Option", true, true, false},
    {S::POPUP_LANGUAGE, "UI_Popup/Popup_Language", true, true, false},
    {S::POPUP_ABOUT, "UI_Popup/Popup_About", true, true, false},
    {S::POPUP_ADSOUT, "UI_Popup/Popup_AdsOut", true, true, false},
    {S::POPUP_ABSENCE_REWARD, "UI_Popup/Popup_AbsenceReward", true, true, false},
    {S::POPUP_GIFTBOX, "UI_Popup/Popup_Giftbox", true, true, false},
    {S::POPUP_LEVELUP, "UI_Popup/Popup_LevelUp", true, true, false},
    {S::POPUP_CAMERA, "UI_Popup/Popup_Camera", true, true, false},
    {S::POPUP_ARTIFACT, "UI_Popup/Popup_Artifact", true, true, false},
    {S::POPUP_BOOSTER, "UI_Popup/Popup_Booster", true, true, false},
    {S::POPUP_MIDASTAP, "UI_Popup/Popup_Midas_Tap", true, true, false},
    {S::POPUP_MAILBOX, "UI_Popup/Popup_Mail", true, true, false},
    {S::POPUP_DIALOG_COMMON, "UI_Popup/Popup_Dialog", true, true, false},
    {S::POPUP_DIALOG_TUTORIAL, "UI_Popup/Popup_Dialog_Tutorial", true, true, false},
    {S::POPUP_FISH_UNLOCKED, "Popup_Revealed", true, true, false},
    {S::POPUP_CHARACTER_VIEW, "Popup_Character_view", true, true, false},
    {S::POPUP_FISH_GET, "Popup_Get_Fish", true, true, false},
    {S::POPUP_NEW_FISH_FRIEND, "Popup_NewFriend", false, true, false},
    {S::POPUP_NETWORK_LOADING, "Popup_NetworkLoading", true, true, false},
    {S::POPUP_ITEMGET, "UI_Popup/Popup_ItemGet", true, true, false},
    {S::POPUP_PACKAGE_VIEW, "UI_Popup/Popup_Pakage_View", true, true, false},
    {S::EFFECT_VITALITY, "effects/Ef_Vitality", false, false, true},
    {S::NOTIFICATION, "UI_Notification", false, false, true},
    {S::POPUP_DATA_CONFLICT, "Popup_DataConflict", true, true, false},
}};

// "UI_Popup/Popup_Fish" gives "Popup_Fish"; a path without a slash comes back unchanged.
std::string LastSegment(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Popup prefabs lie directly in the popups folder, so "UI_Popup/Popup_Fish" loads from
// "UI/prefabs/popups/Popup_Fish".
std::string WithoutPopupFolder(std::string path)
{
    static const std::string kFolder = "UI_Popup/";
    for (auto at = path.find(kFolder); at != std::string::npos; at = path.find(kFolder))
        path.erase(at, kFolder.size());
    return path;
}

// Calls `call` on every live component of the object that implements H (by interface, the way
// a screen answers a method by name).
template <class H, class F> void CallOnObject(lumar::GameObject& object, F call)
{
    // Collected as weak references first: a handler may destroy or add components, which would
    // upset a loop over the live list. Each target is checked again just before its call.
    std::vector<lumar::Weak<lumar::Component>> targets;
    for (const auto& c : object.components())
    {
        if (!c->isDestroyed() && dynamic_cast<H*>(c.get()) != nullptr)
            targets.emplace_back(c.get());
    }
    for (const auto& weak : targets)
    {
        if (lumar::Component* c = weak.get(); c != nullptr && !c->isDestroyed())
            call(*dynamic_cast<H*>(c));
    }
}

void StretchFull(lumar::GameObject& object)
{
    // Anchors at the parent's corners with a zero size delta make the rect as large as its parent,
    // at any parent size.
    lumar::ui::RectTransform& rect = lumar::ui::EnsureRect(object);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
}

} // namespace
using namespace UIManagerDetail;

std::map<UI_STATE, std::pair<std::type_index, CUIManager::ControllerFactory>>& CUIManager::Controllers()
{
    static std::map<UI_STATE, std::pair<std::type_index, ControllerFactory>> table;
    return table;
}

void CUIManager::SetControllerFactory(UI_STATE state, std::type_index type, ControllerFactory factory)
{
    auto& table = Controllers();
    // emplace keeps an existing entry, so the old one is erased first; operator[] is no option
    // because std::type_index has no default constructor.
    table.erase(state);
    table.emplace(state, std::make_pair(type, std::move(factory)));
}

void CUIManager::RegisterBuiltInControllers()
{
    // The null pointer only carries the type T into the lambda. A state that already has a factory
    // is skipped, so one set before Create wins over the built-in.
    auto builtIn = []<class T>(UI_STATE state, T*)
    {
        if (Controllers().count(state) == 0)
            SetController<T>(state);
    };
    builtIn(UI_STATE::TITLE_UI, static_cast<CTitlePage*>(nullptr));
    builtIn(UI_STATE::POPUP_ITEMGET, static_cast<CPopupItemGet*>(nullptr));
    builtIn(UI_STATE::POPUP_CONFIRM, static_cast<CPopupConfirm*>(nullptr));
    builtIn(UI_STATE::POPUP_DIALOG_COMMON, static_cast<CPopupDialog*>(nullptr));
}

void CUIManager::ClearControllers()
{
    Controllers().clear();
}

glm::vec4 CUIManager::ToColor(glm::u8vec4 color)
{
    // Converted to float before dividing, so 87 becomes about 0.341 rather than an integer 0.
    return glm::vec4(color) / 255.0f;
}

void CUIManager::Create()
{
    fontJapanese = "UI/Font/NotoSansJP-Bold";
    fontNational = "UI/Font/Spoqa_Bold_Subset";
    CUIFontChanger::fontJapanese = fontJapanese;
    CUIFontChanger::fontNational = fontNational;
    if (Get() != nullptr)
        return;
    lumar::ui::RegisterUiComponents();
    // Screens may animate with the engine's animator (the gateway screen's loading group does).
    lumar::anim::RegisterAnimationComponents();
    RegisterUiWidgetComponents();
    // Must come before initialize, since add_object reads the factory table once, while
    // registering each screen.
    RegisterBuiltInControllers();
    lumar::GameObject* root = lumar::Resources::Instantiate("UI/UI_Canvas");
    if (root == nullptr)
    {
        lumar::Log::Error("screen registry: the canvas UI/UI_Canvas is missing; an empty canvas stands in");
        // The fallback keeps Instance valid: a CUIManager is attached below in either case.
        root = lumar::GameObject::Create("UI_Canvas");
        StretchFull(*root);
        root->AddComponent<lumar::ui::Canvas>();
    }
    root->SetName("UI_Canvas");
    CUIManager& manager = root->AddComponent<CUIManager>();
    manager.initialize();
}

void CUIManager::ForceDestroy()
{
    if (CUIManager* manager = Get())
        lumar::GameObject::Destroy(&manager->gameObject());
}

bool CUIManager::Exists()
{
    return Get() != nullptr;
}

CUIManager& CUIManager::Instance()
{
    Create();
    return *Get();
}

CUIManager* CUIManager::Get()
{
    CUIManager* manager = KeptInstance();
    // The kept pointer can still name a manager whose object is destroyed; reporting null then
    // lets Create build a new one.
    return manager != nullptr && !manager->gameObject().isDestroyed() ? manager : nullptr;
}

void CUIManager::initialize()
{
    lumar::GameObject& root = gameObject();
    lumar::GameObject::DontDestroyOnLoad(&root);
    UIRoot::Set(&root);
    if (lumar::Resources::Exists("UI/atlas/AtlasManager"))
        lumar::Resources::Instantiate("UI/atlas/AtlasManager", &root.transform());
    exclusivePopupManager_ = &root.AddComponent<CExclusivePopupManager>();
    exclusivePopupManager_->Initialize();
    gui_camera_ = ChildAt(root, "Camera_UI");
    main_root_ = ChildAt(root, "UI_Main");
    popup_root_ = ChildAt(root, "UI_Popup");
    // The popup layer must exist before any add_object call, because InstantiateScreen uses
    // popup_root_ as the parent of popups and for the draw order of other screens.
    if (popup_root_ == nullptr)
    {
        lumar::Log::Error("screen registry: the canvas has no UI_Popup; an empty popup layer stands in");
        popup_root_ = lumar::GameObject::Create("UI_Popup", &root.transform());
        StretchFull(*popup_root_);
    }
    popup_root_->SetActive(true);
    canvas_ = root.GetComponent<lumar::ui::Canvas>();

    lumar::GameObject* blocker = ChildAt(root, "UI_Popup/Btn_Exit_Back");
    if (blocker == nullptr)
    {
        lumar::Log::Error(
            "screen registry: the popup layer has no Btn_Exit_Back; an empty blocker stands in");
        blocker = lumar::GameObject::Create("Btn_Exit_Back", &popup_root_->transform());
        StretchFull(*blocker);
        blocker->AddComponent<lumar::ui::Image>().color = {0.0f, 0.0f, 0.0f, 0.6f};
    }
    bt_popup_back = blocker->GetComponent<lumar::ui::Button>();
    if (bt_popup_back == nullptr)
        bt_popup_back = &blocker->AddComponent<lumar::ui::Button>();
    blocker->SetActive(false);
    // The listener holds a weak reference, so a click after the manager is gone does nothing.
    lumar::Weak<CUIManager> self(this);
    bt_popup_back->onClick.AddListener(
        [self]
        {
            if (CUIManager* m = self.get())
                m->on_popupback();
        });

    lumar::GameObject::Create("MultiTouchDetector_UGUIButton", &root.transform())
        ->AddComponent<MultiTouchDetector_UGUIButton>();

    // Both lists are filled in a pass of their own, ahead of registration: add_object and
    // InstantiateScreen ask InPopupList for the parent, the prefab folder and the CanvasGroup.
    for (const ScreenEntry& e : kScreens)
    {
        if (e.backKey)
            ui_list_backkey_control.push_back(e.state);
        if (e.popup)
            ui_list_popup.push_back(e.state);
    }
    for (const ScreenEntry& e : kScreens)
        add_object(e.state, e.path, e.underPopup);
    // UI_Main may not have been a child of the canvas at the first lookup; by now add_object may
    // have loaded it.
    if (main_root_ == nullptr)
        main_root_ = get_object(UI_STATE::MAIN_UI);
    PutWorldEffectsUnderTheHud();
    // The freshly built screens go off at once; from now on popups fade in and out.
    hide_all();
    tweensEnabled_ = true;
}

void CUIManager::PutWorldEffectsUnderTheHud()
{
    // The tap amounts stand at world points, so the HUD's screens (and its open menu) cover them.
    lumar::GameObject* effect = get_object(UI_STATE::EFFECT_VITALITY);
    if (effect == nullptr)
        return;
    lumar::Transform* parent = effect->transform().parent();
    // Still -1 after the loop means that no HUD screen shares the effect's parent, and nothing
    // moves.
    int lowest = -1;
    for (UI_STATE state : {UI_STATE::MAIN_UI, UI_STATE::MAIN_DEFAULT, UI_STATE::MAIN_TOP})
    {
        lumar::GameObject* screen = get_object(state);
        if (screen == nullptr || screen->transform().parent() != parent)
            continue;
        const int index = screen->transform().GetSiblingIndex();
        lowest = lowest < 0 ? index : std::min(lowest, index);
    }
    const int mine = effect->transform().GetSiblingIndex();
    // With HUD screens at 3, 4 and 5 and the effect at 8, it moves to 3 and draws before them. An
    // effect already lower stays put.
    if (lowest >= 0 && mine > lowest)
        effect->transform().SetSiblingIndex(lowest);
}

lumar::GameObject* CUIManager::InstantiateScreen(UI_STATE state, const std::string& path)
{
    const bool popup = InPopupList(state);
    const std::string resource =
        popup ? "UI/prefabs/popups/" + WithoutPopupFolder(path) : "UI/prefabs/" + path;
    if (!lumar::Resources::Exists(resource))
    {
        lumar::Log::Error("screen registry: the prefab {} of {} is missing; the screen is left out", resource,
                          EnumName(state));
        return nullptr;
    }
    lumar::Transform& parent = popup ? popup_root_->transform() : transform();
    lumar::GameObject* object = lumar::Resources::Instantiate(resource, &parent);
    if (object == nullptr)
    {
        lumar::Log::Error("screen registry: the prefab {} of {} does not load; the screen is left out",
                          resource, EnumName(state));
        return nullptr;
    }
    // Screens keep their authored names, so paths from the canvas root reach into them.
    object->SetName(LastSegment(path));
    if (!popup && state != UI_STATE::TUTORIAL)
    {
        // The screens draw below the popup layer; the tutorial overlay draws above it.
        const int layer = popup_root_->transform().GetSiblingIndex();
        // Taking the popup layer's own index pushes that layer up by one: a new screen at 9 with
        // the layer at 4 goes to 4, and the layer to 5.
        object->transform().SetSiblingIndex(layer);
    }
    return object;
}

void CUIManager::add_object(UI_STATE state, const std::string& path, bool is_under_popup)
{
    if (ui_states.count(state) != 0)
    {
        lumar::Log::Warning("screen registry: {} is registered already", EnumName(state));
        return;
    }
    // A screen authored in the canvas is preferred over a prefab. If neither exists, the state
    // stays unregistered and get_object gives null for it.
    lumar::GameObject* object = ChildAt(gameObject(), path);
    if (object == nullptr)
        object = InstantiateScreen(state, path);
    if (object == nullptr)
        return;
    if (auto it = Controllers().find(state); it != Controllers().end())
    {
        // Attaches the controller. get_component looks up the object by the controller's type, so
        // a type used for two states finds the one registered last.
        it->second.second(*object);
        ui_states_by_type[it->second.first] = object;
    }
    ui_states[state] = object;
    registered.push_back(state);

    // Every text of the screen, and of the rows its lists make, takes the language's font.
    CUIFontChanger::Add(*object);
    // A list makes its rows later, out of reach of the Add call above, so the hook treats the row
    // template instead.
    for (lumar::ui::RecyclingList* list : object->GetComponentsInChildren<lumar::ui::RecyclingList>(true))
        list->onTemplateReady = [](lumar::GameObject& row) { CUIFontChanger::Add(row); };

    // Unlike the texts, only buttons active at this moment get the click sound, since the lookup
    // passes false.
    for (lumar::ui::Button* button : object->GetComponentsInChildren<lumar::ui::Button>(false))
    {
        button->onClick.AddListener([] { Service<IUiSounds>::Get().PlayButtonClick(); });
    }
    if (is_under_popup && popup_root_ != nullptr &&
        object->transform().parent() == popup_root_->transform().parent())
    {
        const int layer = popup_root_->transform().GetSiblingIndex();
        const int mine = object->transform().GetSiblingIndex();
        // Moving up from below takes the screen out first, which shifts the layer down one. With
        // the layer at 5, a screen at 2 goes to 4 and one at 7 goes to 5; both end right below the
        // layer.
        object->transform().SetSiblingIndex(mine < layer ? layer - 1 : layer);
    }
    if (InPopupList(state) && object->GetComponent<lumar::ui::CanvasGroup>() == nullptr)
        object->AddComponent<lumar::ui::CanvasGroup>();
}

lumar::GameObject* CUIManager::get_object(UI_STATE state) const
{
    auto it = ui_states.find(state);
    return it == ui_states.end() ? nullptr : it->second;
}

bool CUIManager::is_exist(UI_STATE state) const
{
    return ui_states.count(state) != 0;
}

bool CUIManager::InBackKeyList(UI_STATE state) const
{
    return std::find(ui_list_backkey_control.begin(), ui_list_backkey_control.end(), state) !=
           ui_list_backkey_control.end();
}

bool CUIManager::InPopupList(UI_STATE state) const
{
    return std::find(ui_list_popup.begin(), ui_list_popup.end(), state) != ui_list_popup.end();
}

void CUIManager::OnCreatedUser()
{
    is_created_gamemanager_ = true;
    // The stack is emptied before the main screens open, and they are set up only once they have
    // been shown.
    hide_all();
    show(UI_STATE::MAIN_DEFAULT);
    show(UI_STATE::MAIN_UI);
    show(UI_STATE::MAIN_TOP);
    Service<IMainScreens>::Get().InitializeMainScreens();
}

void CUIManager::ClearUIForActionScene()
{
    // With no live player there is nobody to tell, but the back key is blocked all the same.
    if (CUser* user = CUser::Current(); user != nullptr && !user->isDestroyed())
        user->HandleMessage(GAME_MESSAGE::IGNORE_TAP_INPUT);
    ignoreInput = true;
    Service<IMainScreens>::Get().ShowDefaultForActionScene();
}

void CUIManager::RestoreUI()
{
    if (CUser* user = CUser::Current(); user != nullptr && !user->isDestroyed())
        user->HandleMessage(GAME_MESSAGE::RESTORE_TAP_INPUT);
    // A plain flag, not a count: one RestoreUI gives the back key back however many times it was
    // taken away, CTitlePage::Show included.
    ignoreInput = false;
    Service<IMainScreens>::Get().RestoreDefaultAfterActionScene();
}

void CUIManager::ReadyToTutorial()
{
    Service<IMainScreens>::Get().ReadyToTutorial();
}

void CUIManager::ShowSplashLogo()
{
    if (lumar::GameObject* logo = ChildAt(gameObject(), "Splash_logo"))
    {
        if (auto* animator = logo->GetComponent<lumar::ui::UiAnimator>())
            animator->Play("UI_Logo_Show");
    }
}

void CUIManager::HideSplashLogo()
{
    if (lumar::GameObject* logo = ChildAt(gameObject(), "Splash_logo"))
    {
        if (auto* animator = logo->GetComponent<lumar::ui::UiAnimator>())
            animator->Play("UI_Logo_Hide");
    }
}

bool CUIManager::IsPointerOverGameObject() const
{
    return lumar::ui::EventSystem::Current().IsPointerOverUI(-1);
}

bool CUIManager::IsPointerOverGameObject(int touchId) const
{
    return lumar::ui::EventSystem::Current().IsPointerOverUI(touchId);
}

glm::vec2 CUIManager::WorldToUISpace(const glm::vec3& world) const
{
    const lumar::render::Camera* camera = lumar::render::Camera::main();
    // A missing canvas takes this path as well; the result is then in world units, not canvas
    // units.
    if (camera == nullptr || canvas_ == nullptr)
        return glm::vec2(world);
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    return canvas_->ScreenToCanvas(glm::vec2(screen));
}

void CUIManager::add_button_event(lumar::GameObject* object, std::function<void()> action)
{
    if (object == nullptr)
        return;
    auto* button = object->GetComponent<lumar::ui::Button>();
    // Adding the Button here lets a plain object be clickable. Listeners add up, so the click
    // sound from add_object and a controller's action share one button.
    if (button == nullptr)
        button = &object->AddComponent<lumar::ui::Button>();
    button->onClick.AddListener(std::move(action));
}

void CUIManager::add_toggle_event(lumar::GameObject* object, std::function<void(bool)> action)
{
    if (object == nullptr)
        return;
    auto* toggle = object->GetComponent<lumar::ui::Toggle>();
    if (toggle == nullptr)
        toggle = &object->AddComponent<lumar::ui::Toggle>();
    toggle->onValueChanged.AddListener(std::move(action));
}

void CUIManager::set_active_obj(lumar::GameObject* object, bool active)
{
    // Compares the object's own flag, not its state in the hierarchy, so an active object under a
    // hidden parent counts as active.
    if (object != nullptr && object->activeSelf() != active)
        object->SetActive(active);
}

void CUIManager::Update()
{
    if (!ignoreInput && lumar::platform::Input::GetKeyDown(lumar::platform::KeyCode::Escape))
        OnBackKey();
}

// Tries the possible targets in a fixed order and stops at the first that applies: a playing
// tutorial is skipped, then the top of the stack is asked to close, then the open main menu, and
// with nothing left to close the quit dialog appears.
void CUIManager::OnBackKey()
{
    CDragChecker::ForceDestroy();
    if (ITutorials& tutorials = Service<ITutorials>::Get(); tutorials.IsTutorialPlaying())
    {
        tutorials.SkipTutorial();
        return;
    }
    // Stays MAIN_UI when the stack is empty but the main menu is open, so MAIN_UI's handlers get
    // the OnClose.
    UI_STATE target = UI_STATE::MAIN_UI;
    if (!ui_stack.empty())
    {
        target = ui_stack.back();
    }
    else if (!Service<IMainScreens>::Get().IsMainMenuOpen())
    {
        CPopupDialog::Show_TwoBtn_Custom(false, "popup_exit_title", "popup_exit_desc", "common_button_Cancel",
                                         "btn_confirm",
                                         [](DIALOG_CALLBACK result)
                                         {
                                             // Every result but the right button leaves the game
                                             // running.
                                             if (result != DIALOG_CALLBACK::TWOBTN_RIGHT)
                                                 return;
                                             Service<IApplication>::Get().Quit();
                                         });
        return;
    }
    lumar::GameObject* object = get_object(target);
    // Nothing is hidden here: the screen's handlers decide, and a screen without one ignores the
    // key.
    if (object != nullptr && object->activeInHierarchy())
        CallOnObject<IUIBackKeyHandler>(*object, [](IUIBackKeyHandler& h) { h.OnClose(); });
}

void CUIManager::on_popupback()
{
    // Also keeps back() below from running on an empty stack, where it would be undefined.
    if (!IsPopup())
        return;
    // A separate interface from the back key's, so a popup may answer a tap on the blocker
    // differently or not at all.
    if (lumar::GameObject* object = get_object(ui_stack.back()))
        CallOnObject<IUIPopupBackHandler>(*object, [](IUIPopupBackHandler& h) { h.OnPopupback(); });
}

void CUIManager::OnDestroy()
{
    // Stops tweens still running, since the UI system rather than this object steps them.
    for (auto& [state, tween] : tweens)
        tween->Kill();
    tweens.clear();
    closing.clear();
}

} // namespace ExpansionMap
