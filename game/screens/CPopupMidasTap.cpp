/*
 * Presents an offer with a trial button and a purchase button and reports the player's pick
 * through a single callback. Show finds the registered popup, makes it visible and hands the offer
 * to Refresh, which stores the callback and fills the widgets found in Awake. Both choice handlers
 * hide the popup before they call back, while the exit button only hides it.
 */
#include "game/screens/CPopupMidasTap.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/screens/BoostPopupParts.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

using namespace BoostPopupParts;

void CPopupMidasTap::Show(Callback callback, const std::string& title, const std::string& image_name,
                          const std::string& desc_0, const std::string& desc_1, const std::string& cost,
                          bool enable_bt_ad)
{
    CUIManager* ui = CUIManager::Get();
    CPopupMidasTap* popup = ui != nullptr ? ui->get_component<CPopupMidasTap>() : nullptr;
    // On this path the callback is dropped without being called, so the caller gets no answer.
    if (popup == nullptr)
    {
        lumar::Log::Warning("midas tap popup: no Midas-tap screen is registered; the offer is not shown");
        return;
    }
    ui->show(UI_STATE::POPUP_MIDASTAP);
    popup->Refresh(std::move(callback), title, image_name, desc_0, desc_1, cost, enable_bt_ad);
}

void CPopupMidasTap::Awake()
{
    text_title = At<lumar::ui::Text>(*this, "Title");
    text_desc_0 = At<lumar::ui::Text>(*this, "Text_00");
    text_desc_1 = At<lumar::ui::Text>(*this, "Text_01");
    text_bt_ad = At<lumar::ui::Text>(*this, "Btn_Set/Btn_TwoBtn/Btn_00/Text");
    text_bt_cost = At<lumar::ui::Text>(*this, "Btn_Set/Btn_TwoBtn/Btn_01/Text_00");
    text_cost = At<lumar::ui::Text>(*this, "Btn_Set/Btn_TwoBtn/Btn_01/Text_01");
    image_icon = At<lumar::ui::Image>(*this, "Icon");
    bt_ad = At<lumar::ui::Button>(*this, "Btn_Set/Btn_TwoBtn/Btn_00");
    auto& texts = lumar::ui::Localization::Shared();
    SetText(text_bt_ad, texts.Get("popup_midas_ad"));
    SetText(text_bt_cost, texts.Get("popup_midas_cost"));
    lumar::Weak<CPopupMidasTap> self(this);
    // The lambda copies the weak reference and the member pointer, because it runs long after the
    // parameters of bind are gone.
    auto bind = [&](const char* path, void (CPopupMidasTap::*action)())
    {
        lumar::Transform* t = transform().Find(path);
        CUIManager::add_button_event(t != nullptr ? &t->gameObject() : nullptr,
                                     [self, action]
                                     {
                                         if (CPopupMidasTap* popup = self.get())
                                             (popup->*action)();
                                     });
    };
    bind("Btn_Set/Btn_TwoBtn/Btn_00", &CPopupMidasTap::OnClickBtTrial);
    bind("Btn_Set/Btn_TwoBtn/Btn_01", &CPopupMidasTap::OnClickBtPurchase);
    bind("Btn_Exit", &CPopupMidasTap::Exit);
}

void CPopupMidasTap::Refresh(Callback choice, const std::string& title, const std::string& image_name,
                             const std::string& desc_0, const std::string& desc_1, const std::string& cost,
                             bool enable_bt_ad)
{
    // Exit leaves the stored callback in place; this assignment is what keeps a new offer from
    // answering to the previous caller.
    callback = std::move(choice);
    enable_trial = enable_bt_ad;
    SetText(text_title, title);
    SetText(text_desc_0, desc_0);
    SetText(text_desc_1, desc_1);
    SetText(text_cost, cost);
    SetSprite(image_icon, image_name);
    if (bt_ad != nullptr)
        bt_ad->SetEnabled(enable_bt_ad);
    Tint(bt_ad, enable_bt_ad ? CUIManager::color_bt_enable_purple : CUIManager::color_bt_disable_alpha);
}

void CPopupMidasTap::OnClickBtPurchase()
{
    Exit();
    // Calling an empty std::function throws std::bad_function_call, so an offer without a callback
    // must be tested for.
    if (callback)
        callback(false);
}

void CPopupMidasTap::OnClickBtTrial()
{
    // The flag is checked apart from the button's own enabled state, so a press that still gets
    // here while the trial is off neither closes the popup nor calls back.
    if (!enable_trial)
        return;
    Exit();
    if (callback)
        callback(true);
}

void CPopupMidasTap::Exit()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_MIDASTAP);
}

} // namespace ExpansionMap
