#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class RefBooster;

// The booster offer (POPUP_BOOSTER): the pearl price with the run's hours, or a shorter trial after a
// rewarded video. A choice closes the popup, then calls back with the row and whether it is the trial;
// closing otherwise calls nothing. The trial button is off while the trial cools down.
class CPopupBooster : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    using Callback = std::function<void(const RefBooster& row, bool isTrial)>;

    static void Show(const RefBooster& refData, Callback callback, bool enable_trial = true);

    void Awake() override;
    void Refresh(const RefBooster& refData, Callback callback, bool enable_trial);
    void OnClickBtPurchase();
    void OnClickBtTrial();
    void Exit();
    void OnClose() override { Exit(); }
    void OnPopupback() override { Exit(); }

    lumar::ui::Text* text_title = nullptr;
    lumar::ui::Text* text_desc = nullptr;
    lumar::ui::Text* text_cost = nullptr;
    lumar::ui::Image* image_icon = nullptr;
    lumar::ui::Image* image_cost = nullptr;
    lumar::ui::Text* text_duration = nullptr;
    lumar::ui::Text* text_trial_cost = nullptr;
    lumar::ui::Button* bt_trial = nullptr;
    const RefBooster* refData = nullptr;
    Callback callback;
};

} // namespace ExpansionMap
