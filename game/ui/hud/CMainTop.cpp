/*
 * Runs the HUD's top menu. Awake looks up the widgets and binds the taps, leaving the view button
 * hidden and the mail, achievement and option buttons disabled; Initialize then subscribes to the
 * messages that show, hide or restyle the view button. Open and Close change the animator, those
 * three buttons and isOpen_ together. The camera's touch state is not stored here: a tap changes
 * it through IHudCamera, and the icon is set from a message or by asking the camera again.
 */
#include "game/ui/hud/CMainTop.h"

#include <any>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/base/Service.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/CUIManager.h"
#include "game/ui/IHudCamera.h"
#include "game/ui/ITutorials.h"
#include "game/ui/hud/IHudNews.h"
#include "game/ui/hud/IHudScreens.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{

constexpr const char* kResetOn = "Top_Menu_Btn_Reset_On";
constexpr const char* kResetOff = "Top_Menu_Btn_Reset_Off";

// Reads the first argument as a bool and gives false for an empty list or another type: any_cast
// on a pointer returns null on a mismatch, so an int 1 also reads as false. BTN_VIEW_ACTIVE sent
// without arguments therefore hides the view button.
bool BoolArg(const GameMessageArgs& args)
{
    if (args.empty())
        return false;
    const bool* value = std::any_cast<bool>(&args.front());
    return value != nullptr && *value;
}

} // namespace

void CMainTop::Awake()
{
    obj_bt_view = Get("Top_Menu/Menu/Btn_View");
    obj_bt_view_image = Get<lumar::ui::Image>("Top_Menu/Menu/Btn_View/Icon");
    newIcon_mail = Get("Top_Menu/Menu/Btn_Mail/Icon_Noti/Icon_New");
    newIcon_achievement = Get("Top_Menu/Menu/Btn_Achievement/Icon_Noti/Icon_New");
    bt_mail = Get<lumar::ui::Button>("Top_Menu/Menu/Btn_Mail");
    bt_achievement = Get<lumar::ui::Button>("Top_Menu/Menu/Btn_Achievement");
    bt_option = Get<lumar::ui::Button>("Top_Menu/Menu/Btn_Option");

    // The callbacks hold this weak handle instead of a raw pointer, so a tap that arrives after
    // the menu is gone does nothing.
    lumar::Weak<CMainTop> self(this);
    auto bind = [self](lumar::GameObject* object, std::function<void(CMainTop&)> action)
    {
        CUIManager::add_button_event(object,
                                     [self, action]
                                     {
                                         if (CMainTop* top = self.get())
                                             action(*top);
                                     });
    };
    bind(obj_bt_view, [](CMainTop& top) { top.OnClickView(); });
    bind(Get("Top_Menu/Menu/Btn_View/Btn_View_Reset"), [](CMainTop& top) { top.OnClickViewReset(); });
    bind(Get("Top_Menu/Menu/Btn_Mail"), [](CMainTop&) { Service<IHudScreens>::Get().ShowMail(); });
    bind(Get("Top_Menu/Menu/Btn_Achievement"),
         [](CMainTop&) { Service<IHudScreens>::Get().ShowAchievement(); });
    bind(Get("Top_Menu/Menu/Btn_Option"), [](CMainTop&) { Service<IHudScreens>::Get().ShowOption(); });
    // add_button_event adds the Button when it was missing.
    bt_mail = Get<lumar::ui::Button>("Top_Menu/Menu/Btn_Mail");
    bt_achievement = Get<lumar::ui::Button>("Top_Menu/Menu/Btn_Achievement");
    bt_option = Get<lumar::ui::Button>("Top_Menu/Menu/Btn_Option");

    if (lumar::GameObject* menu = Get("Top_Menu"))
    {
        animator = menu->GetComponent<lumar::anim::Animator>();
        if (animator == nullptr)
            animator = &menu->AddComponent<lumar::anim::Animator>();
        // An animator that already has a controller keeps it; the load serves one that has none,
        // such as the one just added.
        if (animator->controller() == nullptr)
            animator->LoadController("UI/anim/Top_Menu");
    }
    CUIManager::set_active_obj(obj_bt_view, false);
    SetButtonsEnabled(false);
}

void CMainTop::OnDestroy()
{
    handlers_.Clear();
}

