#pragma once

#include <vector>

#include "engine/ui/Fwd.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class CDraggableObject;
class CFishManagementTankCell;
class FishTank;
class FishTankSlot;
class RefFish;
class RefItem;

// One tank's page in the placement tab: the fish of the copy's tank, one cell per kind by ascending
// fish id. Stored fish dropped on it go into the tank.
class CFishPlacementTankView : public CExpansionBehaviour
{
public:
    lumar::ui::RecyclingList* scroll = nullptr;
    const RefItem* refTank = nullptr;
    // The fish ids of the listed kinds, in list order.
    std::vector<int> items;

    void Initialize(const RefItem& tank) { refTank = &tank; }
    // Lists the copy's tank; a tank the player does not own keeps what it showed.
    void Refresh();
    void RefreshAllCell(FishTank& tank);
    void Add(const FishTankSlot& slot);
    // The list is refreshed; its pooled cells are never destroyed.
    void Remove(const FishTankSlot& slot);
    // The shown cell of that fish, or null (pooled cells not in use are skipped).
    CFishManagementTankCell* FindCell(int refFishIdx) const;
    void OnDropped(CDraggableObject& dragged);
    void RestoreCellState(const RefFish& refFish);

    void Awake() override;

private:
    void Bind(lumar::GameObject& cell, int index);
    void EnableScrolling();
};

} // namespace ExpansionMap
