#include "game/root/FishManagerHooks.h"

#include <any>

#include "game/fish/CFishManager.h"
#include "game/fish/CFishProperty.h"
#include "game/fish/CFishView.h"
#include "game/fish/FakeGravity.h"
#include "game/root/CGameManager.h"
#include "game/root/standin/Screens.h"
#include "game/tables/RefFish.h"
#include "game/ui/CUIManager.h"
#include "game/ui/UI_STATE.h"
#include "game/ui/hud/CMainNextFishNotiSlot.h"
#include "game/ui/hud/CMainUI.h"

namespace ExpansionMap
{

namespace
{
CMainUI* Hud()
{
    return CUIManager::Exists() ? CUIManager::Instance().get_component<CMainUI>() : nullptr;
}

CUIManager* Screens()
{
    return CUIManager::Exists() ? &CUIManager::Instance() : nullptr;
}
} // namespace

void FillFishManagerHooks()
{
    CFishProperty::RegisterComponent();
    FakeGravity::RegisterComponent();

    CFishManagerHooks& fish = CFishManager::Hooks();
    fish.fishView = []() -> CFishView*
    {
        CGameManager* root = CGameManager::KeptInstance();
        return root != nullptr ? root->fishView : nullptr;
    };
    fish.onRefreshFish = []
    {
        if (CMainUI* hud = Hud())
            hud->OnRefresh_Fish();
    };
    fish.showNextFishNotiSlot = &CMainNextFishNotiSlot::Show;
    fish.hideFishManagementPopup = []
    {
        if (CUIManager* ui = Screens())
            ui->hide(UI_STATE::POPUP_FISH_MANAGEMENT);
    };
    fish.popupGuideAndShowPearlShop = &CMainUI::PopupGuideAndShowPearlShop;

    CFishViewHooks& view = CFishView::Hooks();
    view.isPopup = []
    {
        const CUIManager* ui = Screens();
        return ui != nullptr && ui->IsPopup();
    };
    view.isFishManagementOpen = []
    {
        const CUIManager* ui = Screens();
        return ui != nullptr && ui->IsShowing(UI_STATE::POPUP_FISH_MANAGEMENT);
    };
    view.hideFishUnlockedPopup = []
    {
        if (CUIManager* ui = Screens(); ui != nullptr && ui->is_exist(UI_STATE::POPUP_FISH_UNLOCKED))
            ui->hide(UI_STATE::POPUP_FISH_UNLOCKED);
    };
    view.isTutorialPlaying = &standin::CTutorialManager::isPlaying;
    view.showFishMenu = [](const RefFish& refFish)
    {
        if (const auto& show = CMainUI::hooks().showFishMenu)
            show(std::any(&refFish));
    };

    CMainUI::hooks().liveFishCount = &CFishManager::GetCurrentLiveCount;
    CMainUI::hooks().maxLiveFishCount = &CFishManager::GetMaxLiveCount;
}

} // namespace ExpansionMap
