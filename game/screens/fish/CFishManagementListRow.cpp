/*
 * Maps a row of the recycling list to a run of fish in the owning page, one per cell, and hides
 * cells past the end.
 */
#include "game/screens/fish/CFishManagementListRow.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/frame/EngineUtil.h"
#include "game/screens/fish/CFishListView.h"
#include "game/screens/fish/CFishManagementListCell.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void CFishManagementListRow::Initialize(CFishListView& owner)
{
    view = &owner;
    cells.clear();
    for (int i = 0;; ++i)
    {
        const std::string name = (i < 10 ? "Cell_0" : "Cell_") + std::to_string(i);
        lumar::Transform* t = transform().Find(name);
        // Names run Cell_00, Cell_01 and so on, and the first gap ends the search, so numbering
        // must be continuous to match the page's own count of cells.
        if (t == nullptr)
            break;
        cells.push_back(&EngineUtil::AddComponentOnce<CFishManagementListCell>(t->gameObject()));
    }
}

void CFishManagementListRow::ScrollCellIndex(int index)
{
    if (view == nullptr)
        return;
    const auto& items = view->items();
    for (std::size_t k = 0; k < cells.size(); ++k)
    {
        // Row 2 with four cells covers items 8 to 11; with ten items, cells 0 and 1 are shown and
        // the other two hidden.
        const std::size_t at = static_cast<std::size_t>(index) * cells.size() + k;
        CFishManagementListCell* cell = cells[k];
        const bool shown = index >= 0 && at < items.size();
        CUIManager::set_active_obj(&cell->gameObject(), shown);
        if (shown)
            cell->ScrollCellContent(items[at]);
    }
}

} // namespace ExpansionMap
