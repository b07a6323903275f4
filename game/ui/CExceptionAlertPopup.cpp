/*
 * Finds or builds one overlay object and gathers error texts in it. Show reuses the overlay that
 * the scene search returns, or instantiates the prefab and adds this component, then switches the
 * object on and passes the text to Append. Append grows totalText_, the shared string behind both
 * the display and the copy button, and writes it to the widget that Awake has bound.
 */
#include "game/ui/CExceptionAlertPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/platform/Clipboard.h"
#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{
namespace
{

constexpr const char* kResource = "UI/test/UI_ExceptionAlert";
constexpr const char* kSeparator = "-------------------------------------------------";

lumar::GameObject* Child(const lumar::Component& owner, const char* path)
{
    lumar::Transform* t = owner.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

} // namespace

void CExceptionAlertPopup::Show(const std::string& text)
{
    CExceptionAlertPopup* overlay = lumar::GameObject::FindObjectOfType<CExceptionAlertPopup>();
    if (overlay == nullptr)
    {
        lumar::ui::RegisterUiComponents();
        lumar::GameObject* object = lumar::Resources::Instantiate(kResource);
        // A failed load ends here, before any component exists to hold the text; a later Show
        // tries the load again.
        if (object == nullptr)
        {
            lumar::Log::Error("error overlay: the prefab {} is missing; the text is not shown", kResource);
            return;
        }
        object->SetName("UI_ExceptionAlert");
        overlay = &object->AddComponent<CExceptionAlertPopup>();
    }
    overlay->gameObject().SetActive(true);
    overlay->Append(text);
}

std::string CExceptionAlertPopup::Clipboard()
{
    return lumar::platform::Clipboard::GetText();
}

void CExceptionAlertPopup::SetClipboard(const std::string& text)
{
    lumar::platform::Clipboard::SetText(text);
}

void CExceptionAlertPopup::Awake()
{
    lumar::GameObject::DontDestroyOnLoad(&gameObject());
    if (lumar::GameObject* input = Child(*this, "Panel/inputError"))
    {
        // The text widget comes from the input field where there is one; otherwise the object's
        // own Text serves, and Append writes to that directly.
        inputError = input->GetComponent<lumar::ui::InputField>();
        inputErrorMsg =
            inputError != nullptr ? inputError->textComponent() : input->GetComponent<lumar::ui::Text>();
    }
    // The click handlers hold a weak reference, so a click that arrives after this component is
    // gone finds null and does nothing.
    lumar::Weak<CExceptionAlertPopup> self(this);
    CUIManager::add_button_event(Child(*this, "Panel/buttonCopy"),
                                 [self]
                                 {
                                     if (CExceptionAlertPopup* overlay = self.get())
                                         overlay->OnClickCopy();
                                 });
    CUIManager::add_button_event(Child(*this, "Panel/buttonClose"),
                                 [self]
                                 {
                                     if (CExceptionAlertPopup* overlay = self.get())
                                         overlay->OnClickClose();
                                 });
}

void CExceptionAlertPopup::Append(const std::string& text)
{
    // The total grows even when no widget was found, so OnClickCopy still has it. After texts A
    // and B it holds A, separator, B, separator, each on its own line.
    totalText_ += text + "\n" + kSeparator + "\n";
    if (inputError != nullptr)
        inputError->SetText(totalText_);
    else if (inputErrorMsg != nullptr)
        inputErrorMsg->SetText(totalText_);
}

void CExceptionAlertPopup::OnClickCopy()
{
    SetClipboard(totalText_);
}

void CExceptionAlertPopup::OnClickClose()
{
    // Only the object is switched off; totalText_ is not cleared.
    gameObject().SetActive(false);
}

} // namespace ExpansionMap
