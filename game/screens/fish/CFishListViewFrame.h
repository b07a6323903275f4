#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

class CFishListView;
class CScrollSnapView;

// The pages of the fish list tab side by side (one per fish class row, 1000 units apart) in a strip
// that follows the class pager.
class CFishListViewFrame : public lumar::Component
{
public:
    static constexpr const char* kPageTemplate = "UI/prefabs/scrollcell/Cell_FishManagementList";
    static constexpr float kPageGap = 1000.0f;

    CScrollSnapView* snapView = nullptr;
    std::vector<CFishListView*> fishListView;

    // Builds one page per class row and fills each with every family and movement type.
    void InitializeListView();
    // The classes of page i: every class when row i's class is None, else that class alone.
    static std::vector<FISH_CLASS_TYPE> FindFishClassTypeByUIIndex(int uiIndex);
    // Re-filters every page: every family when `family` is None, else that one; the given movements.
    void OnFilterChanged(FISH_FAMILY_TYPE family, const std::vector<FISH_MOVEMENT_TYPE>& movementTypes);
    // The page at that index, or null.
    CFishListView* GetView(int index) const;
};

} // namespace ExpansionMap
