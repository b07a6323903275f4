/*
 * Offers the gift box and sends one answer per showing. Show announces the popup, opens it and
 * sets shown_; the buttons, the back key and the background then record the choice in enable_get
 * and meet in Exit. Exit hides the popup before it sends the answer, and hands back the camera and
 * the view button last.
 */
#include "game/screens/rewards/CPopupGiftbox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/scene/CCameraManager.h"
#include "game/screens/BoostPopupParts.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

using namespace BoostPopupParts;

namespace
{
// Skips the message when there is no user or the user is already destroyed, so callers need no
// check of their own.
void Send(GAME_MESSAGE message, const GameMessageArgs& args = EmptyGameMessageArgs())
{
    if (CUser* user = CUser::Current(); user != nullptr && !user->isDestroyed())
        user->HandleMessage(message, args);
}
} // namespace

void CPopupGiftbox::Show()
{
    CUIManager* ui = CUIManager::Get();
    auto* popup = ui != nullptr ? ui->get_component<CPopupGiftbox>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("gift box popup: no gift box screen is registered; the box stays");
        // Answers false, as a declined offer would, so the sender of the offer isn't left without
        // a reply.
        Send(GAME_MESSAGE::GIFTBOX_GETREWARD, MakeGameMessageArgs(false));
        return;
    }
    Send(GAME_MESSAGE::SHOW_POPUP_GIFTBOX);
    ui->show(UI_STATE::POPUP_GIFTBOX);
    // Clears the choice of the last showing, and arms Exit for this one.
    popup->enable_get = false;
    popup->shown_ = true;
}

void CPopupGiftbox::Awake()
{
    auto& texts = lumar::ui::Localization::Shared();
    SetText(At<lumar::ui::Text>(*this, "Title"), texts.Get("popup_giftbox_title"));
    SetText(At<lumar::ui::Text>(*this, "Text"), texts.Get("popup_giftbox_desc"));
    SetText(At<lumar::ui::Text>(*this, "Btn_Set/Btn_TwoBtn/Btn_00/Text"), texts.Get("popup_giftbox_btn0"));
    SetText(At<lumar::ui::Text>(*this, "Btn_Set/Btn_TwoBtn/Btn_01/Text"), texts.Get("popup_giftbox_btn1"));
    Tint(At<lumar::ui::Button>(*this, "Btn_Set/Btn_TwoBtn/Btn_01"), CUIManager::color_bt_enable_purple);
    lumar::Weak<CPopupGiftbox> self(this);
    // Binds a child's button to a member function. Each handler holds its own copy of the weak
    // handle and the function pointer, since the locals are gone by the time of a click.
    auto bind = [&](const char* path, void (CPopupGiftbox::*action)())
    {
        lumar::Transform* t = transform().Find(path);
        CUIManager::add_button_event(t != nullptr ? &t->gameObject() : nullptr,
                                     [self, action]
                                     {
                                         if (CPopupGiftbox* popup = self.get())
                                             (popup->*action)();
                                     });
    };
    bind("Btn_Exit", &CPopupGiftbox::OnClose);
    bind("Btn_Set/Btn_TwoBtn/Btn_00", &CPopupGiftbox::OnClose);
    bind("Btn_Set/Btn_TwoBtn/Btn_01", &CPopupGiftbox::OnClickBtGet);
}

void CPopupGiftbox::OnClickBtGet()
{
    enable_get = true;
    Exit();
}

// Declines the gift; the exit button, the left button, the back key and the background all come
// here.
void CPopupGiftbox::OnClose()
{
    enable_get = false;
    Exit();
}

void CPopupGiftbox::Exit()
{
    // A second close of the same showing (back key and background together) reports nothing.
    if (!shown_)
        return;
    // Cleared before the first message, so a handler that closes the popup again does not start a
    // second round.
    shown_ = false;
    Send(GAME_MESSAGE::HIDE_POPUP_GIFTBOX);
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_GIFTBOX);
    Send(GAME_MESSAGE::GIFTBOX_GETREWARD, MakeGameMessageArgs(enable_get));
    // The camera steps are skipped when there is no camera manager, but the view button message
    // below still goes out.
    if (CCameraManager* camera = CCameraManager::KeptInstance())
    {
        camera->SetCameraFocusToViewProperty(CCameraManager::VIEW_TARGET::STONE,
                                             CCameraManager::CAMERA_MODE::ORBIT_CUSTOM);
        camera->LoadTouchEnable();
    }
    Send(GAME_MESSAGE::BTN_VIEW_ACTIVE, MakeGameMessageArgs(true));
}

} // namespace ExpansionMap
