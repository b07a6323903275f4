/*
 * Runs the opt-out popup from opening to closing. Awake fills the texts and binds the three
 * buttons; confirm records the choice and then leaves through the same Exit as cancel and the
 * close button. The choice goes two ways: into the player's saved options and to the running video
 * manager.
 */
#include "game/services/CPopupAdsOut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/services/CVideoAdManager.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/OptionData.h"

namespace ExpansionMap
{
namespace
{

lumar::GameObject* Child(const lumar::Component& owner, const char* path)
{
    lumar::Transform* t = owner.transform().Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

void SetLocalText(const lumar::Component& owner, const char* path, const char* key)
{
    lumar::GameObject* object = Child(owner, path);
    if (auto* text = object != nullptr ? object->GetComponent<lumar::ui::Text>() : nullptr)
        text->SetText(lumar::ui::Localization::Shared().Get(key));
}

} // namespace

void CPopupAdsOut::Show()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->show(UI_STATE::POPUP_ADSOUT);
}

void CPopupAdsOut::Awake()
{
    SetLocalText(*this, "Panel/Title", "popup_adsout_title");
    SetLocalText(*this, "Panel/Text_Desc", "popup_adsout_desc");
    SetLocalText(*this, "Panel/Btn_Set/Btn_TwoBtn/Btn_00/Text", "popup_adsout_confirm");
    SetLocalText(*this, "Panel/Btn_Set/Btn_TwoBtn/Btn_01/Text", "common_button_Cancel");
    // The click handlers hold a weak handle, so a click that arrives after the popup is gone does
    // nothing.
    lumar::Weak<CPopupAdsOut> self(this);
    auto bind = [&](const char* path, void (CPopupAdsOut::*action)())
    {
        CUIManager::add_button_event(Child(*this, path),
                                     [self, action]
                                     {
                                         if (CPopupAdsOut* popup = self.get())
                                             (popup->*action)();
                                     });
    };
    bind("Panel/Btn_Exit", &CPopupAdsOut::Exit);
    bind("Panel/Btn_Set/Btn_TwoBtn/Btn_01", &CPopupAdsOut::Exit);
    bind("Panel/Btn_Set/Btn_TwoBtn/Btn_00", &CPopupAdsOut::OnClick_BtnRestart);
}

CUser* CPopupAdsOut::user() const
{
    return CUser::Current();
}

// The flag is set before Save so that the save contains it. Without a player only the saving is
// skipped: the video manager is still told and the popup still closes.
void CPopupAdsOut::OnClick_BtnRestart()
{
    if (CUser* player = user())
    {
        player->optionData().set_isAdsOut(true);
        player->Save(false);
    }
    else
    {
        lumar::Log::Warning("ads opt-out: no player; the choice is not kept");
    }
    if (CVideoAdManager* videos = CVideoAdManager::Get())
        videos->CancelInterestAds();
    Exit();
}

// Swaps this popup for the about popup. Without a UI manager neither step runs.
void CPopupAdsOut::Exit()
{
    CUIManager* ui = CUIManager::Get();
    if (ui == nullptr)
        return;
    ui->hide(UI_STATE::POPUP_ADSOUT);
    ui->show(UI_STATE::POPUP_ABOUT);
}

} // namespace ExpansionMap
