/*
 * Asks the player one question and passes the answer to a callback together with the caller's
 * param. The static Show finds the registered popup, opens its screen and fills it through
 * Refresh, which replaces texts, callback, param and button set. Buttons, back key and blocker all
 * end in Exit, the one place where the popup hides and answers.
 */
#include "game/ui/CPopupConfirm.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{
namespace
{

lumar::GameObject* Child(const lumar::Component& owner, const char* path)
{
    lumar::Transform* t = owner.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

} // namespace

void CPopupConfirm::Show(Callback callback, std::any param, BUTTON_TYPE type, const std::string& title,
                         const std::string& desc)
{
    CUIManager* ui = CUIManager::Get();
    // The lookup precedes show, so with no registry or no popup the call ends in a warning and the
    // callback is dropped unanswered.
    CPopupConfirm* popup = ui != nullptr ? ui->get_component<CPopupConfirm>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("confirm popup: no confirm screen is registered; '{}' is not shown", title);
        return;
    }
    ui->show(UI_STATE::POPUP_CONFIRM);
    popup->Refresh(std::move(callback), std::move(param), type, title, desc);
}

void CPopupConfirm::Awake()
{
    if (lumar::GameObject* title = Child(*this, "Title"))
        text_title = title->GetComponent<lumar::ui::Text>();
    if (lumar::GameObject* text = Child(*this, "Text"))
        text_desc = text->GetComponent<lumar::ui::Text>();
    // The one-button object is itself the button, while the two-button object is the parent of the
    // buttons Btn_00 and Btn_01.
    bt_single_obj = Child(*this, "Btn_Set/Btn_OneBtn");
    bt_double_obj = Child(*this, "Btn_Set/Btn_TwoBtn");
    lumar::Weak<CPopupConfirm> self(this);
    // Builds a click handler for one response: answer(RESPONSE::NO) yields a function that calls
    // Exit(NO) while the popup lives and does nothing once it is gone.
    auto answer = [self](RESPONSE response)
    {
        return [self, response]
        {
            if (CPopupConfirm* popup = self.get())
                popup->Exit(response);
        };
    };
    CUIManager::add_button_event(Child(*this, "Btn_Exit"), answer(RESPONSE::CANCEL));
    CUIManager::add_button_event(bt_single_obj, answer(RESPONSE::YES));
    CUIManager::add_button_event(Child(*this, "Btn_Set/Btn_TwoBtn/Btn_00"), answer(RESPONSE::YES));
    CUIManager::add_button_event(Child(*this, "Btn_Set/Btn_TwoBtn/Btn_01"), answer(RESPONSE::NO));
}

void CPopupConfirm::Refresh(Callback callback_, std::any param_, BUTTON_TYPE type, const std::string& title,
                            const std::string& desc)
{
    button_type = type;
    callback = std::move(callback_);
    param = std::move(param_);
    if (text_title != nullptr)
        text_title->SetText(title);
    if (text_desc != nullptr)
        text_desc->SetText(desc);
    CUIManager::set_active_obj(bt_single_obj, type == BUTTON_TYPE::SINGLE);
    CUIManager::set_active_obj(bt_double_obj, type == BUTTON_TYPE::DOUBLE);
}

void CPopupConfirm::Exit(RESPONSE response)
{
    // Hiding comes first: if the callback shows the popup again, a hide after it would close the
    // new question.
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_CONFIRM);
    // Copies: the callback may show the popup again and replace both.
    const Callback pending = callback;
    const std::any handedBack = param;
    if (pending)
        pending(response, handedBack);
}

void CPopupConfirm::OnClose()
{
    Exit(RESPONSE::CANCEL);
}

void CPopupConfirm::OnPopupback()
{
    Exit(RESPONSE::CANCEL);
}

} // namespace ExpansionMap
