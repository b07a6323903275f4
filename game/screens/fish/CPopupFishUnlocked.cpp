/*
 * Presents an unlocked fish together with its unlock conditions. Show asks the UI manager for the
 * popup and then fills it through Refresh, which binds the parts once, stores the fish and draws
 * icon, texts and condition cells. A language change repeats only RefreshTexts, working from the
 * stored refFish. Either button leads to OnExit, which hides the popup and notifies the popup
 * services.
 */
#include "game/screens/fish/CPopupFishUnlocked.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/fish/CFishUnlockUtil.h"
#include "game/frame/EngineUtil.h"
#include "game/screens/fish/CPopupFishUnlockedCell.h"
#include "game/screens/fish/FishPopupParts.h"
#include "game/screens/fish/IFishPopupServices.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/ui/CUIManager.h"
#include "game/ui/ITutorials.h"

namespace ExpansionMap
{

using Parts = FishPopupParts;

void CPopupFishUnlocked::Show(const RefFish& refFish)
{
    // During a tutorial the call is dropped, not queued, so nothing here shows this fish once the
    // tutorial ends.
    if (Service<ITutorials>::Get().IsTutorialPlaying())
        return;
    CUIManager* ui = CUIManager::Get();
    CPopupFishUnlocked* popup = ui != nullptr ? ui->get_component<CPopupFishUnlocked>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning(
            "fish unlocked popup: no fish unlocked screen is registered; fish {} is not shown", refFish.idx);
        return;
    }
    ui->ShowPopup(UI_STATE::POPUP_FISH_UNLOCKED);
    popup->Refresh(refFish);
}

void CPopupFishUnlocked::Initialize()
{
    if (isInitialized)
        return;
    isInitialized = true;
    textTitle = Parts::At<lumar::ui::Text>(*this, "Title_BG/Title");
    imageIcon = Parts::At<lumar::ui::Image>(*this, "Icon/Icon");
    textSubTitle = Parts::At<lumar::ui::Text>(*this, "Icon/Title");
    textUnlockTitle = Parts::At<lumar::ui::Text>(*this, "Pannel_Condition/Title_Text/Text_01");
    for (int i = 0; i < kConditionRows; ++i)
    {
        // The index follows a fixed 0, giving Unlock_List_00, Unlock_List_01 and so on; this
        // pattern keeps two digits for one-digit indices only.
        lumar::GameObject* row =
            Parts::ChildObject(*this, "Pannel_Condition/Unlock_List_0" + std::to_string(i));
        CPopupFishUnlockedCell* cell =
            row != nullptr ? &EngineUtil::AddComponentOnce<CPopupFishUnlockedCell>(*row) : nullptr;
        if (cell != nullptr)
            cell->Initialize();
        // A missing row is stored as null, which keeps the later cells at their own index; the
        // loops over conditionList check for it.
        conditionList[static_cast<std::size_t>(i)] = cell;
    }
    imageTitleBg = Parts::At<lumar::ui::Image>(*this, "Title_BG");
    objRaritySet = Parts::ChildObject(*this, "Rarity_Set");
    textRarity = Parts::At<lumar::ui::Text>(*this, "Rarity_Set/Text");
    if (auto* caption = Parts::At<lumar::ui::Text>(*this, "Btn_Set/Btn_OneBtn/Text"))
        EngineUtil::SetLocalizeKey(*caption, "btn_confirm");
    // The handlers hold the popup weakly, so a click handled after it is gone does nothing.
    lumar::Weak<CPopupFishUnlocked> self(this);
    for (const char* path : {"Btn_Exit", "Btn_Set/Btn_OneBtn"})
    {
        CUIManager::add_button_event(Parts::ChildObject(*this, path),
                                     [self]
                                     {
                                         if (CPopupFishUnlocked* popup = self.get())
                                             popup->OnExit();
                                     });
    }
}

void CPopupFishUnlocked::Refresh(const RefFish& fish)
{
    Initialize();
    // Set before RefreshTexts, which returns at once without a fish. The pointer is kept for later
    // language changes, so the row has to stay valid that long.
    refFish = &fish;
    Parts::SetIcon(imageIcon, fish);
    RefreshTexts();
    // Placed here and not in RefreshTexts, so that a language change cannot start the tutorial. It
    // starts only when both flags of the fish are set, the service is not offline and it still
    // asks for the tutorial.
    if (fish.is_hidden && fish.is_lineup)
    {
        IFishPopupServices& services = Service<IFishPopupServices>::Get();
        if (!services.IsOffline() && services.IsNeedToPlayHiddenFishTutorial())
            services.StartTutorial();
    }
}

void CPopupFishUnlocked::RefreshTexts()
{
    if (refFish == nullptr)
        return;
    if (textTitle != nullptr)
        textTitle->SetText(Parts::Localised(refFish->is_hidden ? "hiddenfish_label3" : "popup_unlock_title"));
    Parts::ShowRarity(*refFish, textRarity, objRaritySet, imageTitleBg);
    if (textSubTitle != nullptr)
        textSubTitle->SetText(Parts::Localised(refFish->textcode_name));
    RefreshUnlockConditions(*refFish);
}

void CPopupFishUnlocked::RefreshUnlockConditions(const RefFish& fish)
{
    if (textUnlockTitle != nullptr)
        textUnlockTitle->SetText(Parts::Localised("hiddenfish_label2"));
    // All cells are hidden first because the popup is reused: after a fish with three conditions,
    // one with a single condition fills cell 0 and leaves cells 1 and 2 hidden.
    for (CPopupFishUnlockedCell* cell : conditionList)
    {
        if (cell != nullptr)
            CUIManager::set_active_obj(&cell->gameObject(), false);
    }
    const std::vector<const RefFishUnlockCondition*> rows = RefFishUnlockCondition::FindAll(fish.idx);
    // Three cells; further conditions are not shown.
    for (std::size_t i = 0; i < rows.size() && i < conditionList.size(); ++i)
    {
        // Condition i belongs to cell i, so a condition whose cell is missing is skipped, not
        // moved to the next cell.
        if (CPopupFishUnlockedCell* cell = conditionList[i])
        {
            CUIManager::set_active_obj(&cell->gameObject(), true);
            cell->Refresh(CFishUnlockUtil::GetConditionText(*rows[i]));
        }
    }
}

void CPopupFishUnlocked::OnLocalize()
{
    RefreshTexts();
}

void CPopupFishUnlocked::OnExit()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_FISH_UNLOCKED);
    // Sent after the request to hide, and also when there is no UI manager to hide the popup.
    Service<IFishPopupServices>::Get().SendNextTimingControl();
}

} // namespace ExpansionMap
