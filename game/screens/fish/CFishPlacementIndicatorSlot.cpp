/*
 * Drives one tank slot by switching between three child objects: the add button, the current tank
 * and another owned tank. The display methods call Bind first, so they work even if the slot's
 * object has never been active. A touch on the tank goes to the indicator, while the add button
 * opens its popup directly.
 */
#include "game/screens/fish/CFishPlacementIndicatorSlot.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/screens/CPopupAddFishTank.h"
#include "game/screens/fish/CFishPlacementIndicator.h"
#include "game/tables/RefItem.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void CFishPlacementIndicatorSlot::Bind()
{
    // RefreshText runs again on each refresh and language change; without this guard every run
    // would add the button events once more.
    if (bound)
        return;
    bound = true;
    objAdd = Get("Add");
    objOn = Get("Tank_On");
    objOff = Get("Tank_Off");
    textAdd = Get<lumar::ui::Text>("Add/Text");
    txtTitleOn = Get<lumar::ui::Text>("Tank_On/Text");
    txtTitleOff = Get<lumar::ui::Text>("Tank_Off/Text");
    lumar::Weak<CFishPlacementIndicatorSlot> self(this);
    // The touch sits under Tank_Off, which is hidden while the tank is current, so the current
    // tank cannot be chosen again from here.
    CUIManager::add_button_event(Get("Tank_Off/BG"),
                                 [self]
                                 {
                                     if (CFishPlacementIndicatorSlot* slot = self.get())
                                         slot->OnTouch();
                                 });
    CUIManager::add_button_event(objAdd,
                                 [self]
                                 {
                                     if (CFishPlacementIndicatorSlot* slot = self.get())
                                         slot->OnAdd();
                                 });
}

void CFishPlacementIndicatorSlot::Refresh(const RefItem& tankPreset, int index,
                                          CFishPlacementIndicator& owner)
{
    // The fields are set first because RefreshText builds the title from uiSlotIndex.
    refTank = &tankPreset;
    uiSlotIndex = index;
    indicator = &owner;
    RefreshText();
}

void CFishPlacementIndicatorSlot::RefreshText()
{
    Bind();
    lumar::ui::Localization& texts = lumar::ui::Localization::Shared();
    // Shown numbers count from 1: uiSlotIndex 0 gives 1. Both titles are written, whichever is
    // visible, so a later change of mark needs no new text.
    const std::string title = texts.GetFormat("fishmanage_place_label1", {std::to_string(uiSlotIndex + 1)});
    if (txtTitleOn != nullptr)
        txtTitleOn->SetText(title);
    if (txtTitleOff != nullptr)
        txtTitleOff->SetText(title);
    if (textAdd != nullptr)
        textAdd->SetText(texts.Get("fishmanage_place_label2"));
}

void CFishPlacementIndicatorSlot::ShowAddButton()
{
    Bind();
    CUIManager::set_active_obj(objOn, false);
    CUIManager::set_active_obj(objOff, false);
    CUIManager::set_active_obj(objAdd, true);
}

void CFishPlacementIndicatorSlot::SetActivatedMark(bool isCurrent)
{
    Bind();
    // The add button goes off for either value of isCurrent, so this is meant for slots that show
    // a tank; ShowAddButton is the way back.
    CUIManager::set_active_obj(objAdd, false);
    CUIManager::set_active_obj(objOn, isCurrent);
    CUIManager::set_active_obj(objOff, !isCurrent);
}

void CFishPlacementIndicatorSlot::OnTouch()
{
    if (indicator != nullptr && refTank != nullptr)
        indicator->OnSelected(uiSlotIndex, *refTank);
}

void CFishPlacementIndicatorSlot::OnAdd()
{
    // The row is looked up by id in the item table; a slot without a tank, or an id without a row,
    // opens nothing.
    if (const RefItem* row = refTank != nullptr ? RefItem::Find(refTank->idx) : nullptr)
        CPopupAddFishTank::Show(*row);
}

} // namespace ExpansionMap
