/*
 * Passes coral and stone results on to the menu cell that travelled with them, by unboxing its
 * pointer and calling its refresh or bonus display.
 */
#include "game/ui/menus/ProgressCells.h"

#include "game/ui/menus/CMainMenuCoral.h"
#include "game/ui/menus/CMainMenuStone.h"

namespace ExpansionMap
{
namespace
{

template <class Cell> Cell* CellOf(const std::any& cell)
{
    // any_cast on a pointer returns null, without throwing, for an empty box or for a type other
    // than exactly Cell*.
    Cell* const* pointer = std::any_cast<Cell*>(&cell);
    return pointer != nullptr ? *pointer : nullptr;
}

} // namespace

void RefreshCoralCell(const std::any& cell)
{
    if (CMainMenuCoralCell* c = CellOf<CMainMenuCoralCell>(cell))
        c->Refresh();
}

void ShowCoralCellBonus(const std::any& cell, const BonusCellParam& param)
{
    if (CMainMenuCoralCell* c = CellOf<CMainMenuCoralCell>(cell))
        c->GetBonus(param);
}

void ShowStoneCellBonus(const std::any& cell, const BonusCellParam& param)
{
    if (CMainMenuStoneCell* c = CellOf<CMainMenuStoneCell>(cell))
        c->GetBonus(param);
}

} // namespace ExpansionMap
