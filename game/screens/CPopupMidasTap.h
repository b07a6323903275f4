#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

// The Midas-tap offer (POPUP_MIDASTAP): a trial after a rewarded video or the store product. A choice
// closes the popup, then calls back with whether it is the trial; the trial button works only when
// enabled. Closing otherwise calls nothing.
class CPopupMidasTap : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    using Callback = std::function<void(bool isTrial)>;

    static void Show(Callback callback, const std::string& title, const std::string& image_name,
                     const std::string& desc_0, const std::string& desc_1, const std::string& cost,
                     bool enable_bt_ad);

    void Awake() override;
    void Refresh(Callback callback, const std::string& title, const std::string& image_name,
                 const std::string& desc_0, const std::string& desc_1, const std::string& cost,
                 bool enable_bt_ad);
    void OnClickBtPurchase();
    void OnClickBtTrial();
    void Exit();
    void OnClose() override { Exit(); }
    void OnPopupback() override { Exit(); }

    lumar::ui::Text* text_title = nullptr;
    lumar::ui::Text* text_desc_0 = nullptr;
    lumar::ui::Text* text_desc_1 = nullptr;
    lumar::ui::Text* text_bt_ad = nullptr;
    lumar::ui::Text* text_bt_cost = nullptr;
    lumar::ui::Text* text_cost = nullptr;
    lumar::ui::Image* image_icon = nullptr;
    lumar::ui::Button* bt_ad = nullptr;
    Callback callback;
    bool enable_trial = false;
};

} // namespace ExpansionMap
