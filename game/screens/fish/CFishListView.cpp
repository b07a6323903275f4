/*
 * Selects fish by class, family and movement, and shows the result as rows of cells in a recycling
 * list. SearchByFilter is a static query over the tables; its result goes to OnListChanged, which
 * has InitializeScrollList drop locked hidden fish and size the list, then counts what is left.
 * The kept fish live in items_, which the rows read back by position through items(). The list and
 * its cells per row are looked up on the first fill and reused.
 */
#include "game/screens/fish/CFishListView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RecyclingList.h"
#include "game/screens/fish/CFishManagementListCell.h"
#include "game/screens/fish/CFishManagementListRow.h"
#include "game/screens/fish/FishRecords.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"

namespace ExpansionMap
{
namespace
{
// The cells ("Cell_NN" children) of a row: of the list's template copy, made by its first Init.
int CellsPerRow(lumar::ui::RecyclingList& list)
{
    // Asking for zero rows is enough to make the template copy, so the cells can be counted before
    // the row count is known.
    list.Init(0);
    const lumar::Transform& owner = list.transform();
    for (int i = 0; i < owner.childCount(); ++i)
    {
        const lumar::GameObject& child = owner.GetChild(i)->gameObject();
        if (!child.name().ends_with("(Template)"))
            continue;
        int cells = 0;
        for (int k = 0; k < child.transform().childCount(); ++k)
            cells += child.transform().GetChild(k)->gameObject().name().starts_with("Cell_") ? 1 : 0;
        // At least 1, because the result is used as a divisor.
        return cells > 0 ? cells : 1;
    }
    return 1;
}
} // namespace

std::vector<const RefFish*>
CFishListView::SearchByFilter(const CFishTypeFilter<FISH_CLASS_TYPE>& selectedClassTypes,
                              const CFishTypeFilter<FISH_FAMILY_TYPE>& selectedFamilyTypes,
                              const CFishTypeFilter<FISH_MOVEMENT_TYPE>& selectedMovementTypes)
{
    std::vector<const RefFish*> found;
    const CTableManager* tables = CTableManager::Instance();
    if (tables == nullptr)
        return found;
    for (const RefFish* fish : tables->fishes_management)
    {
        if (fish != nullptr && selectedClassTypes.Contains(fish->class_type) &&
            selectedFamilyTypes.Contains(fish->family_type) &&
            selectedMovementTypes.Contains(fish->movement_type))
            found.push_back(fish);
    }
    return found;
}

void CFishListView::OnListChanged(const std::vector<const RefFish*>& list)
{
    InitializeScrollList(list);
    // Counted from items_, not from the list passed in, so hidden fish still locked are left out
    // of both numbers.
    listCount = static_cast<int>(items_.size());
    const FishManagement* records = FishRecords::Get(USERDATA_TYPE::ORIGINAL);
    // Counts kinds, not fish: one with five owned adds 1. The numbers come from the ORIGINAL
    // records, while the badges in the cells read COPY.
    ownedCount =
        records == nullptr
            ? 0
            : static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                             [records](const RefFish* fish)
                                             { return records->fishInventory.GetFishCount(fish->idx) > 0; }));
}

void CFishListView::InitializeScrollList(const std::vector<const RefFish*>& list)
{
    if (scroll == nullptr)
    {
        lumar::Transform* viewport = transform().Find("Viewport");
        scroll =
            viewport != nullptr ? viewport->gameObject().GetComponent<lumar::ui::RecyclingList>() : nullptr;
        if (scroll == nullptr)
        {
            lumar::Log::Error("fish list page {}: no recycling list at Viewport", name());
            return;
        }
        lumar::Weak<CFishListView> self(this);
        // Set before the first Init below, so that rows made from then on get their row component
        // and a view to read from.
        scroll->onNewCell = [self](lumar::GameObject& row)
        {
            if (CFishListView* view = self.get())
                row.AddComponent<CFishManagementListRow>().Initialize(*view);
        };
    }
    items_.clear();
    for (const RefFish* fish : list)
    {
        // Entries are used without a null check; SearchByFilter has already dropped null ones.
        if (fish->is_hidden && !FishRecords::IsUnlocked(fish->idx))
            continue;
        items_.push_back(fish);
    }
    // Zero means not counted yet; the row layout is measured once per page.
    if (cellsPerRow_ == 0)
        cellsPerRow_ = CellsPerRow(*scroll);
    // The row count is the fish count over the cells of a row, rounded up.
    const int count = static_cast<int>(items_.size());
    // Nine fish in rows of four give (9 + 3) / 4 = 3 rows, the last with one cell in use; no fish
    // gives 3 / 4 = 0 rows.
    scroll->Init((count + cellsPerRow_ - 1) / cellsPerRow_);
    scroll->Refresh();
}

CFishManagementListCell* CFishListView::FindCell(int fishIdx) const
{
    if (scroll == nullptr)
        return nullptr;
    for (int row : scroll->BoundIndices())
    {
        lumar::GameObject* object = scroll->CellAt(row);
        auto* cells = object != nullptr && object->activeInHierarchy()
                          ? object->GetComponent<CFishManagementListRow>()
                          : nullptr;
        if (cells == nullptr)
            continue;
        for (CFishManagementListCell* cell : cells->cells)
        {
            // The cell is checked as well as the row: a partly filled last row hides its spare
            // cells, but they keep the fish they showed before.
            if (cell->gameObject().activeInHierarchy() && cell->refFish != nullptr &&
                cell->refFish->idx == fishIdx)
                return cell;
        }
    }
    return nullptr;
}

} // namespace ExpansionMap
