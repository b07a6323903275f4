/*
 * Fills a dialog with finished texts and routes its clicks to one stored callback. Awake finds the
 * widgets by path and ties each button to a result. The three Set forms share SetUp, which calls
 * the derived class's Show and picks the visible buttons; each form then stores its callback. A
 * click, or the back key through OnClose, goes to Answer, which empties the callback, hides the
 * dialog and reports the result.
 */
#include "game/ui/CPopupDialogBase.h"

#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{
namespace
{

lumar::GameObject* Child(const lumar::Component& owner, std::string_view path)
{
    lumar::Transform* t = owner.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

lumar::ui::Text* TextAt(const lumar::Component& owner, std::string_view path)
{
    lumar::GameObject* object = Child(owner, path);
    return object ? object->GetComponent<lumar::ui::Text>() : nullptr;
}

void SetTextOf(lumar::ui::Text* text, const std::string& value)
{
    if (text != nullptr)
        text->SetText(value);
}

void Activate(lumar::ui::Text* text)
{
    // The check is needed here because gameObject() is called on the pointer before set_active_obj
    // runs.
    if (text != nullptr)
        CUIManager::set_active_obj(&text->gameObject(), true);
}

} // namespace

void CPopupDialogBase::Awake()
{
    txtTitle = TextAt(*this, "Title_BG/Title");
    txtBody = TextAt(*this, "Text");
    txtOneBtn_Center = TextAt(*this, "Btn_Set/Btn_OneBtn/Text");
    txtTwoBtn_Left = TextAt(*this, "Btn_Set/Btn_TwoBtn/Btn_00/Text");
    txtTwoBtn_Right = TextAt(*this, "Btn_Set/Btn_TwoBtn/Btn_01/Text");
    titleBg = Child(*this, "Title_BG");
    oneBtnRoot = Child(*this, "Btn_Set/Btn_OneBtn");
    twoBtnRoot = Child(*this, "Btn_Set/Btn_TwoBtn");
    closeBtn = Child(*this, "Btn_Exit");
    blurBG = Child(*this, "BG");
    solidBG = Child(*this, "BG_Black2");

    // The handlers keep only a weak reference, so a click after the dialog is gone does nothing.
    lumar::Weak<CPopupDialogBase> self(this);
    auto answer = [self](DIALOG_CALLBACK result)
    {
        return [self, result]
        {
            if (CPopupDialogBase* dialog = self.get())
                dialog->Answer(result);
        };
    };
    CUIManager::add_button_event(closeBtn, answer(DIALOG_CALLBACK::COMMON_CLOSE));
    CUIManager::add_button_event(oneBtnRoot, answer(DIALOG_CALLBACK::ONEBTN_CENTER));
    CUIManager::add_button_event(Child(*this, "Btn_Set/Btn_TwoBtn/Btn_00"),
                                 answer(DIALOG_CALLBACK::TWOBTN_LEFT));
    CUIManager::add_button_event(Child(*this, "Btn_Set/Btn_TwoBtn/Btn_01"),
                                 answer(DIALOG_CALLBACK::TWOBTN_RIGHT));

    // Body and captions are switched on once; afterwards only the objects above them are toggled.
    Activate(txtBody);
    Activate(txtOneBtn_Center);
    Activate(txtTwoBtn_Left);
    Activate(txtTwoBtn_Right);
}

void CPopupDialogBase::SetUp(bool showCloseBtn, int buttons, const std::string& title,
                             const std::string& body)
{
    // The count is 0, 1 or 2. With 0, close button and back key are both off, whatever
    // showCloseBtn says. With 1 and showCloseBtn false, the close button is hidden, yet the back
    // key still answers COMMON_CLOSE.
    allowBackKeyClose = buttons > 0;
    Show();
    ShowBlurBG(true);
    CUIManager::set_active_obj(closeBtn, buttons > 0 && showCloseBtn);
    CUIManager::set_active_obj(oneBtnRoot, buttons == 1);
    CUIManager::set_active_obj(twoBtnRoot, buttons == 2);
    SetTitle(title);
    SetTextOf(txtBody, body);
}

void CPopupDialogBase::Set(const NO_BTN_BASE& data)
{
    SetUp(false, 0, data.titleText, data.bodyText);
    callback = nullptr;
}

void CPopupDialogBase::Set(const ONE_BTN_BASE& data)
{
    SetUp(data.showCloseBtn, 1, data.titleText, data.bodyText);
    SetTextOf(txtOneBtn_Center, data.centerBtnText);
    // Stored after SetUp, because SetUp calls Show, and an override may clear the callback.
    callback = data.callback;
}

void CPopupDialogBase::Set(const TWO_BTN_BASE& data)
{
    SetUp(data.showCloseBtn, 2, data.titleText, data.bodyText);
    SetTextOf(txtTwoBtn_Left, data.leftBtnText);
    SetTextOf(txtTwoBtn_Right, data.rightBtnText);
    callback = data.callback;
}

void CPopupDialogBase::SetTitle(const std::string& title)
{
    if (title.empty())
    {
        // The title text lies under Title_BG and vanishes with it, so its old string can stay.
        CUIManager::set_active_obj(titleBg, false);
        return;
    }
    CUIManager::set_active_obj(titleBg, true);
    SetTextOf(txtTitle, title);
}

void CPopupDialogBase::SetText(const std::string& title, const std::string& desc)
{
    // Unlike in SetTitle, an empty title leaves the background visible here.
    CUIManager::set_active_obj(titleBg, true);
    SetTextOf(txtTitle, title);
    SetTextOf(txtBody, desc);
}

void CPopupDialogBase::ShowBlurBG(bool isBlur)
{
    CUIManager::set_active_obj(blurBG, isBlur);
    CUIManager::set_active_obj(solidBG, !isBlur);
}

void CPopupDialogBase::OnClose()
{
    if (allowBackKeyClose)
        Answer(DIALOG_CALLBACK::COMMON_CLOSE);
}

void CPopupDialogBase::OnExit()
{
    OnClose();
}

void CPopupDialogBase::Answer(DIALOG_CALLBACK result)
{
    // One answer per opening; the callback may open the dialog again and store a new one.
    Callback pending = std::move(callback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; a second
    // Answer then finds nothing to call.
    callback = nullptr;
    // Hiding after the call would close a dialog that the callback has just opened.
    Hide();
    if (pending)
        pending(result);
}

} // namespace ExpansionMap
