/*
 * Brackets a placement session: Show makes the temporary data, opens the screen and sets `open`;
 * Close saves, clears the temporary data and powers the orbit camera on again. Exit, Hide and
 * OnDisable all pass through Close, and `open` makes it take effect once per session. In between,
 * the tab switcher made in Awake reports changes to OnChangeMenu_Parent, which refreshes the tab
 * concerned. The remaining methods forward to the placement tab.
 */
#include "game/screens/fish/CPopupFishManagement.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/fish/CFishView.h"
#include "game/frame/EngineUtil.h"
#include "game/scene/CCameraManager.h"
#include "game/scene/UltimateOrbitCamera.h"
#include "game/screens/fish/CFishManagementTapListView.h"
#include "game/screens/fish/CFishManagementTapPlacement.h"
#include "game/screens/fish/FishPlacement.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{
constexpr UI_STATE kState = UI_STATE::POPUP_FISH_MANAGEMENT;

// Does nothing when no camera manager is kept or it has no orbit camera, so callers need no check
// of their own.
void SetOrbitCameraPower(UltimateOrbitCamera::POWER power)
{
    CCameraManager* cameras = CCameraManager::KeptInstance();
    if (UltimateOrbitCamera* orbit = cameras != nullptr ? cameras->OrbitCamera() : nullptr)
        orbit->SetPower(power);
}
} // namespace

CPopupFishManagement* CPopupFishManagement::Registered()
{
    CUIManager* ui = CUIManager::Get();
    return ui != nullptr ? ui->get_component<CPopupFishManagement>() : nullptr;
}

void CPopupFishManagement::Show()
{
    CUser* user = FishPlacement::User();
    CUIManager* ui = CUIManager::Get();
    // Checked before anything changes, so a refused call leaves no temporary data behind and the
    // camera untouched.
    if (user == nullptr || ui == nullptr || !ui->is_exist(kState))
    {
        lumar::Log::Error("fish management: no player or no screen; not shown");
        return;
    }
    // Returning here avoids a second MakeTempData, which would replace the copy and lose edits not
    // yet saved.
    if (CPopupFishManagement* popup = Registered(); popup != nullptr && popup->open)
    {
        popup->Refresh();
        return;
    }
    // Must come before show: opening can run Awake, which already refreshes the placement tab, and
    // that tab works on the copy.
    user->userData().MakeTempData();
    ui->show(kState);
    if (CPopupFishManagement* popup = Registered())
    {
        // Until this is set, Close does nothing, and so neither do Exit and OnDisable.
        popup->open = true;
        popup->Refresh();
    }
    SetOrbitCameraPower(UltimateOrbitCamera::POWER::OFF);
}

void CPopupFishManagement::Hide()
{
    if (CPopupFishManagement* popup = Registered())
        popup->Exit();
}

void CPopupFishManagement::Awake()
{
    lumar::GameObject* listObject = Get("Management/Panel/Tab_List");
    lumar::GameObject* placementObject = Get("Management/Panel/Tab_Placement");
    if (listObject != nullptr)
    {
        tapList = &EngineUtil::AddComponentOnce<CFishManagementTapListView>(*listObject);
        listObject->SetActive(true);
    }
    if (placementObject != nullptr)
    {
        tapPlacement = &EngineUtil::AddComponentOnce<CFishManagementTapPlacement>(*placementObject);
        placementObject->SetActive(true);
    }
    textTitle = Get<lumar::ui::Text>("Management/Panel/Title");
    btnPlacement = Get<lumar::ui::Button>("Management/Panel/Btn_Tab/Btn_Placement/Content");
    textPlacement = Get<lumar::ui::Text>("Management/Panel/Btn_Tab/Btn_Placement/Content/On");
    btnList = Get<lumar::ui::Button>("Management/Panel/Btn_Tab/Btn_List/Content");
    textList = Get<lumar::ui::Text>("Management/Panel/Btn_Tab/Btn_List/Content/On");
    // The keys run against the menu numbers: placement is menu 0 but uses fishmanage_tap2, and the
    // list is menu 1 with fishmanage_tap1.
    for (auto [label, key] :
         {std::pair{textTitle, "panel_main_uptitle4"}, std::pair{textPlacement, "fishmanage_tap2"},
          std::pair{textList, "fishmanage_tap1"}})
        if (label != nullptr)
            EngineUtil::SetLocalizeKey(*label, key);
    lumar::Weak<CPopupFishManagement> self(this);
    CUIManager::add_button_event(Get("Management/Panel/Btn_Exit"),
                                 [self]
                                 {
                                     if (CPopupFishManagement* popup = self.get())
                                         popup->Exit();
                                 });
    std::vector<CButtonViewEffectManager::MenuClass> menus;
    // The first argument is the number OnChangeMenu_Parent tests: 0 for placement, 1 for the list.
    // Each row of offsets belongs to the chosen tab, so with placement chosen its button gets 0
    // and -25 and the list's button 25 and 0.
    menus.emplace_back(0, Get("Management/Panel/Btn_Tab/Btn_Placement"), placementObject,
                       TabBackgroundOffsets{{0.0f, -25.0f}, {0.0f, 25.0f}});
    menus.emplace_back(1, Get("Management/Panel/Btn_Tab/Btn_List"), listObject,
                       TabBackgroundOffsets{{25.0f, 0.0f}, {-25.0f, 0.0f}});
    buttonViewEffect = &EngineUtil::AddComponentOnce<CButtonViewEffectManager>(gameObject());
    buttonViewEffect->Initialize(std::move(menus), &gameObject());
    if (tapPlacement != nullptr)
        tapPlacement->Refresh();
}

