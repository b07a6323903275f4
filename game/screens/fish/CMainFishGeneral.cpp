/*
 * Drives a recycled list whose row count comes from CFishManager::FindFishListForMainCell. Awake
 * prepares and fills the list, and later refreshes rebuild it when the count changed or redraw it
 * otherwise. The page also subscribes to the fish view and drops that subscription in OnDestroy.
 * Refresh with a fish turns its list index into a content offset and moves there, by the ScrollTo
 * coroutine when active and at once when not.
 */
#include "game/screens/fish/CMainFishGeneral.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/Service.h"
#include "game/fish/CFishManager.h"
#include "game/fish/CFishView.h"
#include "game/fish/IGameFishView.h"
#include "game/screens/fish/CMainFishGeneralCell.h"
#include "game/tables/RefFish.h"

namespace ExpansionMap
{
namespace
{

// Resolved through the list's own contentPath at each use; null when that child does not exist,
// which the callers check for.
lumar::ui::RectTransform* Content(const lumar::ui::RecyclingList& list)
{
    lumar::Transform* content = list.transform().Find(list.contentPath);
    return content != nullptr ? &lumar::ui::EnsureRect(content->gameObject()) : nullptr;
}

} // namespace

void CMainFishGeneral::Awake()
{
    scroll = GetComponent<lumar::ui::RecyclingList>();
    if (scroll != nullptr)
    {
        // The template and the new-cell hook are set before Init, so they are in place when the
        // list starts to make cells.
        scroll->templatePath = kCellTemplate;
        scroll->onNewCell = [](lumar::GameObject& cell)
        {
            // A template that already carries the component keeps it, so no cell gets two.
            if (cell.GetComponent<CMainFishGeneralCell>() == nullptr)
                cell.AddComponent<CMainFishGeneralCell>();
        };
        scroll->Init(static_cast<int>(CFishManager::FindFishListForMainCell().size()));
    }
    ListenToFishView();
}

void CMainFishGeneral::OnEnable()
{
    // The fish view may come after the tab.
    ListenToFishView();
}

void CMainFishGeneral::ListenToFishView()
{
    // Awake and OnEnable both come here, and this guard keeps the callback from being added twice.
    if (fishView_)
        return;
    CFishView* view = Service<IGameFishView>::Get().FishView();
    if (view == nullptr)
        return;
    fishView_ = view;
    lumar::Weak<CMainFishGeneral> self(this);
    // The page's address is the key under which OnDestroy removes the callback. The lambda itself
    // holds only a weak handle.
    view->callbackRefreshCurrentCells.Add(this,
                                          [self]
                                          {
                                              if (CMainFishGeneral* page = self.get())
                                                  page->callbackRefreshCurrentCells();
                                          });
}

void CMainFishGeneral::OnDestroy()
{
    if (CFishView* view = fishView_.get())
        view->callbackRefreshCurrentCells.Remove(this);
}

void CMainFishGeneral::OnLocalize()
{
    if (scroll != nullptr)
        scroll->Refresh();
}

void CMainFishGeneral::Refresh()
{
    if (scroll == nullptr)
        return;
    const int count = static_cast<int>(CFishManager::FindFishListForMainCell().size());
    // Init runs only when the number of rows changed; with the same number the shown cells are
    // redrawn.
    if (count != scroll->count())
        scroll->Init(count);
    else
        scroll->Refresh();
}

void CMainFishGeneral::Refresh(const RefFish& refTargetFish)
{
    if (scroll == nullptr)
        return;
    const std::vector<const RefFish*> fishes = CFishManager::FindFishListForMainCell();
    // Matched by idx and not by address, so the caller's object need not be the one in the list.
    const auto found = std::find_if(fishes.begin(), fishes.end(),
                                    [&](const RefFish* fish) { return fish->idx == refTargetFish.idx; });
    if (found == fishes.end())
        return;
    const int index = static_cast<int>(found - fishes.begin());
    // The list must have the current number of rows before its content height is read below, or
    // the end of the scroll range would be computed from the old count.
    if (static_cast<int>(fishes.size()) != scroll->count())
        scroll->Init(static_cast<int>(fishes.size()));
    lumar::ui::RectTransform* content = Content(*scroll);
    auto* view = scroll->gameObject().GetComponent<lumar::ui::RectTransform>();
    if (content == nullptr || view == nullptr)
        return;
    // The row at the top of the view, or the end of the list when fewer rows follow it.
    const float row = scroll->paddingStart + static_cast<float>(index) * (scroll->cellSize + scroll->spacing);
    // The furthest the content can scroll, or 0 when it is shorter than the view. With padding 10,
    // cell size 100 and spacing 5, index 4 starts at 430; if the content is 600 high and the view
    // 300, the end is 300 and the offset becomes 300.
    const float end = std::max(0.0f, content->sizeDelta().y - view->rect().height());
    const float offset = std::min(row, end);
    // An earlier scroll still running would pull the content towards its own offset, and leftover
    // drag movement would work against the new one, so both are stopped first.
    StopCoroutine(scrolling_);
    if (auto* rect = scroll->gameObject().GetComponent<lumar::ui::ScrollRect>())
        rect->StopMovement();
    if (gameObject().activeInHierarchy())
        scrolling_ = StartCoroutine(ScrollTo(offset));
    else
    {
        // No coroutine is started on an inactive page, so the content jumps to the offset.
        content->SetAnchoredPosition({content->anchoredPosition().x, offset});
        scroll->UpdateCells();
    }
}

// Moves at constant speed in unscaled time, so it also runs while the game's time scale is 0. At
// 60 frames a second a step is about 117 units.
lumar::Routine CMainFishGeneral::ScrollTo(float offset)
{
    while (scroll != nullptr)
    {
        lumar::ui::RectTransform* content = Content(*scroll);
        if (content == nullptr)
            co_return;
        const float y = content->anchoredPosition().y;
        const float step = kScrollSpeed * lumar::Time::unscaledDeltaTime();
        // Within one step of the goal it takes the offset itself. That prevents overshooting back
        // and forth, and makes the exact float comparison below succeed.
        const float next = std::abs(offset - y) <= step ? offset : y + (offset > y ? step : -step);
        content->SetAnchoredPosition({content->anchoredPosition().x, next});
        // The position is set from code, so the list is told to bring its cells in line with it.
        scroll->UpdateCells();
        if (next == offset)
            co_return;
        co_await lumar::NextFrame{};
    }
}

// Searches the content's children and not the fish list, so a fish whose row has no active cell at
// the moment gives null.
lumar::GameObject* CMainFishGeneral::FindCell(int refFishIdx) const
{
    if (scroll == nullptr)
        return nullptr;
    lumar::ui::RectTransform* content = Content(*scroll);
    if (content == nullptr)
        return nullptr;
    lumar::Transform& parent = content->transform();
    for (int i = 0; i < parent.childCount(); ++i)
    {
        lumar::GameObject& object = parent.GetChild(i)->gameObject();
        // A pooled cell out of use keeps the fish it showed last.
        if (!object.activeSelf())
            continue;
        const auto* cell = object.GetComponent<CMainFishGeneralCell>();
        if (cell != nullptr && cell->refFish() != nullptr && cell->refFish()->idx == refFishIdx)
            return &object;
    }
    return nullptr;
}

} // namespace ExpansionMap
