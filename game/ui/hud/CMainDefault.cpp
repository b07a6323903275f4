/*
 * Runs the bottom bar and its switch to and from the main menu. Awake() finds the objects and
 * wires the buttons; Initialize() then opens the bar and subscribes to the messages that hide it
 * for the camera and gift box popups and bring it back afterwards. The bar's open state is one
 * animator flag, so showing and hiding only set KEY_ANI_ISOPEN. Show_MainUI() and Show_Default()
 * are opposites that move the bar, CMainUI and CMainTop together.
 */
#include "game/ui/hud/CMainDefault.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/base/Service.h"
#include "game/ui/CUIManager.h"
#include "game/ui/IHudCamera.h"
#include "game/ui/ITutorials.h"
#include "game/ui/hud/CMainTop.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/IHudNews.h"
#include "game/ui/hud/IHudScreens.h"
#include "game/ui/hud/IHudShop.h"

namespace ExpansionMap
{

void CMainDefault::Awake()
{
    obj_main_newicon = Get("Bottom_Menu/Bottom_Menu/Btn_Menu/Icon_Noti/Icon_New");
    // The badge starts hidden and stays so until OnRefresh_NewIcon() finds news.
    CUIManager::set_active_obj(obj_main_newicon, false);
    lumar::Weak<CMainDefault> self(this);
    // The captured this serves only for the immediate Get(path); the stored click handler holds
    // the weak reference, so a click after the bar is gone does nothing.
    auto bind = [this, self](const char* path, void (CMainDefault::*action)())
    {
        CUIManager::add_button_event(Get(path),
                                     [self, action]
                                     {
                                         if (CMainDefault* bar = self.get())
                                             (bar->*action)();
                                     });
    };
    bind("Bottom_Menu/Bottom_Menu/Btn_Social", &CMainDefault::OnClickSocial);
    bind("Bottom_Menu/Bottom_Menu/Btn_Camera", &CMainDefault::OnClickCamera);
    bind("Bottom_Menu/Bottom_Menu/Btn_Menu", &CMainDefault::OnClickMenu);
    if (lumar::GameObject* bar = Get("Bottom_Menu"))
    {
        animator = bar->GetComponent<lumar::anim::Animator>();
        // The bar may come without an animator or without a controller; each is supplied only when
        // absent, so one set up in the prefab is kept.
        if (animator == nullptr)
            animator = &bar->AddComponent<lumar::anim::Animator>();
        if (animator->controller() == nullptr)
            animator->LoadController("UI/anim/UI_Default_Menu");
    }
}

void CMainDefault::OnDestroy()
{
    // Drops the message subscriptions made in Initialize().
    handlers_.Clear();
}

void CMainDefault::Initialize()
{
    // A second call would subscribe every handler again, and each message would then run twice.
    if (isInitialized)
        return;
    // Needs the animator from Awake(); without one the bar does not animate, but the camera still
    // moves.
    Show_BottomMenu();
    lumar::Weak<CMainDefault> self(this);
    auto on = [&](GAME_MESSAGE message, void (*call)(CMainDefault&))
    {
        handlers_.Add(message,
                      [self, call](const GameMessageArgs&)
                      {
                          if (CMainDefault* bar = self.get())
                              call(*bar);
                      });
    };
    on(GAME_MESSAGE::POST_CREATE_USER, [](CMainDefault& bar) { bar.OnRefresh_NewIcon(); });
    on(GAME_MESSAGE::SHOW_POPUP_CAMERA, [](CMainDefault& bar) { bar.Hide_BottomMenu(); });
    on(GAME_MESSAGE::SHOW_POPUP_GIFTBOX, [](CMainDefault& bar) { bar.Hide_BottomMenu(); });
    on(GAME_MESSAGE::HIDE_POPUP_CAMERA, [](CMainDefault& bar) { bar.Show_BottomMenu(); });
    on(GAME_MESSAGE::HIDE_POPUP_GIFTBOX, [](CMainDefault& bar) { bar.Show_BottomMenu(); });
    isInitialized = true;
}

void CMainDefault::Show_BottomMenu(const GameMessageArgs&)
{
    if (animator != nullptr)
        animator->SetBool(KEY_ANI_ISOPEN, true);
    Service<IHudCamera>::Get().FocusStoneKeepMode();
}

// Leaves the camera alone, unlike Show_BottomMenu(), so callers that hide the bar to open the menu
// request the camera view themselves.
void CMainDefault::Hide_BottomMenu(const GameMessageArgs&)
{
    if (animator != nullptr)
        animator->SetBool(KEY_ANI_ISOPEN, false);
}

void CMainDefault::Show_Default()
{
    CUIManager& ui = CUIManager::Instance();
    if (CMainUI* main = ui.get_component<CMainUI>())
        main->ShowAni_Main_Close();
    if (CMainTop* top = ui.get_component<CMainTop>())
        top->Close();
    Show_BottomMenu();
}

void CMainDefault::Show_MainUI()
{
    CUIManager& ui = CUIManager::Instance();
    if (CMainUI* main = ui.get_component<CMainUI>())
        main->ShowAni_Main_Open();
    if (CMainTop* top = ui.get_component<CMainTop>())
        top->Open();
    Hide_BottomMenu();
}

// One badge covers mail and achievements: it shows when either has news and goes out only when
// neither does.
void CMainDefault::OnRefresh_NewIcon()
{
    if (obj_main_newicon == nullptr)
        return;
    IHudNews& news = Service<IHudNews>::Get();
    const bool mail = news.HasNewMail();
    const bool achievement = news.HasNewAchievement();
    CUIManager::set_active_obj(obj_main_newicon, mail || achievement);
}

void CMainDefault::OnClickSocial()
{
    Show_MainUI();
    // Show_MainUI() only hides the bar, which does not move the camera, so the stone view is
    // requested here.
    Service<IHudCamera>::Get().FocusStoneKeepMode();
    if (CMainUI* main = CUIManager::Instance().get_component<CMainUI>())
        main->OnShow(CMainUI::MENUTYPE_BASE::SOCIAL);
}

void CMainDefault::OnClickCamera()
{
    Service<IHudScreens>::Get().OpenCamera();
}

void CMainDefault::OnClickMenu()
{
    // The due tutorial is started before the menu opens.
    Service<ITutorials>::Get().StartDueMenuTutorial();
    OpenMainUI();
}

void CMainDefault::OpenMainUI()
{
    Service<IHudShop>::Get().CreateOfferwallPlacement();
    CUIManager& ui = CUIManager::Instance();
    // Looks the bar up in the registry instead of using this object; with no bar registered,
    // CMainUI still switches to its MAIN view, but Show_MainUI() does not run.
    if (CMainDefault* bar = ui.get_component<CMainDefault>())
        bar->Show_MainUI();
    if (CMainUI* main = ui.get_component<CMainUI>())
        main->Show_View(CMainUI::MENUTYPE_BASE::MAIN);
    Service<IHudCamera>::Get().FocusStoneKeepMode();
}

bool CMainDefault::IsMenuOpen()
{
    // Get() may give null here, so asking before the registry exists answers false.
    CUIManager* ui = CUIManager::Get();
    CMainUI* main = ui ? ui->get_component<CMainUI>() : nullptr;
    return main != nullptr && main->is_on();
}

} // namespace ExpansionMap
