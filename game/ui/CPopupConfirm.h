#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

// The yes/no confirm popup (POPUP_CONFIRM) with one or two buttons; texts are final. The close
// button, the back key and the blocker answer CANCEL. Keeps its callback until the next Show.
class CPopupConfirm : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    enum class RESPONSE : std::int32_t
    {
        CANCEL = 0,
        YES = 1,
        NO = 2,
    };
    enum class BUTTON_TYPE : std::int32_t
    {
        SINGLE = 0,
        DOUBLE = 1,
    };
    using Callback = std::function<void(RESPONSE, const std::any&)>;

    // Shows the popup and fills it; `param` comes back with the answer.
    static void Show(Callback callback, std::any param, BUTTON_TYPE type, const std::string& title,
                     const std::string& desc);

    void Refresh(Callback callback, std::any param, BUTTON_TYPE type, const std::string& title,
                 const std::string& desc);
    // Hides the popup, then answers.
    void Exit(RESPONSE response);

    void Awake() override;
    void OnClose() override;
    void OnPopupback() override;

    BUTTON_TYPE button_type = BUTTON_TYPE::SINGLE;
    Callback callback;
    std::any param;
    lumar::ui::Text* text_title = nullptr;
    lumar::ui::Text* text_desc = nullptr;
    lumar::GameObject* bt_single_obj = nullptr;
    lumar::GameObject* bt_double_obj = nullptr;
};

} // namespace ExpansionMap
