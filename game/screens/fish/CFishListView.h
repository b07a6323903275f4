#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/screens/fish/CFishTypeFilter.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

class CFishManagementListCell;
class RefFish;

// One class page of the fish list tab: the fish that pass the page's filters in a recycling list of
// rows (child "Viewport"), with the number of kinds listed and of those the player owns.
class CFishListView : public lumar::Component
{
public:
    std::vector<FISH_FAMILY_TYPE> familyTypeList;
    lumar::ui::RecyclingList* scroll = nullptr;
    int listCount = 0;
    int ownedCount = 0;

    // The fish management candidates (fishes_management, table order) in all three filters.
    static std::vector<const RefFish*>
    SearchByFilter(const CFishTypeFilter<FISH_CLASS_TYPE>& selectedClassTypes,
                   const CFishTypeFilter<FISH_FAMILY_TYPE>& selectedFamilyTypes,
                   const CFishTypeFilter<FISH_MOVEMENT_TYPE>& selectedMovementTypes);
    // Lists the fish (without hidden fish not yet unlocked) and counts them and the owned ones.
    void OnListChanged(const std::vector<const RefFish*>& list);
    void InitializeScrollList(const std::vector<const RefFish*>& list);
    int GetCellCount() const { return listCount; }
    int GetOwnedCount() const { return ownedCount; }
    // The fish listed, in order.
    const std::vector<const RefFish*>& items() const { return items_; }
    // The shown cell bound to that fish, or null when its row is off screen. Pooled cells that the
    // list parked (inactive) keep their last fish and are never answered.
    CFishManagementListCell* FindCell(int fishIdx) const;

private:
    std::vector<const RefFish*> items_;
    int cellsPerRow_ = 0;
};

} // namespace ExpansionMap
