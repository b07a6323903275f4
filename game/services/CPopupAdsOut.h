#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class CUser;

// The ads opt-out (POPUP_ADSOUT): the confirm button "Panel/Btn_Set/Btn_TwoBtn/Btn_00" withdraws the
// player's consent to interest-based videos, keeps the choice in the options ("AdsOut") and goes
// back to the about popup, as "Panel/Btn_Set/Btn_TwoBtn/Btn_01", "Panel/Btn_Exit" and the back key
// do without changing anything. Rewarded videos stay available.
class CPopupAdsOut : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    static void Show();

    void Awake() override;
    void OnClick_BtnRestart();
    void Exit();
    void OnClose() override { Exit(); }
    void OnPopupback() override { Exit(); }

private:
    CUser* user() const;
};

} // namespace ExpansionMap
