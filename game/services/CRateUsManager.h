#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/frame/GameMessageArgs.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class CUser;

// Asks a player whose stone has reached level 50 to rate the game after a photo-mode visit in which
// every outcome reported (CHECK_CONDITION_RATEUS: a picture or recording saved, a recording shared;
// false for a visit opened for a new fish) was true. SHOW_POPUP_RATEUS decides and forgets the
// outcomes. Yes opens the store page (the setting "store_page_url") and ends the prompt for good; no
// waits the record's gap time.
class CRateUsManager : public lumar::Component
{
public:
    static constexpr int kMinStoneLevel = 50;

    void Initialize(CUser& owner);
    void OnCheckCondition(const GameMessageArgs& args);
    void OnShowPopup(const GameMessageArgs& args);
    bool IsMeetCondition() const;
    void Callback_Popup(bool is_yes);

    const std::vector<bool>& conditions() const { return conditions_; }

private:
    CUser* user = nullptr;
    std::vector<bool> conditions_;
};

// The rate-us popup (POPUP_RATEUS): "Panel/Title", "Panel/Text_Desc", the one button
// "Panel/Btn_Set/Btn_OneBtn" (yes) and "Panel/Btn_Exit" (no, as the back key and the background).
class CPopupRateUs : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    static void Show(std::function<void(bool is_yes)> callback);

    void Awake() override;
    void Refresh(std::function<void(bool is_yes)> callback);
    void OnClickButton() { Exit(true); }
    void OnClose() override { Exit(false); }
    void OnPopupback() override { Exit(false); }
    void Exit(bool is_yes);

private:
    std::function<void(bool)> callback_;
};

} // namespace ExpansionMap
