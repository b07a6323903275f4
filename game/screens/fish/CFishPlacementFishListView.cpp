/*
 * Shows the fish that sit in no tank as a recycled list, and turns a tank fish dropped on it into
 * a request to move it back. RefreshList records the fish ids from the fish-management copy, and
 * Bind reads the matching slot afresh whenever the list wants a cell filled. A drop changes no row
 * by itself: it sends a message to the user, and the rows are rebuilt once the fish view reports a
 * completed deploy. A cancelled send restores just the one cell.
 */
#include "game/screens/fish/CFishPlacementFishListView.h"

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/fish/CFishView.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/screens/fish/CFishManagementInventoryCell.h"
#include "game/screens/fish/FishPlacement.h"
#include "game/tables/RefFish.h"
#include "game/ui/CDragDropArea.h"
#include "game/ui/CDraggableFishData.h"
#include "game/ui/CDraggableObject.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishManagement.h"

namespace ExpansionMap
{

void CFishPlacementFishListView::Awake()
{
    scroll = GetComponentInChildren<lumar::ui::RecyclingList>(true);
    objEmpty = Get("Empty_Set");
    textEmpty = Get<lumar::ui::Text>("Empty_Set/Text_Empty");
    // The callbacks hold a weak reference, so one that runs after this view is gone gets null and
    // does nothing.
    lumar::Weak<CFishPlacementFishListView> self(this);
    gameObject().AddComponent<CDragDropArea>().callbackOnDropped = [self](CDraggableObject& dragged)
    {
        if (CFishPlacementFishListView* view = self.get())
            view->OnDropped(dragged);
    };
    if (scroll != nullptr)
    {
        scroll->onNewCell = [](lumar::GameObject& cell)
        {
            // The test keeps a cell that already carries the component from getting a second one.
            if (cell.GetComponent<CFishManagementInventoryCell>() == nullptr)
                cell.AddComponent<CFishManagementInventoryCell>();
        };
        scroll->onBind = [self](lumar::GameObject& cell, int index)
        {
            if (CFishPlacementFishListView* view = self.get())
                view->Bind(cell, index);
        };
    }
    // This has no effect while there is no fish view; Refresh tries again later. The list
    // callbacks are set above, before RefreshList calls Init, so they are in place for any cell
    // Init makes.
    SubscribeFishView();
    RefreshList();
}

void CFishPlacementFishListView::SubscribeFishView()
{
    lumar::Weak<CFishPlacementFishListView> self(this);
    if (CFishView* fishView = FishPlacement::FishView())
    {
        // The view is remembered because FishPlacement::FishView() may return another one, or
        // null, by the time OnDestroy has to remove the callbacks.
        subscribedView = fishView;
        fishView->callbackCompletedToDeploy.Add(this,
                                                [self](FishTank& tank)
                                                {
                                                    if (CFishPlacementFishListView* view = self.get())
                                                        view->OnCompletedToDeploy(tank);
                                                });
        fishView->callbackCancelledToSendTank.Add(this,
                                                  [self](const RefFish& refFish)
                                                  {
                                                      if (CFishPlacementFishListView* view = self.get())
                                                          view->OnCancelledToSendTank(refFish);
                                                  });
    }
}

void CFishPlacementFishListView::OnDestroy()
{
    // Null when the fish view went away first; there is then nothing left to remove from.
    if (CFishView* fishView = subscribedView.get())
    {
        fishView->callbackCompletedToDeploy.Remove(this);
        fishView->callbackCancelledToSendTank.Remove(this);
    }
}

void CFishPlacementFishListView::RefreshList()
{
    // Cleared before the copy is tested, so without a copy the list ends up with 0 rows instead of
    // stale ones. Stored fish 7, 3 and 12 give items 3, 7, 12 and Init(3).
    items.clear();
    if (FishManagement* copy = FishPlacement::Copy())
    {
        for (const FishTankSlot* slot : FishTankSlot::SortByIdx(copy->GetRemainFishesInInventory()))
            items.push_back(slot->refFishIdx);
    }
    if (scroll != nullptr)
        scroll->Init(static_cast<int>(items.size()));
}

void CFishPlacementFishListView::Bind(lumar::GameObject& cell, int index)
{
    auto* view = cell.GetComponent<CFishManagementInventoryCell>();
    if (view == nullptr || index < 0 || index >= static_cast<int>(items.size()))
        return;
    // The slot is looked up at every bind: a save point replaces the copy the list was made from.
    const int idx = items[static_cast<std::size_t>(index)];
    FishManagement* copy = FishPlacement::Copy();
    if (const FishTankSlot* owned = copy != nullptr ? copy->fishInventory.FindSlot(idx) : nullptr)
    {
        view->ScrollCellContent(*owned);
        return;
    }
    // The fish has left the stored fish since items was built, or there is no copy. A slot with
    // just the id set is bound, so the row keeps its place and items stays aligned with the list
    // until the next RefreshList.
    FishTankSlot gone;
    gone.refFishIdx = idx;
    view->ScrollCellContent(gone);
}

void CFishPlacementFishListView::Refresh()
{
    SubscribeFishView();
    // RefreshTankState reads items, so it has to come after RefreshList.
    RefreshList();
    RefreshText();
    RefreshTankState();
}

void CFishPlacementFishListView::RefreshText()
{
    if (textEmpty != nullptr)
        textEmpty->SetText(lumar::ui::Localization::Shared().Get("fishmanage_place_label7"));
}

void CFishPlacementFishListView::RefreshTankState()
{
    CUIManager::set_active_obj(objEmpty, items.empty());
}

void CFishPlacementFishListView::RefreshAllCell()
{
    RefreshList();
    RefreshTankState();
}

void CFishPlacementFishListView::OnDropped(CDraggableObject& dragged)
{
    // The cast gives null both for a drag without a payload and for a payload of another type. The
    // tank is required as well, since the request names the tank the fish leaves.
    const auto* data = dynamic_cast<const CDraggableFishData*>(dragged.customData.get());
    if (data == nullptr || data->actionType != CDraggableBaseData::ACTION_TYPE::FISH_TO_INVENTORY ||
        data->refFish == nullptr || data->refTank == nullptr)
        return;
    lumar::Log::Debug("{} dropped.", lumar::ui::Localization::Shared().Get(data->refFish->textcode_name));
    if (CUser* user = FishPlacement::User())
        user->HandleMessage(GAME_MESSAGE::REQUEST_FISH_TO_INVENTORY,
                            MakeGameMessageArgs(data->refFish, data->refTank));
}

void CFishPlacementFishListView::OnCompletedToDeploy(FishTank&)
{
    RefreshList();
    RefreshTankState();
    // Scrolling is switched on through the list itself and not through the dragged cell, because
    // the rebuild may have dropped that cell's row, for example when the last fish of its kind
    // went into a tank.
    if (auto* scrollRect =
            scroll != nullptr ? scroll->gameObject().GetComponent<lumar::ui::ScrollRect>() : nullptr)
        scrollRect->SetEnabled(true);
}

CFishManagementInventoryCell* CFishPlacementFishListView::FindCell(const RefFish& refFish) const
{
    if (scroll == nullptr)
        return nullptr;
    // A kind that is scrolled out of view has no active cell, so the result can be null although
    // its id is in items. A cell that has not been bound yet may have no fish and is passed over.
    for (CFishManagementInventoryCell* cell :
         scroll->gameObject().GetComponentsInChildren<CFishManagementInventoryCell>(false))
        if (cell->refFish() != nullptr && cell->refFish()->idx == refFish.idx)
            return cell;
    return nullptr;
}

void CFishPlacementFishListView::OnCancelledToSendTank(const RefFish& refFish)
{
    // Nothing was moved, so the rows are still right and no rebuild is needed. Without a shown
    // cell there is no icon to bring back.
    if (CFishManagementInventoryCell* cell = FindCell(refFish))
        cell->RestoreCellState();
}

} // namespace ExpansionMap
