#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

class CFishFilterClassTypeSlot;
class CFishManagementTapListView;
class CScrollSnap;
class CScrollSnapView;

// The class pager of the fish list tab ("Indicator"): one label per fish class row in a snapping
// row; the list pages follow it, and a settled move re-filters the tab on that page.
class CFishFilterViewByClass : public lumar::Component
{
public:
    static constexpr const char* kCellTemplate = "UI/prefabs/scrollcell/Cell_FishManagementIndicator";

    CScrollSnap* snap = nullptr;
    CFishManagementTapListView* listView = nullptr;
    std::vector<CFishFilterClassTypeSlot*> slots;

    // Builds the pager's labels and links the pages' strip to it.
    void Initialize(CFishManagementTapListView* tab, CScrollSnapView* view);
    // Glides the pager to that label and re-labels every slot with its class row's name key.
    void Refresh(int uiIndexOfClassType);
    // The pager settled: the tab shows that page, re-filtered and recounted.
    void OnSnapFinished(int uiIndex);
    // The families of that slot (empty past the last).
    std::vector<FISH_FAMILY_TYPE> GetCurrentFamilyTypes(int index) const;
};

} // namespace ExpansionMap
