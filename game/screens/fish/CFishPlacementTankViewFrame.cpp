/*
 * Builds one page per tank row inside a snapping pager and passes tank events on to the page
 * concerned. Awake gets the pager, and Initialize then creates the pages once, in tank row order.
 * Events that name a tank find their page by tank id, whereas a selection goes to the pager by
 * index. The pages hold no fish until Refresh fills them from the copy.
 */
#include "game/screens/fish/CFishPlacementTankViewFrame.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/fish/CFishView.h"
#include "game/frame/EngineUtil.h"
#include "game/screens/fish/CFishPlacementTankView.h"
#include "game/screens/fish/FishPlacement.h"
#include "game/tables/RefItem.h"
#include "game/ui/widgets/CScrollSnap.h"
#include "game/userdata/FishTank.h"

namespace ExpansionMap
{

void CFishPlacementTankViewFrame::Awake()
{
    snap = &EngineUtil::AddComponentOnce<CScrollSnap>(gameObject());
    SubscribeFishView();
}

void CFishPlacementTankViewFrame::SubscribeFishView()
{
    lumar::Weak<CFishPlacementTankViewFrame> self(this);
    if (CFishView* fishView = FishPlacement::FishView())
    {
        // Kept so that OnDestroy removes the callbacks from the view they were added to, even if
        // FishPlacement::FishView() has changed since.
        subscribedView = fishView;
        fishView->callbackCompletedToDeploy.Add(this,
                                                [self](FishTank& tank)
                                                {
                                                    if (CFishPlacementTankViewFrame* frame = self.get())
                                                        frame->OnCompletedToDeploy(tank);
                                                });
        fishView->callbackCancelledToSendInventory.Add(
            this,
            [self](const RefFish& refFish, FishTank& tank)
            {
                if (CFishPlacementTankViewFrame* frame = self.get())
                    frame->OnCancelledToSendInventory(refFish, tank);
            });
    }
}

void CFishPlacementTankViewFrame::OnDestroy()
{
    // The weak reference is null if the fish view is already gone, and the removal is skipped.
    if (CFishView* fishView = subscribedView.get())
    {
        fishView->callbackCompletedToDeploy.Remove(this);
        fishView->callbackCancelledToSendInventory.Remove(this);
    }
}

void CFishPlacementTankViewFrame::Initialize()
{
    // A filled listView means the pages exist; building again would add a second set to the panel.
    // Before Awake snap is null and nothing is built, so a later call can still succeed.
    if (!listView.empty() || snap == nullptr || snap->panel == nullptr)
        return;
    const std::vector<const RefItem*> rows = FishPlacement::TankRows();
    if (rows.empty())
        return;
    lumar::Transform& panel = snap->panel->transform();
    // The first page is the template of the others.
    lumar::GameObject* first = lumar::Resources::Instantiate(kPageTemplate, &panel);
    if (first == nullptr)
    {
        lumar::Log::Error("fish management: the tank page {} is missing", kPageTemplate);
        return;
    }
    // The template instance serves as the first page, so one fewer is requested: 4 tank rows need
    // 3 more. The empty case returned earlier, which keeps this number from being -1.
    snap->CreateCellsByPrefab(first, static_cast<int>(rows.size()) - 1);
    // Child i of the panel becomes the page of row i, so the panel must hold no other children
    // ahead of the pages. The childCount test ends the loop early if fewer pages were made: 4 rows
    // and 3 children give 3 pages.
    for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) < panel.childCount(); ++i)
    {
        auto& page = panel.GetChild(static_cast<int>(i))->gameObject().AddComponent<CFishPlacementTankView>();
        page.Initialize(*rows[i]);
        listView.push_back(&page);
    }
}

void CFishPlacementTankViewFrame::Refresh()
{
    SubscribeFishView();
    // Pages of tanks that are not owned are called as well; they return without changing their
    // rows.
    for (CFishPlacementTankView* page : listView)
        page->Refresh();
}

void CFishPlacementTankViewFrame::OnCompletedToDeploy(FishTank& tank)
{
    RefreshAllCell(tank);
}

void CFishPlacementTankViewFrame::RefreshAllCell(FishTank& tank)
{
    // Only the page of the affected tank is rebuilt; a tank id without a page is ignored.
    if (CFishPlacementTankView* page = Find(tank.refTankId))
        page->RefreshAllCell(tank);
}

CFishPlacementTankView* CFishPlacementTankViewFrame::Find(int refTankId) const
{
    for (CFishPlacementTankView* page : listView)
        if (page->refTank != nullptr && page->refTank->idx == refTankId)
            return page;
    return nullptr;
}

void CFishPlacementTankViewFrame::OnCancelledToSendInventory(const RefFish& refFish, FishTank& tank)
{
    // The fish never left the tank, so its cell is restored and the rows stay as they are.
    if (CFishPlacementTankView* page = Find(tank.refTankId))
        page->RestoreCellState(refFish);
}

CFishPlacementTankView* CFishPlacementTankViewFrame::FindByUiIndex(int uiIndex) const
{
    if (uiIndex < 0 || uiIndex >= static_cast<int>(listView.size()))
        return nullptr;
    return listView[static_cast<std::size_t>(uiIndex)];
}

void CFishPlacementTankViewFrame::OnTankAdded(const RefItem& refTank)
{
    // Each page was made for its row whether or not the tank was owned, so a new tank needs no new
    // page, just a refresh that can now find it in the copy.
    if (CFishPlacementTankView* page = Find(refTank.idx))
    {
        page->Initialize(refTank);
        page->Refresh();
    }
}

void CFishPlacementTankViewFrame::OnTankSelected(int uiIndex)
{
    if (snap != nullptr)
        snap->MoveTo(uiIndex);
}

} // namespace ExpansionMap
