/*
 * Fills the hook tables of the coral and stone managers so that their results reach the UI. Hooks
 * about an upgrade cell unbox the cell that came with the message and call it directly; the other
 * hooks go to a progress view through a weak handle and do nothing once that view is gone. Plain
 * assignment drops whatever a hook held before, so the HUD's refresh has to be added after the
 * last assignment.
 */
#include "game/ui/menus/MenuHooks.h"

#include <any>

#include "engine/core/Weak.h"

#include "game/progression/CCoralManager.h"
#include "game/progression/CStoneManager.h"
#include "game/ui/hud/HudHooks.h"
#include "game/ui/menus/CMainMenuCoral.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/ui/menus/CCoralView.h"
#include "game/ui/menus/CStoneView.h"

namespace ExpansionMap
{
namespace
{

template <class Cell> Cell* CellOf(const std::any& cell)
{
    // The pointer form of any_cast gives null instead of throwing when the box is empty or holds
    // another type. The match is exact, so the sender must box a Cell* itself; a base-class or
    // const pointer would count as no cell.
    Cell* const* pointer = std::any_cast<Cell*>(&cell);
    return pointer != nullptr ? *pointer : nullptr;
}

} // namespace

void ConnectProgressViews(CStoneView* stoneView, CCoralView* coralView)
{
    CCoralManagerHooks& coral = CCoralManager::Hooks();
    coral.refreshCell = [](const std::any& cell)
    {
        if (CMainMenuCoralCell* c = CellOf<CMainMenuCoralCell>(cell))
            c->Refresh();
    };
    coral.showCellBonus = [](const std::any& cell, const BonusCellParam& param)
    {
        if (CMainMenuCoralCell* c = CellOf<CMainMenuCoralCell>(cell))
            c->GetBonus(param);
    };
    CStoneManagerHooks& stone = CStoneManager::Hooks();
    stone.showCellBonus = [](const std::any& cell, const BonusCellParam& param)
    {
        if (CMainMenuStoneCell* c = CellOf<CMainMenuStoneCell>(cell))
            c->GetBonus(param);
    };

    if (coralView != nullptr)
    {
        // Each lambda keeps its own copy of the handle, since the hooks stay in the manager's
        // table after this function returns and must not call a view that was destroyed in the
        // meantime.
        lumar::Weak<CCoralView> view(coralView);
        coral.onRefreshCoralLifeTimeProgress = [view](int idx, float progress)
        {
            if (CCoralView* v = view.get())
                v->OnRefreshCoralLifeTimeProgress(idx, progress);
        };
        coral.onCoralLifeCoralResult = [view](const BigInteger& income)
        {
            if (CCoralView* v = view.get())
                v->OnCoralLifeCoralResult(income);
        };
        coral.onCoralBonusUpResult = [view](const BigInteger& bonus, const std::string& icon)
        {
            if (CCoralView* v = view.get())
                v->OnCoralBonusUpResult(bonus, icon);
        };
        coral.onCoralLevelUp = [view]
        {
            if (CCoralView* v = view.get())
                v->OnCoralLevelUp();
        };
        coral.onRefresh = [view]
        {
            if (CCoralView* v = view.get())
                v->OnRefresh();
        };
    }
    if (stoneView != nullptr)
    {
        lumar::Weak<CStoneView> view(stoneView);
        stone.onTapResult = [view](const BigInteger& amount)
        {
            // The hook brings only the amount, so the tap is shown at a scale of 1 on both axes.
            if (CStoneView* v = view.get())
                v->OnTapResult(amount, 1.0f, 1.0f);
        };
        stone.onArtifactTapResult = [view](const BigInteger& amount)
        {
            if (CStoneView* v = view.get())
                v->OnArtifactTapResult(amount);
        };
        stone.onStoneBonusUpResult = [view](const BigInteger& bonus)
        {
            if (CStoneView* v = view.get())
                v->OnStoneBonusUpResult(bonus);
        };
        stone.onStoneLevelupResult = [view]
        {
            if (CStoneView* v = view.get())
                v->OnStoneLevelupResult();
        };
        stone.onStoneEvolutionResult = [view](bool play)
        {
            if (CStoneView* v = view.get())
                v->OnStoneEvolutionResult(play);
        };
    }
    // The hooks above replace what the HUD had added to them; its text refresh goes back on.
    AddHudRefreshToManagerHooks();
}

} // namespace ExpansionMap
