/*
 * Creates one list page per class row and refills the pages whenever the filters change.
 * InitializeListView must come first, since OnFilterChanged and GetView work on the pages it
 * stores in fishListView. A page's position in that vector is its class row, so FillPage needs
 * only the index to find the classes, and the family and movement filters are shared by all pages.
 */
#include "game/screens/fish/CFishListViewFrame.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/frame/EngineUtil.h"
#include "game/screens/fish/CFishListView.h"
#include "game/screens/fish/CFishTypeFilter.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFishClassType.h"
#include "game/ui/widgets/CScrollSnapView.h"

namespace ExpansionMap
{
namespace
{
void FillPage(CFishListView& page, int index, const CFishTypeFilter<FISH_FAMILY_TYPE>& families,
              const CFishTypeFilter<FISH_MOVEMENT_TYPE>& movements)
{
    CFishTypeFilter<FISH_CLASS_TYPE> classes;
    classes.Add(CFishListViewFrame::FindFishClassTypeByUIIndex(index));
    page.OnListChanged(CFishListView::SearchByFilter(classes, families, movements));
}
} // namespace

// Gives an empty list for an index outside the table or without tables. The row whose class is
// None stands for all classes and takes the list of a filter built with true. The class pager uses
// the same lookup for its slots, which keeps labels and pages in agreement.
std::vector<FISH_CLASS_TYPE> CFishListViewFrame::FindFishClassTypeByUIIndex(int uiIndex)
{
    const CTableManager* tables = CTableManager::Instance();
    if (tables == nullptr || uiIndex < 0 || uiIndex >= static_cast<int>(tables->fishClassTypeList.size()))
        return {};
    const FISH_CLASS_TYPE classType = tables->fishClassTypeList[static_cast<std::size_t>(uiIndex)].class_type;
    if (classType != FISH_CLASS_TYPE::None)
        return {classType};
    return CFishTypeFilter<FISH_CLASS_TYPE>(true).filterList;
}

void CFishListViewFrame::InitializeListView()
{
    const CFishTypeFilter<FISH_FAMILY_TYPE> families(true);
    const CFishTypeFilter<FISH_MOVEMENT_TYPE> movements(true);
    const CTableManager* tables = CTableManager::Instance();
    const int count = tables != nullptr ? static_cast<int>(tables->fishClassTypeList.size()) : 0;
    snapView = &EngineUtil::AddComponentOnce<CScrollSnapView>(gameObject());
    lumar::GameObject* page = lumar::Resources::Instantiate(kPageTemplate, &transform());
    if (page == nullptr)
    {
        lumar::Log::Error("fish list tab: the page template {} does not load", kPageTemplate);
        return;
    }
    // The page instance is only copied from; it is hidden and destroyed afterwards, and the copies
    // are then picked up as children of ScrollView.
    snapView->CreateCellsByPrefab(page, count, kPageGap);
    page->SetActive(false);
    lumar::GameObject::Destroy(page);

    lumar::Transform* strip = transform().Find("ScrollView");
    fishListView.clear();
    for (int i = 0; strip != nullptr && i < count; ++i)
    {
        lumar::Transform* child = strip->GetChild(i);
        // Stops at the first missing child, so fishListView has no null entries and can be used
        // without checks later.
        if (child == nullptr)
            break;
        CFishListView& view = EngineUtil::AddComponentOnce<CFishListView>(child->gameObject());
        fishListView.push_back(&view);
        FillPage(view, i, families, movements);
    }
}

void CFishListViewFrame::OnFilterChanged(FISH_FAMILY_TYPE family,
                                         const std::vector<FISH_MOVEMENT_TYPE>& movementTypes)
{
    // None means no restriction by family, so it becomes the full filter instead of a filter for
    // None itself.
    const CFishTypeFilter<FISH_FAMILY_TYPE> families = family == FISH_FAMILY_TYPE::None
                                                           ? CFishTypeFilter<FISH_FAMILY_TYPE>(true)
                                                           : CFishTypeFilter<FISH_FAMILY_TYPE>(family);
    const CFishTypeFilter<FISH_MOVEMENT_TYPE> movements(movementTypes);
    // Every page is refilled, not just the visible one, so a neighbour is already filtered when
    // the player moves to it.
    for (std::size_t i = 0; i < fishListView.size(); ++i)
        FillPage(*fishListView[i], static_cast<int>(i), families, movements);
}

CFishListView* CFishListViewFrame::GetView(int index) const
{
    return index >= 0 && index < static_cast<int>(fishListView.size())
               ? fishListView[static_cast<std::size_t>(index)]
               : nullptr;
}

} // namespace ExpansionMap
