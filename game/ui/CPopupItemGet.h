#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

// The item-get popup (POPUP_ITEMGET) that announces a reward: an atlas icon, a title, a text and
// one button. The button, the back key and the blocker all close it and hand `param` back.
class CPopupItemGet : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    using Callback = std::function<void(const std::any&)>;

    // The caption is the localised "btn_get".
    static void Show(Callback callback, std::any param, const std::string& icon_name,
                     const std::string& string_title, const std::string& string_desc);
    static void Show(Callback callback, std::any param, const std::string& icon_name,
                     const std::string& string_title, const std::string& string_desc,
                     const std::string& string_btn);

    void Refresh(Callback callback, std::any param, const std::string& icon_name,
                 const std::string& string_title, const std::string& string_desc,
                 const std::string& string_btn);
    // Hides the popup, then calls back with the parameter.
    void Exit();

    void Awake() override;
    void OnClose() override;
    void OnPopupback() override;

    lumar::ui::Image* icon = nullptr;
    lumar::ui::Text* text_title = nullptr;
    lumar::ui::Text* text_desc = nullptr;
    lumar::ui::Text* text_btn = nullptr;
    Callback callback;
    std::any param;
};

} // namespace ExpansionMap
