/*
 * Carries out save, reset and apply for the tank shown in the placement tab. Awake binds each
 * button to its method, and each method first asks ExistsCurrentTank. The tab is looked up among
 * the parents on each call, so no tank or tab is stored here. Save and apply write the copy before
 * they refresh the HUD and the live fish.
 */
#include "game/screens/fish/CFishPlacementButtonSet.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/fish/CFishView.h"
#include "game/frame/EngineUtil.h"
#include "game/screens/fish/CFishManagementTapPlacement.h"
#include "game/screens/fish/CFishPlacementTankView.h"
#include "game/screens/fish/FishPlacement.h"
#include "game/tables/RefItem.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/FishManagement.h"

namespace ExpansionMap
{

void CFishPlacementButtonSet::Awake()
{
    lumar::Weak<CFishPlacementButtonSet> self(this);
    // Does one button's wiring: "Btn_Save" gets its caption from "Btn_Save/BG/Text". The button
    // and caption come in by reference, so they stay null when the object is absent.
    const auto bind = [&](const char* path, const char* key, lumar::ui::Button*& button,
                          lumar::ui::Text*& caption, void (CFishPlacementButtonSet::*action)())
    {
        lumar::GameObject* object = Get(path);
        if (object == nullptr)
            return;
        caption = Get<lumar::ui::Text>(std::string(path) + "/BG/Text");
        if (caption != nullptr)
            EngineUtil::SetLocalizeKey(*caption, key);
        // The handler captures self and action by value, because it runs long after this helper's
        // parameters are gone.
        CUIManager::add_button_event(object,
                                     [self, action]
                                     {
                                         if (CFishPlacementButtonSet* set = self.get())
                                             (set->*action)();
                                     });
        button = object->GetComponent<lumar::ui::Button>();
    };
    bind("Btn_Save", "fishmanage_place_btn1", btnSave, textSave, &CFishPlacementButtonSet::OnSave);
    bind("Btn_Reset", "fishmanage_place_btn2", btnReset, textReset, &CFishPlacementButtonSet::OnReset);
    bind("Btn_Apply", "fishmanage_place_btn3", btnApply, textApply, &CFishPlacementButtonSet::OnApply);
}

CFishManagementTapPlacement* CFishPlacementButtonSet::Tab() const
{
    return gameObject().GetComponentInParent<CFishManagementTapPlacement>(true);
}

// A true result means that the tab, its current tank and the copy are all non-null. The three
// actions rely on this and use them without further checks.
bool CFishPlacementButtonSet::ExistsCurrentTank() const
{
    const CFishManagementTapPlacement* tab = Tab();
    const RefItem* row = tab != nullptr ? tab->GetCurrentTank() : nullptr;
    const FishManagement* copy = FishPlacement::Copy();
    return row != nullptr && copy != nullptr && copy->tankInventory.Exists(row->idx);
}

void CFishPlacementButtonSet::OnSave()
{
    if (!ExistsCurrentTank())
        return;
    const int shown = Tab()->GetCurrentTank()->idx;
    FishPlacement::SaveCopy();
    if (CFishPlacementTankView* page = Tab()->GetCurrentView())
        page->Refresh();
    FishPlacement::RefreshHudFish();
    FishManagement* original = FishPlacement::Original();
    // Read from the original after the save, so this is the active tank as stored. If tank 3 is
    // shown while tank 1 is active, the live fish are left alone.
    const FishTank* active =
        original != nullptr ? original->tankInventory.GetCurrentActivatedTank() : nullptr;
    if (active != nullptr && active->refTankId == shown)
        RefreshLiveFishInstances();
}

void CFishPlacementButtonSet::OnReset()
{
    if (!ExistsCurrentTank())
        return;
    // Passes the confirming answer itself, which skips the question that the tab's OnReset asks.
    Tab()->ApplyReset(DIALOG_CALLBACK::TWOBTN_RIGHT);
}

void CFishPlacementButtonSet::OnApply()
{
    if (!ExistsCurrentTank())
        return;
    // Has to come before the callback: the tab answers that by reading the current tank from the
    // copy to place its mark.
    FishPlacement::Copy()->tankInventory.ActivateTank(Tab()->GetCurrentTank()->idx);
    FishPlacement::SaveCopy();
    if (CFishView* fishView = FishPlacement::FishView())
        fishView->callbackActivatedTank();
    FishPlacement::RefreshHudFish();
    RefreshLiveFishInstances();
}

void CFishPlacementButtonSet::RefreshLiveFishInstances()
{
    FishPlacement::RefreshLiveFishes();
}

} // namespace ExpansionMap
