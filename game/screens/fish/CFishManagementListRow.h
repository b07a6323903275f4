#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RecyclingList.h"

namespace ExpansionMap
{

class CFishListView;
class CFishManagementListCell;

// One row of a list page's recycling list: its cells "Cell_00", "Cell_01", ... show the page's fish
// row x cells ... row x cells + cells - 1; cells past the last fish are hidden.
class CFishManagementListRow : public lumar::Component, public lumar::ui::IScrollCell
{
public:
    CFishListView* view = nullptr;
    std::vector<CFishManagementListCell*> cells;

    // Finds the row's cells and gives each its cell component once.
    void Initialize(CFishListView& owner);
    void ScrollCellIndex(int index) override;
};

} // namespace ExpansionMap
