/*
 * Builds the fish list tab from its child objects and keeps the pages, the filters and the
 * collection count in step. Awake attaches the parts and ends in Refresh(0); later changes pass
 * through OnFilterChanged, which filters the pages and then recounts. currentClassTypeUIIndex
 * picks the page that is counted, so it is set before OnFilterChanged runs. A part whose child
 * object is absent stays null, and the others work without it.
 */
#include "game/screens/fish/CFishManagementTapListView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/frame/EngineUtil.h"
#include "game/screens/fish/CFishFilterViewByClass.h"
#include "game/screens/fish/CFishFilterViewByFamily.h"
#include "game/screens/fish/CFishListView.h"
#include "game/screens/fish/CFishListViewFrame.h"
#include "game/screens/fish/CFishTypeFilter.h"

namespace ExpansionMap
{
namespace
{
// Gives null after logging the path, so an absent child costs the tab that one part and Awake goes
// on.
lumar::GameObject* ChildObject(const lumar::Component& owner, const char* path)
{
    lumar::Transform* t = owner.transform().Find(path);
    if (t == nullptr)
        lumar::Log::Error("fish list tab: no {} under {}", path, owner.name());
    return t != nullptr ? &t->gameObject() : nullptr;
}
} // namespace

void CFishManagementTapListView::Awake()
{
    if (lumar::GameObject* view = ChildObject(*this, "View"))
    {
        // The view frame is built first because the class pager below is handed its snapView.
        viewFrame = &EngineUtil::AddComponentOnce<CFishListViewFrame>(*view);
        viewFrame->InitializeListView();
    }
    if (lumar::GameObject* indicator = ChildObject(*this, "Indicator"))
    {
        filterByClass = &EngineUtil::AddComponentOnce<CFishFilterViewByClass>(*indicator);
        filterByClass->Initialize(this, viewFrame != nullptr ? viewFrame->snapView : nullptr);
    }
    if (lumar::GameObject* button = ChildObject(*this, "Btn_Class"))
    {
        filterByFamily = &EngineUtil::AddComponentOnce<CFishFilterViewByFamily>(*button);
        filterByFamily->Initialize(this);
    }
    if (lumar::GameObject* collect = ChildObject(*this, "Text_Collect"))
        textCollect = collect->GetComponent<lumar::ui::Text>();
    // Has to be filled before Refresh, which hands the list to the movement filter.
    visibleMovementTypes = {FISH_MOVEMENT_TYPE::None,         FISH_MOVEMENT_TYPE::Land,
                            FISH_MOVEMENT_TYPE::Land_Fly,     FISH_MOVEMENT_TYPE::Land_Ocean,
                            FISH_MOVEMENT_TYPE::Land_Surface, FISH_MOVEMENT_TYPE::Ocean,
                            FISH_MOVEMENT_TYPE::Ocean_Surface};
    Refresh(0);
}

void CFishManagementTapListView::Refresh(int uiIndexOfClassType)
{
    currentClassTypeUIIndex = uiIndexOfClassType;
    if (filterByClass != nullptr)
        filterByClass->Refresh(uiIndexOfClassType);
    if (filterByFamily != nullptr)
        filterByFamily->Refresh(visibleMovementTypes);
    OnFilterChanged();
}

void CFishManagementTapListView::OnClassChanged(int uiIndex)
{
    // Unlike Refresh, this leaves the pager and the movement button as they are, since only the
    // page changed.
    currentClassTypeUIIndex = uiIndex;
    OnFilterChanged();
}

std::vector<FISH_MOVEMENT_TYPE> CFishManagementTapListView::MovementTypesOf(FISH_MOVEMENT_TYPE choice)
{
    // None is widened to the whole filterList; Land, for example, gives just {Land}.
    if (choice == FISH_MOVEMENT_TYPE::None)
        return CFishTypeFilter<FISH_MOVEMENT_TYPE>(true).filterList;
    return {choice};
}

void CFishManagementTapListView::OnFilterChanged()
{
    // Without the movement button the choice falls back to None, so the pages are given every
    // movement type. The family argument below is fixed, so only the movements vary.
    const FISH_MOVEMENT_TYPE choice =
        filterByFamily != nullptr ? filterByFamily->GetSelectedMovementType() : FISH_MOVEMENT_TYPE::None;
    if (viewFrame != nullptr)
        viewFrame->OnFilterChanged(FISH_FAMILY_TYPE::None, MovementTypesOf(choice));
    RefreshFishCount();
}

void CFishManagementTapListView::RefreshFishCount()
{
    const CFishListView* page = viewFrame != nullptr ? viewFrame->GetView(currentClassTypeUIIndex) : nullptr;
    if (textCollect == nullptr)
        return;
    // A page with 3 owned of 12 listed reads "3/12"; without a page the text is "0/0".
    const int owned = page != nullptr ? page->GetOwnedCount() : 0;
    const int listed = page != nullptr ? page->GetCellCount() : 0;
    textCollect->SetText(std::to_string(owned) + "/" + std::to_string(listed));
}

} // namespace ExpansionMap
