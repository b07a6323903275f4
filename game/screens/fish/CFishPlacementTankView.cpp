/*
 * Lists the fish of one tank as a recycled list, and turns a stored fish dropped on the page into
 * a request to put it in that tank. Refresh records the fish ids from the copy's tank, and Bind
 * reads each slot again when a cell is filled. The drop sends only a message; the rows follow when
 * the frame calls RefreshAllCell after a completed deploy. refTank has to be set through
 * Initialize first, as Refresh, Bind and OnDropped do nothing without it.
 */
#include "game/screens/fish/CFishPlacementTankView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/screens/fish/CFishManagementTankCell.h"
#include "game/screens/fish/FishPlacement.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefItem.h"
#include "game/ui/CDragDropArea.h"
#include "game/ui/CDraggableFishData.h"
#include "game/ui/CDraggableObject.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishManagement.h"

namespace ExpansionMap
{

void CFishPlacementTankView::Awake()
{
    scroll = GetComponent<lumar::ui::RecyclingList>();
    lumar::Weak<CFishPlacementTankView> self(this);
    // Added before the list is checked, so a page without a recycling list can still take drops.
    gameObject().AddComponent<CDragDropArea>().callbackOnDropped = [self](CDraggableObject& dragged)
    {
        if (CFishPlacementTankView* view = self.get())
            view->OnDropped(dragged);
    };
    if (scroll == nullptr)
    {
        lumar::Log::Error("tank page {}: no recycling list on the page", name());
        return;
    }
    scroll->onNewCell = [self](lumar::GameObject& cell)
    {
        CFishManagementTankCell* tankCell = cell.GetComponent<CFishManagementTankCell>();
        if (tankCell == nullptr)
            tankCell = &cell.AddComponent<CFishManagementTankCell>();
        // The tank is read when a cell is made, not when the callback is set, because the frame
        // calls Initialize only after adding this component.
        if (CFishPlacementTankView* view = self.get(); view != nullptr && view->refTank != nullptr)
            tankCell->SetTank(*view->refTank);
    };
    scroll->onBind = [self](lumar::GameObject& cell, int index)
    {
        if (CFishPlacementTankView* view = self.get())
            view->Bind(cell, index);
    };
}

void CFishPlacementTankView::Refresh()
{
    FishManagement* copy = FishPlacement::Copy();
    FishTank* tank = copy != nullptr && refTank != nullptr ? copy->tankInventory.Find(refTank->idx) : nullptr;
    if (tank == nullptr)
        return;
    // Reached only once the tank is found, so a failed lookup leaves the old rows alone. Fish 9
    // and 4 give items 4, 9 and Init(2).
    items.clear();
    for (const FishTankSlot* slot : FishPlacement::SortedByIdx(tank->fishes))
        items.push_back(slot->refFishIdx);
    if (scroll != nullptr)
        scroll->Init(static_cast<int>(items.size()));
}

void CFishPlacementTankView::Bind(lumar::GameObject& cell, int index)
{
    auto* view = cell.GetComponent<CFishManagementTankCell>();
    if (view == nullptr || refTank == nullptr || index < 0 || index >= static_cast<int>(items.size()))
        return;
    // Set on every bind too, since a cell made before refTank was known got no tank from
    // onNewCell.
    view->SetTank(*refTank);
    // The slot is looked up at every bind: a save point replaces the copy the page was made from.
    const int idx = items[static_cast<std::size_t>(index)];
    FishManagement* copy = FishPlacement::Copy();
    if (const FishTank* tank = copy != nullptr ? copy->tankInventory.Find(refTank->idx) : nullptr)
    {
        const auto it = std::find_if(tank->fishes.begin(), tank->fishes.end(),
                                     [idx](const FishTankSlot& s) { return s.refFishIdx == idx; });
        if (it != tank->fishes.end())
        {
            view->ScrollCellContent(*it);
            return;
        }
    }
    // Both a tank missing from the copy and a fish no longer in the tank end here; the row stays,
    // with a slot that carries just the id.
    FishTankSlot gone;
    gone.refFishIdx = idx;
    view->ScrollCellContent(gone);
}

void CFishPlacementTankView::EnableScrolling()
{
    if (auto* scrollRect = GetComponent<lumar::ui::ScrollRect>())
        scrollRect->SetEnabled(true);
}

void CFishPlacementTankView::RefreshAllCell(FishTank&)
{
    // The argument is not used: the page reads its own tank from the copy, and the frame has
    // already picked the page by tank id.
    Refresh();
    EnableScrolling();
}

void CFishPlacementTankView::Add(const FishTankSlot& slot)
{
    // A shown cell is updated in place, which leaves the list as it is. The full refresh covers
    // both a kind new to the tank and a listed kind that is scrolled out of view.
    if (CFishManagementTankCell* cell = FindCell(slot.refFishIdx))
        cell->Refresh(slot);
    else
        Refresh();
}

void CFishPlacementTankView::Remove(const FishTankSlot& slot)
{
    // With no shown cell the rows are left as they are; if the id is still in items, Bind copes
    // with a fish that has gone.
    if (FindCell(slot.refFishIdx) == nullptr)
        return;
    // The cell belongs to the list's pool: the list drops the row (or recounts it) and rebinds.
    Refresh();
}

CFishManagementTankCell* CFishPlacementTankView::FindCell(int refFishIdx) const
{
    for (CFishManagementTankCell* cell : gameObject().GetComponentsInChildren<CFishManagementTankCell>(false))
        if (cell->refFish() != nullptr && cell->refFish()->idx == refFishIdx)
            return cell;
    return nullptr;
}

void CFishPlacementTankView::OnDropped(CDraggableObject& dragged)
{
    const auto* data = dynamic_cast<const CDraggableFishData*>(dragged.customData.get());
    // Unlike a drop on the stored fish, the payload's own tank is not required: the target is the
    // tank of this page.
    if (data == nullptr || data->actionType != CDraggableBaseData::ACTION_TYPE::FISH_TO_TANK ||
        data->refFish == nullptr || refTank == nullptr)
        return;
    const FishManagement* copy = FishPlacement::Copy();
    // Pages exist for tanks the player does not own as well, so ownership is tested before a
    // request is sent.
    if (copy == nullptr || !copy->tankInventory.Exists(refTank->idx))
        return;
    lumar::Log::Debug("{} dropped.", lumar::ui::Localization::Shared().Get(data->refFish->textcode_name));
    if (CUser* user = FishPlacement::User())
        user->HandleMessage(GAME_MESSAGE::REQUEST_FISH_TO_TANK, MakeGameMessageArgs(data->refFish, refTank));
}

void CFishPlacementTankView::RestoreCellState(const RefFish& refFish)
{
    if (CFishManagementTankCell* cell = FindCell(refFish.idx))
        cell->RestoreCellState();
}

} // namespace ExpansionMap
