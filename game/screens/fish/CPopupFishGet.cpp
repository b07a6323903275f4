/*
 * Fills and closes the popup that announces a newly created fish. Show finds the registered
 * screen, requests it from the UI manager and passes the fish to Refresh, which binds the parts on
 * first use, stores fish and callback, and draws. Both buttons and both back handlers end in Exit,
 * which hides the screen and then reports the fish. RefreshTexts works from the stored refData, so
 * a language change can redraw without a new call to Show.
 */
#include "game/screens/fish/CPopupFishGet.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/frame/EngineUtil.h"
#include "game/screens/fish/FishPopupParts.h"
#include "game/screens/fish/FishRecords.h"
#include "game/tables/RefFish.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

using Parts = FishPopupParts;

void CPopupFishGet::Show(const RefFish& refFish, Callback callback)
{
    CUIManager* ui = CUIManager::Get();
    CPopupFishGet* popup = ui != nullptr ? ui->get_component<CPopupFishGet>() : nullptr;
    if (popup == nullptr)
    {
        // This path drops the callback uncalled, so a caller must not rely on it to continue its
        // own flow.
        lumar::Log::Warning("fish get popup: no fish get screen is registered; fish {} is not shown",
                            refFish.idx);
        return;
    }
    ui->ShowPopup(UI_STATE::POPUP_FISH_GET);
    popup->Refresh(refFish, std::move(callback));
}

void CPopupFishGet::Initialize()
{
    // Refresh calls this each time; the flag stops the button handlers from being added again.
    if (isInitialized)
        return;
    isInitialized = true;
    textTitle = Parts::At<lumar::ui::Text>(*this, "Title");
    textFish = Parts::At<lumar::ui::Text>(*this, "Text_Fish");
    textDesc0 = Parts::At<lumar::ui::Text>(*this, "Text_Desc_00");
    textDesc1 = Parts::At<lumar::ui::Text>(*this, "Text_Desc_01");
    // The blank before the underscore is part of the path, here and in the next line; lookups go
    // by the exact child name.
    textTap = Parts::At<lumar::ui::Text>(*this, "Text _Tap");
    textSec = Parts::At<lumar::ui::Text>(*this, "Text _Sec");
    textBtn = Parts::At<lumar::ui::Text>(*this, "Btn_Set/Btn_OneBtn/Text");
    imageIcon = Parts::At<lumar::ui::Image>(*this, "Icon");
    imageTitleBg = Parts::At<lumar::ui::Image>(*this, "Title_BG");
    objRaritySet = Parts::ChildObject(*this, "Rarity_Set");
    textRarity = Parts::At<lumar::ui::Text>(*this, "Rarity_Set/Text");
    const std::pair<lumar::ui::Text*, const char*> keys[] = {{textTitle, "popup_createfish_label"},
                                                             {textDesc0, "popup_createfish_title"},
                                                             {textDesc1, "popup_createfish_label"},
                                                             {textBtn, "btn_confirm"}};
    for (const auto& [label, key] : keys)
    {
        if (label != nullptr)
            EngineUtil::SetLocalizeKey(*label, key);
    }
    lumar::Weak<CPopupFishGet> self(this);
    for (const char* path : {"Btn_Exit", "Btn_Set/Btn_OneBtn"})
    {
        CUIManager::add_button_event(Parts::ChildObject(*this, path),
                                     [self]
                                     {
                                         if (CPopupFishGet* popup = self.get())
                                             popup->Exit();
                                     });
    }
}

void CPopupFishGet::Refresh(const RefFish& fish, Callback callback_)
{
    Initialize();
    callback = std::move(callback_);
    // Only the address is kept, so the row must stay valid until the call in Exit.
    refData = &fish;
    RefreshTexts();
    Parts::SetIcon(imageIcon, fish);
    Parts::ShowRarity(fish, textRarity, objRaritySet, imageTitleBg);
}

void CPopupFishGet::RefreshTexts()
{
    // OnLocalize can arrive before a first fish has been set.
    if (refData == nullptr)
        return;
    if (textFish != nullptr)
        textFish->SetText(Parts::Localised(refData->textcode_name));
    const FishManagement* records = FishRecords::Get(USERDATA_TYPE::ORIGINAL);
    // Without records the bonus reads 0. The same number goes into both texts, so a bonus of 12 is
    // passed as "12" to each format.
    const std::string bonus =
        std::to_string(records != nullptr ? records->GetCurrentVitalityBonusForUI() : 0);
    lumar::ui::Localization& texts = lumar::ui::Localization::Shared();
    if (textTap != nullptr)
        textTap->SetText(texts.GetFormat("popup_createfish_bonus1", {bonus}));
    if (textSec != nullptr)
        textSec->SetText(texts.GetFormat("popup_createfish_bonus2", {bonus}));
    Parts::ShowRarity(*refData, textRarity, objRaritySet, imageTitleBg);
}

void CPopupFishGet::OnLocalize()
{
    RefreshTexts();
}

void CPopupFishGet::Exit()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_FISH_GET);
    // A copy is run, not the member: if the callback shows this popup again, Refresh replaces
    // `callback`, which would otherwise destroy the function while it is still running.
    const Callback pending = callback;
    if (pending && refData != nullptr)
        pending(*refData);
}

} // namespace ExpansionMap