void CMainTop::Initialize()
{
    if (initialized_)
        return;
    lumar::Weak<CMainTop> self(this);
    // The second parameter is a plain function pointer, so the lambdas below cannot capture; the
    // menu reaches them as an argument, resolved from the weak handle at each message.
    auto on = [&](GAME_MESSAGE message, void (*call)(CMainTop&, const GameMessageArgs&))
    {
        handlers_.Add(message,
                      [self, call](const GameMessageArgs& args)
                      {
                          if (CMainTop* top = self.get())
                              call(*top, args);
                      });
    };
    on(GAME_MESSAGE::CHANGE_TOUCH_ENABLE,
       [](CMainTop& top, const GameMessageArgs& a) { top.SetViewIcon(BoolArg(a)); });
    on(GAME_MESSAGE::BTN_VIEW_ACTIVE,
       [](CMainTop& top, const GameMessageArgs& a) { top.ShowViewButton(BoolArg(a)); });
    on(GAME_MESSAGE::POST_CREATE_USER,
       [](CMainTop& top, const GameMessageArgs&) { top.ShowViewButton(true); });
    on(GAME_MESSAGE::HIDE_POPUP_CAMERA,
       [](CMainTop& top, const GameMessageArgs&) { top.ShowViewButton(true); });
    on(GAME_MESSAGE::SHOW_POPUP_CAMERA,
       [](CMainTop& top, const GameMessageArgs&) { top.ShowViewButton(false); });
    // Counts as done only if subscriptions are held afterwards; otherwise a later Initialize tries
    // again.
    initialized_ = !handlers_.empty();
}

void CMainTop::SetViewIcon(bool touchEnable)
{
    if (obj_bt_view_image != nullptr)
    {
        // The names run crosswise: with touch enabled the icon is IC_View_Off, while the animator
        // below plays Top_Menu_Btn_Reset_On. A sprite that is not found leaves the old icon in
        // place.
        if (CAtlasManager* atlas = CAtlasManager::KeptInstance())
            if (const auto* sprite =
                    atlas->GetSprite(touchEnable ? KEY_BTN_VIEW_IMAGE_OFF : KEY_BTN_VIEW_IMAGE_ON))
                obj_bt_view_image->SetSprite(sprite);
    }
    if (obj_bt_view != nullptr)
    {
        if (auto* view = obj_bt_view->GetComponent<lumar::anim::Animator>())
            view->Play(touchEnable ? kResetOn : kResetOff, -1, 0.0f);
    }
}

void CMainTop::ShowViewButton(bool show)
{
    CUIManager::set_active_obj(obj_bt_view, show);
    if (!show || obj_bt_view == nullptr)
        return;
    // The messages that lead here say only whether to show the button, so the touch state is read
    // from the camera.
    const bool touchEnable = Service<IHudCamera>::Get().IsTouchEnabled();
    SetViewIcon(touchEnable);
    // Plays the same state again with 1.0 in place of SetViewIcon's 0.0. It has to come second, or
    // the Play in SetViewIcon would have the last word.
    if (auto* view = obj_bt_view->GetComponent<lumar::anim::Animator>())
        view->Play(touchEnable ? kResetOn : kResetOff, -1, 1.0f);
}

void CMainTop::OnClickView()
{
    // A tap that starts the tutorial is used up by it and leaves the touch state as it was.
    if (Service<ITutorials>::Get().StartViewTutorialIfDue())
        return;
    IHudCamera& camera = Service<IHudCamera>::Get();
    camera.SetTouchEnabled(!camera.IsTouchEnabled());
}

void CMainTop::OnClickViewReset()
{
    Service<IHudCamera>::Get().ResetView();
}

void CMainTop::SetButtonsEnabled(bool enabled)
{
    // The view and reset buttons are not in this list, so Open and Close leave them alone.
    for (lumar::ui::Button* button : {bt_mail, bt_achievement, bt_option})
    {
        if (button != nullptr)
            button->SetInteractable(enabled);
    }
}

void CMainTop::Open()
{
    // During the first-play tutorial the call is dropped whole: isOpen_, the buttons and the
    // animator keep their state, and nothing here repeats the call later. Close does the same, so
    // a menu that was open stays open.
    if (Service<ITutorials>::Get().IsFirstPlayTutorialPlaying())
        return;
    isOpen_ = true;
    SetButtonsEnabled(true);
    if (animator != nullptr)
        animator->SetBool(KEY_MAIN_ISOPEN, true);
    OnRefresh_MailNewIcon();
    OnRefresh_AchievementNewIcon();
    if (CUser* user = CUser::Current(); user != nullptr && !user->isDestroyed())
        user->HandleMessage(GAME_MESSAGE::MAILBOX_GETLIST);
}

void CMainTop::Close()
{
    if (Service<ITutorials>::Get().IsFirstPlayTutorialPlaying())
        return;
    isOpen_ = false;
    SetButtonsEnabled(false);
    if (animator != nullptr)
        animator->SetBool(KEY_MAIN_ISOPEN, false);
}

void CMainTop::OnRefresh_MailNewIcon()
{
    if (newIcon_mail != nullptr)
        CUIManager::set_active_obj(newIcon_mail, Service<IHudNews>::Get().HasNewMail());
}

void CMainTop::OnRefresh_AchievementNewIcon()
{
    if (newIcon_achievement != nullptr)
        CUIManager::set_active_obj(newIcon_achievement, Service<IHudNews>::Get().HasNewAchievement());
}

} // namespace ExpansionMap
