/*
 * Fills a prebuilt popup with an icon and three texts, and reports its closing to the caller. The
 * static Show finds the controller through CUIManager, opens the screen and then refreshes its
 * content and pending callback. Button, back key and blocker events all meet in Exit, which hides
 * the screen before running the callback.
 */
#include "game/ui/CPopupItemGet.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{
namespace
{

// Gives null both when the child is missing and when it lacks a T, so Refresh tests each result
// before using it.
template <class T> T* At(const lumar::Component& owner, const char* path)
{
    lumar::Transform* t = owner.transform().Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

} // namespace

void CPopupItemGet::Show(Callback callback, std::any param, const std::string& icon_name,
                         const std::string& string_title, const std::string& string_desc)
{
    Show(std::move(callback), std::move(param), icon_name, string_title, string_desc,
         lumar::ui::Localization::Shared().Get("btn_get"));
}

void CPopupItemGet::Show(Callback callback, std::any param, const std::string& icon_name,
                         const std::string& string_title, const std::string& string_desc,
                         const std::string& string_btn)
{
    // Get never creates a registry, so a missing registry and a missing controller end alike: a
    // warning, and the callback is dropped uncalled.
    CUIManager* ui = CUIManager::Get();
    CPopupItemGet* popup = ui != nullptr ? ui->get_component<CPopupItemGet>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("item-get popup: no item-get screen is registered; '{}' is not shown",
                            string_title);
        return;
    }
    ui->show(UI_STATE::POPUP_ITEMGET);
    popup->Refresh(std::move(callback), std::move(param), icon_name, string_title, string_desc, string_btn);
}

void CPopupItemGet::Awake()
{
    icon = At<lumar::ui::Image>(*this, "Icon");
    text_title = At<lumar::ui::Text>(*this, "Title");
    text_desc = At<lumar::ui::Text>(*this, "Text");
    text_btn = At<lumar::ui::Text>(*this, "Btn_Set/Btn_OneBtn/Text");
    lumar::Weak<CPopupItemGet> self(this);
    lumar::Transform* button = transform().Find("Btn_Set/Btn_OneBtn");
    CUIManager::add_button_event(button ? &button->gameObject() : nullptr,
                                 [self]
                                 {
                                     if (CPopupItemGet* popup = self.get())
                                         popup->Exit();
                                 });
}

void CPopupItemGet::Refresh(Callback callback_, std::any param_, const std::string& icon_name,
                            const std::string& string_title, const std::string& string_desc,
                            const std::string& string_btn)
{
    // A second Show before the popup closes overwrites both values, so the first caller's callback
    // does not run.
    callback = std::move(callback_);
    param = std::move(param_);
    if (icon != nullptr)
    {
        // The name goes in first because the size below is read from the sprite it selects; with
        // no sprite the old size stays.
        icon->SetSpriteName(icon_name);
        // Native size: the sprite's pixel size.
        if (const lumar::ui::Sprite* sprite = icon->sprite())
            lumar::ui::EnsureRect(icon->gameObject()).SetSizeDelta(sprite->size());
    }
    if (text_title != nullptr)
        text_title->SetText(string_title);
    if (text_desc != nullptr)
        text_desc->SetText(string_desc);
    if (text_btn != nullptr)
        text_btn->SetText(string_btn);
}

void CPopupItemGet::Exit()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_ITEMGET);
    // Copies, because the callback may call Show again, and Refresh would then overwrite the
    // std::function while it is still running. The hide comes first so that a popup reopened by
    // the callback is not closed again.
    const Callback pending = callback;
    const std::any handedBack = param;
    if (pending)
        pending(handedBack);
}

void CPopupItemGet::OnClose()
{
    Exit();
}

void CPopupItemGet::OnPopupback()
{
    Exit();
}

} // namespace ExpansionMap
