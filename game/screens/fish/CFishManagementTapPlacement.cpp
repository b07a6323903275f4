/*
 * Runs the placement tab: Initialize wires the child objects once, Refresh brings everything in
 * line with the copy of the fish records, and events from the fish view, the indicator and the
 * buttons lead to smaller refreshes. The shown tank is not stored; GetCurrentView works it out
 * from the indicator's index, and the tank row, the fish count and the reset all follow from that.
 * The one selection kept here is selectedFish. Callbacks hold the tab weakly, so one that fires
 * after the tab is gone does nothing.
 */
#include "game/screens/fish/CFishManagementTapPlacement.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/fish/CFishManager.h"
#include "game/fish/CFishView.h"
#include "game/frame/EngineUtil.h"
#include "game/frame/Utility.h"
#include "game/screens/fish/CFishPlacementButtonSet.h"
#include "game/screens/fish/CFishPlacementFishListView.h"
#include "game/screens/fish/CFishPlacementIndicator.h"
#include "game/screens/fish/CFishPlacementTankView.h"
#include "game/screens/fish/CFishPlacementTankViewFrame.h"
#include "game/screens/fish/CPopupFishManagement.h"
#include "game/screens/fish/CpopupFishDetailInfo.h"
#include "game/screens/fish/FishPlacement.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefItem.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/FishManagement.h"

