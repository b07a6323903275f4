#include "game/root/FishManagerHooks.h"

#include <any>

#include "game/fish/CFishManager.h"
#include "game/fish/CFishProperty.h"
#include "game/fish/CFishView.h"
#include "game/fish/FakeGravity.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CFish.h"
#include "game/progression/CStoneManager.h"
#include "game/root/CGameManager.h"
#include "game/root/standin/Screens.h"
#include "game/tables/RefFish.h"
#include "game/ui/CUIManager.h"
#include "game/ui/UI_STATE.h"
#include "game/ui/hud/CMainNextFishNotiSlot.h"
#include "game/ui/hud/CMainUI.h"
#include "game/userdata/CPlayTimeManager.h"
#include "game/userdata/CUser.h"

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

CFishView* RootFishView()
{
    CGameManager* root = CGameManager::KeptInstance();
    return root != nullptr ? root->fishView : nullptr;
}

CAIController* MapAIController()
{
    CGameManager* root = CGameManager::KeptInstance();
    return root != nullptr && root->mapManager != nullptr ? root->mapManager->aiController() : nullptr;
}

} // namespace

void EnableExpansionStep(int step)
{
    if (CAIController* controller = MapAIController())
        controller->EnableExpansionStep(step);
}

void RefreshFishCells()
{
    if (CFishView* view = RootFishView())
        view->callbackRefreshCurrentCells();
}

void FillFishManagerHooks()
{
    CFishProperty::RegisterComponent();
    FakeGravity::RegisterComponent();

    CFishManagerHooks& fish = CFishManager::Hooks();
    fish.fishView = &RootFishView;
    fish.enableExpansionStep = &EnableExpansionStep;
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

    // Other fish cells and the map's walk areas follow the stone and the play-time watch.
    // The fish behaviour's map lookups, unless the behaviour's own wiring gave them already.
    if (!CFish::Hooks().aiController)
        CFish::Hooks().aiController = &MapAIController;
    if (!CFish::Hooks().expansionStep)
        CFish::Hooks().expansionStep = []
        {
            CGameManager* root = CGameManager::KeptInstance();
            PlayerObject* user = root != nullptr ? root->owner() : nullptr;
            return user != nullptr ? user->userData().stone.evolutionLevel : 0;
        };

    CMainUI::hooks().liveFishCount = &CFishManager::GetCurrentLiveCount;
    CMainUI::hooks().maxLiveFishCount = &CFishManager::GetMaxLiveCount;
}

} // namespace ExpansionMap
