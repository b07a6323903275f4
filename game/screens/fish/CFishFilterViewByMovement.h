#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

class CFishManagementTapListView;

// A movement filter of six toggles ("Movement/Land", "Land_Surface", "Land_Ocean", "Land_Fly",
// "Ocean", "Ocean_Surface") under the label "Text_Movement". Each toggle's change collects the types
// that are on and re-filters the list tab. No screen carries it yet: a layout that does initialises
// it with the list tab before its toggles are used.
class CFishFilterViewByMovement : public lumar::Component
{
public:
    lumar::ui::Text* textMovement = nullptr;
    CFishManagementTapListView* listView = nullptr;
    std::vector<FISH_MOVEMENT_TYPE> selectedMovementTypes;
    std::vector<lumar::ui::Toggle*> toggleMovementTypes;

    void Initialize(CFishManagementTapListView* tab) { listView = tab; }
    void Refresh() {}
    void CheckAllMovementTypes() {}
    void OnClickBtLand(bool) { OnToggle(); }
    void OnClickBtLandSurface(bool) { OnToggle(); }
    void OnClickBtLandOcean(bool) { OnToggle(); }
    void OnClickBtLandFly(bool) { OnToggle(); }
    void OnClickBtOcean(bool) { OnToggle(); }
    void OnClickBtOceanSurface(bool) { OnToggle(); }
    // The movement types of the toggles that are on, in toggle order.
    void RefreshMovementTypes();
    // Re-filters the list tab.
    void OnFilterChanged();
    // The movement type each toggle stands for, in toggle order.
    static const std::vector<FISH_MOVEMENT_TYPE>& ToggleTypes();

    void Awake() override;

private:
    void OnToggle()
    {
        RefreshMovementTypes();
        OnFilterChanged();
    }
};

} // namespace ExpansionMap
