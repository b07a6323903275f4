/*
 * Builds the row of tank slots and keeps it in step with the tanks the fish-management copy owns.
 * Initialize ties each tank row to a child object and has to run first, since the other methods
 * work on the slots it collects. Refresh then sets visibility, the current mark and the add
 * buttons, in that order. A touch returns through OnSelected, which stores the choice in the copy
 * before telling the tab.
 */
#include "game/screens/fish/CFishPlacementIndicator.h"

#include <string>

#include "engine/core/Log.h"
#include "game/screens/CPopupAddFishTank.h"
#include "game/screens/fish/CFishManagementTapPlacement.h"
#include "game/screens/fish/CFishPlacementIndicatorSlot.h"
#include "game/screens/fish/FishPlacement.h"
#include "game/tables/RefItem.h"
#include "game/userdata/FishManagement.h"

namespace ExpansionMap
{

void CFishPlacementIndicator::Initialize(CFishManagementTapPlacement& tab)
{
    placementView = &tab;
    slots.clear();
    const std::vector<const RefItem*> rows = FishPlacement::TankRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        // Object names count from 1 while rows count from 0: row 0 uses "Tank (1)".
        lumar::GameObject* object = Get("Tank (" + std::to_string(i + 1) + ")");
        if (object == nullptr)
        {
            lumar::Log::Error("fish management: no tank slot \"Tank ({})\" for tank {}", i + 1, rows[i]->idx);
            // Stopping here, rather than skipping the row, keeps a slot's position in slots equal
            // to its uiSlotIndex.
            break;
        }
        auto* slot = object->GetComponent<CFishPlacementIndicatorSlot>();
        if (slot == nullptr)
            slot = &object->AddComponent<CFishPlacementIndicatorSlot>();
        slot->uiSlotIndex = static_cast<int>(i);
        slot->refTank = rows[i];
        slot->indicator = this;
        // Needs uiSlotIndex, which the title is made from, so it follows the assignments above.
        slot->RefreshText();
        slots.push_back(slot);
        object->SetActive(HasTank(rows[i]->idx));
    }
    RefreshAddButton();
}

bool CFishPlacementIndicator::HasTank(int refTankIdx) const
{
    const FishManagement* copy = FishPlacement::Copy();
    return copy != nullptr && copy->tankInventory.Exists(refTankIdx);
}

void CFishPlacementIndicator::RefreshAddButton()
{
    // Starts false, so the first slot never offers a purchase. With ownership yes, no, no, yes,
    // no, the add button appears on the second and fifth slots; the third is passed over because
    // the second is not owned.
    bool previousOwned = false;
    for (CFishPlacementIndicatorSlot* slot : slots)
    {
        const bool owned = slot->refTank != nullptr && HasTank(slot->refTank->idx);
        if (!owned && previousOwned)
        {
            slot->gameObject().SetActive(true);
            slot->ShowAddButton();
        }
        previousOwned = owned;
    }
}

void CFishPlacementIndicator::Refresh()
{
    const FishManagement* copy = FishPlacement::Copy();
    const int current = copy != nullptr ? copy->tankInventory.refCurrentTankIdx : 0;
    currentUiIndex_ = GetUiIndexByTankIdx(current);
    // The index is set before the call, so a listener that reads currentUiIndex sees the new
    // value.
    callbackSnapFinished();
    // The slots were built before any copy existed (the popup is made hidden): owned ones show now.
    for (CFishPlacementIndicatorSlot* slot : slots)
        slot->gameObject().SetActive(slot->refTank != nullptr && HasTank(slot->refTank->idx));
    SetActivatedTankMark(current);
    // The loop above hid each slot whose tank is not owned; this shows again those that offer a
    // purchase, so it must come later.
    RefreshAddButton();
    for (CFishPlacementIndicatorSlot* slot : slots)
        slot->RefreshText();
}

int CFishPlacementIndicator::GetUiIndexByTankIdx(int refTankIdx) const
{
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i]->refTank != nullptr && slots[i]->refTank->idx == refTankIdx)
            return static_cast<int>(i);
    return 0;
}

void CFishPlacementIndicator::SetActivatedTankMark(int refTankIdx)
{
    // Slots not owned are left out because SetActivatedMark would replace their add button with a
    // tank title. The marks are cleared first, then the first slot with the wanted id gets its
    // own.
    for (CFishPlacementIndicatorSlot* slot : slots)
        if (slot->refTank != nullptr && HasTank(slot->refTank->idx))
            slot->SetActivatedMark(false);
    for (CFishPlacementIndicatorSlot* slot : slots)
        if (slot->refTank != nullptr && slot->refTank->idx == refTankIdx)
        {
            slot->SetActivatedMark(true);
            break;
        }
}

void CFishPlacementIndicator::OnSelected(int uiIndex, const RefItem& refTank)
{
    currentUiIndex_ = uiIndex;
    callbackSnapFinished();
    // The copy changes before the tab is told, so whatever the tab reads from it in response
    // already has the new current tank.
    if (FishManagement* copy = FishPlacement::Copy())
        copy->tankInventory.ActivateTank(refTank.idx);
    if (placementView != nullptr)
        placementView->OnTankSelected(currentUiIndex_);
}

void CFishPlacementIndicator::AddTank(int refTankIdx)
{
    if (const RefItem* row = RefItem::Find(refTankIdx))
        CPopupAddFishTank::Show(*row);
}

} // namespace ExpansionMap