namespace ExpansionMap
{

void CFishManagementTapPlacement::Awake()
{
    Initialize();
}

// Unsubscribes under the same key, this, that SubscribeFishView used. The fish view is held weakly
// because it may be destroyed before the tab, and then there is nothing to remove.
void CFishManagementTapPlacement::OnDestroy()
{
    if (CFishView* fishView = subscribedView.get())
    {
        fishView->callbackCompletedToDeploy.Remove(this);
        fishView->callbackActivatedTank.Remove(this);
        fishView->callbackNewTankAdded.Remove(this);
    }
}

// Called from Initialize and again on each Refresh, so a fish view that appears after the tab was
// set up is picked up then. Without one, subscribedView keeps its value.
void CFishManagementTapPlacement::SubscribeFishView()
{
    lumar::Weak<CFishManagementTapPlacement> self(this);
    if (CFishView* fishView = FishPlacement::FishView())
    {
        // Kept so that OnDestroy unsubscribes from the view that was really used, whatever
        // FishPlacement::FishView gives by then.
        subscribedView = fishView;
        fishView->callbackCompletedToDeploy.Add(this,
                                                [self](FishTank& tank)
                                                {
                                                    if (auto* tab = self.get())
                                                        tab->OnCompletedToDeploy(tank);
                                                });
        fishView->callbackActivatedTank.Add(this,
                                            [self]
                                            {
                                                if (auto* tab = self.get())
                                                    tab->OnTankActivated();
                                            });
        fishView->callbackNewTankAdded.Add(this,
                                           [self](const RefItem& row)
                                           {
                                               if (auto* tab = self.get())
                                                   tab->OnTankAdded(row);
                                           });
    }
}

void CFishManagementTapPlacement::Initialize()
{
    // Awake and Refresh both come here, and whichever is first does the work. The flag is raised
    // before the set-up, so a nested call returns at once.
    if (isInitialized)
        return;
    isInitialized = true;
    // Converted once here; RefreshTankCapacity uses it for the count of a full tank.
    fullFishColor = CUIManager::ToColor(Utility::HexToColor("FF5451"));
    lumar::Weak<CFishManagementTapPlacement> self(this);
    SubscribeFishView();
    txtCollect = Get<lumar::ui::Text>("Text_Placed/Text_Collect");
    txtFishListTitle = Get<lumar::ui::Text>("Text_Stored Fish/Text");
    objFishName = Get("Text_Fish_Name");
    textFishName = Get<lumar::ui::Text>("Text_Fish_Name/Text");
    textPlaced = Get<lumar::ui::Text>("Text_Placed/Text");
    objReset = Get("Btn_Reset");
    groupReset = Get<lumar::ui::CanvasGroup>("Btn_Reset");
    textReset = Get<lumar::ui::Text>("Btn_Reset/Text");
    imageReset = Get<lumar::ui::Image>("Btn_Reset/Text/Icon");
    objEmpty = Get("View_Tank/Empty_Set");
    textEmpty = Get<lumar::ui::Text>("View_Tank/Empty_Set/Text_Empty");
    if (txtFishListTitle != nullptr)
        EngineUtil::SetLocalizeKey(*txtFishListTitle, "fishmanage_place_label3");
    CUIManager::add_button_event(Get("Text_Fish_Name/Text/Btn_Info"),
                                 [self]
                                 {
                                     if (auto* tab = self.get())
                                         tab->ShowPopupSelectedFish();
                                 });
    if (lumar::GameObject* view = Get("View_Tank"))
    {
        tankViewFrame = &EngineUtil::AddComponentOnce<CFishPlacementTankViewFrame>(*view);
        tankViewFrame->Initialize();
        view->SetActive(true);
    }
    if (lumar::GameObject* slots = Get("Tank_Set"))
    {
        indicator = &EngineUtil::AddComponentOnce<CFishPlacementIndicator>(*slots);
        indicator->Initialize(*this);
        // Moving to another slot changes which tank GetCurrentTank names, so the count, the reset
        // button's fade and the empty notice are redone when the snap ends.
        indicator->callbackSnapFinished = [self]
        {
            if (auto* tab = self.get())
                tab->RefreshTankCapacity();
        };
    }
    if (lumar::GameObject* buttons = Get("Btn_Set"))
        buttonSet = &EngineUtil::AddComponentOnce<CFishPlacementButtonSet>(*buttons);
    if (lumar::GameObject* stored = Get("View_StoredFish"))
        listView = &EngineUtil::AddComponentOnce<CFishPlacementFishListView>(*stored);
    // This button goes through OnReset, which asks first; the button set's own reset calls
    // ApplyReset directly.
    CUIManager::add_button_event(objReset,
                                 [self]
                                 {
                                     if (auto* tab = self.get())
                                         tab->OnReset();
                                 });
}

// The slots and pages are refreshed before the capacity, because the count is read from the page
// at the indicator's index. RefreshText comes last and drops the selected fish, so a full refresh
// starts without a name shown.
void CFishManagementTapPlacement::Refresh()
{
    Initialize();
    SubscribeFishView();
    // The registry may make the popup before the map's tables are loaded: slots and pages come then.
    if (tankViewFrame != nullptr && tankViewFrame->listView.empty())
        tankViewFrame->Initialize();
    if (indicator != nullptr && indicator->slots.empty())
        indicator->Initialize(*this);
    if (indicator != nullptr)
        indicator->Refresh();
    if (tankViewFrame != nullptr)
        tankViewFrame->Refresh();
    if (listView != nullptr)
        listView->Refresh();
    RefreshTankCapacity();
    RefreshActivatedTankMark();
    // Without an indicator the first page, index 0, is selected.
    OnTankSelected(indicator != nullptr ? indicator->currentUiIndex() : 0);
    RefreshText();
}

// Supposing a cap of 20, 19 placed fish read "19/20" in white, while 20 read "20/20" in
// fullFishColor. With no shown tank the placed count is 0, so the tab looks as it does for an
// empty tank.
void CFishManagementTapPlacement::RefreshTankCapacity()
{
    const int placed = GetPlacedFishCount();
    const int cap = CFishManager::GetMaxLiveCount();
    if (txtCollect != nullptr)
    {
        txtCollect->SetText(std::to_string(placed) + "/" + std::to_string(cap));
        txtCollect->color = placed < cap ? glm::vec4(1.0f) : fullFishColor;
    }
    // The fade is only a hint: OnReset checks the count itself, so a press on the faded button has
    // no effect.
    if (groupReset != nullptr)
        groupReset->alpha = placed <= 0 ? 0.2f : 1.0f;
    CUIManager::set_active_obj(objEmpty, placed <= 0);
}

void CFishManagementTapPlacement::RefreshActivatedTankMark()
{
    const FishManagement* copy = FishPlacement::Copy();
    // The mark follows the copy's current tank and not the shown page, so browsing through other
    // tanks does not move it.
    if (indicator != nullptr && copy != nullptr)
        indicator->SetActivatedTankMark(copy->tankInventory.refCurrentTankIdx);
}

void CFishManagementTapPlacement::OnTankSelected(int uiIndex)
{
    if (indicator != nullptr)
        indicator->Refresh();
    if (tankViewFrame != nullptr)
        tankViewFrame->OnTankSelected(uiIndex);
}

void CFishManagementTapPlacement::RefreshText()
{
    lumar::ui::Localization& texts = lumar::ui::Localization::Shared();
    if (textPlaced != nullptr)
        textPlaced->SetText(texts.Get("fishmanage_place_label6"));
    if (textReset != nullptr)
        textReset->SetText(texts.Get("fishmanage_place_btn2"));
    if (textEmpty != nullptr)
        textEmpty->SetText(texts.Get("fishmanage_place_label8"));
    // Relabelling also clears the selection and hides the name; a caller that wants to keep the
    // fish has to save it first, as OnLocalize does.
    selectedFish = nullptr;
    if (textFishName != nullptr)
        textFishName->SetText("");
    CUIManager::set_active_obj(objFishName, false);
}

void CFishManagementTapPlacement::OnLocalize()
{
    // Taken before RefreshText sets selectedFish to null, then used to write the name again in the
    // new language.
    const RefFish* selected = selectedFish;
    RefreshText();
    if (selected != nullptr)
        RefreshSelectedFish(*selected);
}

// Keeps a pointer to the caller's row, so the row must outlive the selection;
// ShowPopupSelectedFish reads it later.
void CFishManagementTapPlacement::RefreshSelectedFish(const RefFish& refFish)
{
    selectedFish = &refFish;
    if (textFishName != nullptr)
        textFishName->SetText(lumar::ui::Localization::Shared().Get(refFish.textcode_name));
    CUIManager::set_active_obj(objFishName, true);
}

void CFishManagementTapPlacement::ShowPopupSelectedFish()
{
    if (selectedFish != nullptr)
        CpopupFishDetailInfo::Show(*selectedFish);
}

// The lighter refresh after a change to the copy: it redraws the shown page and the stored fish
// but leaves the other pages and the selected fish's name alone.
void CFishManagementTapPlacement::RefreshCurrentView()
{
    if (CFishPlacementTankView* page = GetCurrentView())
        page->Refresh();
    if (listView != nullptr)
        listView->Refresh();
    RefreshTankCapacity();
    RefreshActivatedTankMark();
}

// Needs both the frame and the indicator, which may each be absent. GetCurrentTank and
// GetPlacedFishCount rest on this, so callers have to expect null when no page is found.
CFishPlacementTankView* CFishManagementTapPlacement::GetCurrentView() const
{
    return tankViewFrame != nullptr && indicator != nullptr
               ? tankViewFrame->FindByUiIndex(indicator->currentUiIndex())
               : nullptr;
}

const RefItem* CFishManagementTapPlacement::GetCurrentTank() const
{
    const CFishPlacementTankView* page = GetCurrentView();
    return page != nullptr ? page->refTank : nullptr;
}

// Counts in the copy, so unsaved placements are included. A page whose tank the copy does not hold
// counts as 0, the same as an empty tank.
int CFishManagementTapPlacement::GetPlacedFishCount() const
{
    FishManagement* copy = FishPlacement::Copy();
    const RefItem* row = GetCurrentTank();
    const FishTank* tank = copy != nullptr && row != nullptr ? copy->tankInventory.Find(row->idx) : nullptr;
    return tank != nullptr ? tank->GetTotalFishCount() : 0;
}

// The tank passed in is ignored; the text is about the shown tank, whichever tank the fish went
// to.
void CFishManagementTapPlacement::OnCompletedToDeploy(FishTank&)
{
    RefreshTankCapacity();
}

void CFishManagementTapPlacement::OnTankActivated()
{
    RefreshActivatedTankMark();
}

// The index is found through the new tank's idx, so the tab turns to that tank's page once the
// frame has been told of it. With either part absent there is no page to turn to.
void CFishManagementTapPlacement::OnTankAdded(const RefItem& refTank)
{
    if (indicator == nullptr || tankViewFrame == nullptr)
        return;
    const int uiIndex = indicator->GetUiIndexByTankIdx(refTank.idx);
    tankViewFrame->OnTankAdded(refTank);
    OnTankSelected(uiIndex);
}

void CFishManagementTapPlacement::OnReset()
{
    if (GetPlacedFishCount() <= 0)
        return;
    lumar::Weak<CFishManagementTapPlacement> self(this);
    // ApplyReset acts on TWOBTN_RIGHT alone, so the order of the CANCEL and CONFIRM keys matters.
    CPopupDialog::Show_TwoBtn_Assemble(true, "fishmanage_place_btn2", "popup_tankreset_desc",
                                       CPopupDialog::BUTTON_KEY::CANCEL, CPopupDialog::BUTTON_KEY::CONFIRM,
                                       [self](DIALOG_CALLBACK answer)
                                       {
                                           if (auto* tab = self.get())
                                               tab->ApplyReset(answer);
                                       });
}

// The shown tank is looked up when the answer arrives, not when the question was asked. The copy
// and the row are checked again here because the button set calls this without going through
// OnReset.
void CFishManagementTapPlacement::ApplyReset(DIALOG_CALLBACK callback)
{
    if (callback != DIALOG_CALLBACK::TWOBTN_RIGHT)
        return;
    FishManagement* copy = FishPlacement::Copy();
    const RefItem* row = GetCurrentTank();
    if (copy == nullptr || row == nullptr)
        return;
    // The fish go back to the copy's inventory and the copy is saved before the redraws below, so
    // these show the emptied tank.
    copy->ReturnAllToInventory(row->idx);
    FishPlacement::SaveCopy();
    // A registered popup does the redraw; otherwise the tab redraws its own view.
    if (CPopupFishManagement* popup = CPopupFishManagement::Registered())
        popup->RefreshCurrentPlacementView();
    else
        RefreshCurrentView();
    FishPlacement::RefreshHudFish();
    FishPlacement::RefreshLiveFishes();
}

} // namespace ExpansionMap
