#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

class CFishFilterViewByClass;
class CFishFilterViewByFamily;
class CFishListViewFrame;

// The fish list tab of the fish management popup ("Management/Panel/Tab_List"): one page per fish
// class, paged by the class pager ("Indicator"), filtered by the movement button ("Btn_Class"), with
// "{owned}/{listed}" of the current page in "Text_Collect". Builds itself when it first comes alive.
class CFishManagementTapListView : public lumar::Component
{
public:
    CFishFilterViewByClass* filterByClass = nullptr;
    CFishFilterViewByFamily* filterByFamily = nullptr;
    CFishListViewFrame* viewFrame = nullptr;
    // The movement button's choices; None stands for every movement type.
    std::vector<FISH_MOVEMENT_TYPE> visibleMovementTypes;
    lumar::ui::Text* textCollect = nullptr;
    int currentClassTypeUIIndex = 0;

    // Shows the tab on that class page: moves the pager there, re-labels its slots, re-shows the
    // movement choice, and re-filters and recounts every page (so fish bought since show at once).
    void Refresh(int uiIndexOfClassType);
    void OnClassChanged(int uiIndex);
    // Re-filters every page by the movement button's choice and recounts.
    void OnFilterChanged();
    // "{0}/{1}": owned and listed kinds of the current page.
    void RefreshFishCount();
    // The movements a choice stands for: every movement type for None, else the choice alone.
    static std::vector<FISH_MOVEMENT_TYPE> MovementTypesOf(FISH_MOVEMENT_TYPE choice);

    void Awake() override;
};

} // namespace ExpansionMap
