/*
 * Builds a snapping row of class labels beside the list pages and turns a settled move into a new
 * filter pass on the tab. Initialize has to run first: it creates the snap component, the cells
 * and the slots that Refresh and GetCurrentFamilyTypes read later. Slot i, pager cell i and row i
 * of fishClassTypeList share one index, which is also what the tab stores as its current page.
 */
#include "game/screens/fish/CFishFilterViewByClass.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/resources/Resources.h"
#include "game/frame/EngineUtil.h"
#include "game/screens/fish/CFishFilterClassTypeSlot.h"
#include "game/screens/fish/CFishListViewFrame.h"
#include "game/screens/fish/CFishManagementTapListView.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFishClassType.h"
#include "game/ui/widgets/CScrollSnap.h"
#include "game/ui/widgets/CScrollSnapItem.h"

namespace ExpansionMap
{

void CFishFilterViewByClass::Initialize(CFishManagementTapListView* tab, CScrollSnapView* view)
{
    listView = tab;
    const CTableManager* tables = CTableManager::Instance();
    const int count = tables != nullptr ? static_cast<int>(tables->fishClassTypeList.size()) : 0;
    snap = &EngineUtil::AddComponentOnce<CScrollSnap>(gameObject());
    snap->Initialize(view);
    lumar::GameObject* cell = lumar::Resources::Instantiate(kCellTemplate, &transform());
    if (cell == nullptr)
    {
        lumar::Log::Error("fish list tab: the pager cell template {} does not load", kCellTemplate);
        return;
    }
    // The instance is just the pattern for the copies; it is hidden and destroyed right after, so
    // it does not stay behind as an extra label.
    snap->CreateCellsByPrefab(cell, count);
    cell->SetActive(false);
    lumar::GameObject::Destroy(cell);
    // The callback holds a weak handle, so a move that settles after this component is gone does
    // nothing.
    lumar::Weak<CFishFilterViewByClass> self(this);
    snap->OnSnapFinished = [self](int index)
    {
        if (CFishFilterViewByClass* pager = self.get())
            pager->OnSnapFinished(index);
    };
    lumar::Transform* strip = transform().Find("SoftMask/ScrollView");
    slots.clear();
    for (int i = 0; strip != nullptr && i < count; ++i)
    {
        lumar::Transform* child = strip->GetChild(i);
        // Fewer children than class rows ends the loop early, and slots then holds only the labels
        // found.
        if (child == nullptr)
            break;
        EngineUtil::AddComponentOnce<CScrollSnapItem>(child->gameObject()).Initialize(snap, i);
        CFishFilterClassTypeSlot& slot =
            EngineUtil::AddComponentOnce<CFishFilterClassTypeSlot>(child->gameObject());
        slot.Initialize(CFishListViewFrame::FindFishClassTypeByUIIndex(i));
        slots.push_back(&slot);
    }
}

void CFishFilterViewByClass::Refresh(int uiIndexOfClassType)
{
    if (snap != nullptr)
        snap->ForceMove(uiIndexOfClassType);
    const CTableManager* tables = CTableManager::Instance();
    for (std::size_t j = 0; tables != nullptr && j < slots.size() && j < tables->fishClassTypeList.size();
         ++j)
        slots[j]->SetText(tables->fishClassTypeList[j].textcode_name);
}

void CFishFilterViewByClass::OnSnapFinished(int uiIndex)
{
    if (listView == nullptr)
        return;
    // Stored before the two calls, so that both run with the new page already current.
    listView->currentClassTypeUIIndex = uiIndex;
    listView->OnFilterChanged();
    listView->RefreshFishCount();
}

std::vector<FISH_FAMILY_TYPE> CFishFilterViewByClass::GetCurrentFamilyTypes(int index) const
{
    return index >= 0 && index < static_cast<int>(slots.size())
               ? slots[static_cast<std::size_t>(index)]->familyTypeList
               : std::vector<FISH_FAMILY_TYPE>{};
}

} // namespace ExpansionMap