void CPopupFishManagement::Refresh()
{
    if (buttonViewEffect != nullptr)
        buttonViewEffect->Show_Menu_Init();
}

// For type 1 the list button takes the enabled green, the placement button the disabled one, and
// only the list is refreshed. A button that was not found, or that has no Image, is passed over.
void CPopupFishManagement::OnChangeMenu_Parent(int type)
{
    // The shown tab's button stands out.
    for (auto [button, menu] : {std::pair{btnPlacement, 0}, std::pair{btnList, 1}})
        if (auto* image = button != nullptr ? button->gameObject().GetComponent<lumar::ui::Image>() : nullptr)
            image->color = CUIManager::ToColor(menu == type ? CUIManager::color_bt_enable_green
                                                            : CUIManager::color_tap_disable_green);
    if (type == 0 && tapPlacement != nullptr)
        tapPlacement->Refresh();
    else if (type == 1 && tapList != nullptr)
        tapList->Refresh(0);
}

void CPopupFishManagement::Exit()
{
    // Close clears `open` before hide runs, so an OnDisable caused by the hiding finds the popup
    // closed and does not save a second time.
    if (!Close())
        return;
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(kState);
}

bool CPopupFishManagement::Close()
{
    if (!open)
        return false;
    open = false;
    // Save first, clear after: SaveCopy takes its data from the copy that ClearTempData drops. The
    // fish view's cells are refreshed after both, once the copy is gone.
    OnSave();
    if (CUser* user = FishPlacement::User())
        user->userData().ClearTempData();
    if (CFishView* fishView = FishPlacement::FishView())
        fishView->callbackRefreshCurrentCells();
    SetOrbitCameraPower(UltimateOrbitCamera::POWER::ON);
    return true;
}

void CPopupFishManagement::OnDisable()
{
    // Hidden some other way than by its exit (a hide of every screen, a teardown): the same close.
    Close();
}

void CPopupFishManagement::OnSave()
{
    // When SaveCopy reports false, the HUD and the live fish are left as they are.
    if (!FishPlacement::SaveCopy())
        return;
    FishPlacement::RefreshHudFish();
    FishPlacement::RefreshLiveFishes();
}

void CPopupFishManagement::RefreshCurrentPlacementView()
{
    if (tapPlacement != nullptr)
        tapPlacement->RefreshCurrentView();
}

CFishPlacementTankView* CPopupFishManagement::GetCurrentView() const
{
    // Null when Awake has not run or did not find the placement tab, so callers must check the
    // result.
    return tapPlacement != nullptr ? tapPlacement->GetCurrentView() : nullptr;
}

void CPopupFishManagement::OnFishSelected(const RefFish& refFish)
{
    if (tapPlacement != nullptr)
        tapPlacement->RefreshSelectedFish(refFish);
}

} // namespace ExpansionMap
