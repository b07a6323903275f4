#pragma once

#include <vector>

#include "engine/core/Weak.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/fish/CFishView.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class CDraggableObject;
class CFishManagementInventoryCell;
class FishTank;
class RefFish;

// The stored fish of the placement tab (owned, in no tank), one cell per kind by ascending fish id,
// read from the fish-management copy. Tank fish dropped on it go back to the stored fish.
class CFishPlacementFishListView : public CExpansionBehaviour, public lumar::ui::ILocalizable
{
public:
    lumar::ui::RecyclingList* scroll = nullptr;
    lumar::GameObject* objEmpty = nullptr;
    lumar::ui::Text* textEmpty = nullptr;
    // The fish ids of the listed kinds, in list order.
    std::vector<int> items;

    void RefreshList();
    void Refresh();
    void RefreshText();
    void RefreshTankState();
    void RefreshAllCell();
    void OnDropped(CDraggableObject& dragged);
    void OnCompletedToDeploy(FishTank& tank);
    // The shown cell of that fish, or null (pooled cells not in use are skipped).
    CFishManagementInventoryCell* FindCell(const RefFish& refFish) const;
    void OnCancelledToSendTank(const RefFish& refFish);
    void OnLocalize() override { RefreshText(); }

    void Awake() override;
    void OnDestroy() override;

private:
    // The fish view's notifications (again: the fish view may come after the popup is made).
    void SubscribeFishView();

    lumar::Weak<CFishView> subscribedView;
    void Bind(lumar::GameObject& cell, int index);
};

} // namespace ExpansionMap
