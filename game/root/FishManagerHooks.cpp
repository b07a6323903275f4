/*
 * Supplies the fish manager with its view of the rest of the game: small stateless services turn
 * its interface calls into calls on the HUD, the screen registry, the popups, the tutorial and the
 * main camera. InstallFishManagerServices registers them and has to run before the fish code asks
 * for these interfaces. The root and the registry are fetched anew on each call, and where one is
 * missing the helpers give null, which the services turn into false, null or no action.
 */
#include "game/root/FishManagerHooks.h"

#include <any>
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/base/Service.h"
#include "game/fish/CFishManager.h"
#include "game/fish/CFishProperty.h"
#include "game/fish/CFishView.h"
#include "game/fish/FakeGravity.h"
#include "game/fish/IFishHud.h"
#include "game/fish/IFishScreens.h"
#include "game/fish/IFishVisibility.h"
#include "game/fish/IGameFishView.h"
#include "game/progression/ITutorialState.h"
#include "game/fish/ai/CAIController.h"
#include "game/frame/OBJCreator.h"
#include "game/root/CGameManager.h"
#include "game/root/GameServices.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/screens/fish/CPopupFishGet.h"
#include "game/screens/fish/CPopupFishUnlocked.h"
#include "game/screens/CPopupSendFish.h"
#include "game/screens/fish/CPopupFishManagement.h"
#include "game/tables/RefFish.h"
#include "game/ui/CUIManager.h"
#include "game/ui/UI_STATE.h"
#include "game/ui/hud/CMainNextFishNotiSlot.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/IHudScreens.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
CMainUI* Hud()
{
    return CUIManager::Exists() ? CUIManager::Instance().get_component<CMainUI>() : nullptr;
}

// Pointer form of the registry: Exists is asked first, so Instance is not reached when there is no
// registry, and callers can test for null.
CUIManager* Screens()
{
    return CUIManager::Exists() ? &CUIManager::Instance() : nullptr;
}

CFishView* RootFishView()
{
    CGameManager* root = CGameManager::KeptInstance();
    return root != nullptr ? root->fishView : nullptr;
}

// Needs both the root and its map manager; the controller itself may also be null, so callers test
// the result.
CAIController* MapAIController()
{
    CGameManager* root = CGameManager::KeptInstance();
    return root != nullptr && root->mapManager != nullptr ? root->mapManager->aiController() : nullptr;
}

} // namespace

void EnableExpansionStep(int step)
{
    // Without a controller the step is dropped and not remembered, so a call made before the map
    // is ready has to be repeated later.
    if (CAIController* controller = MapAIController())
        controller->EnableExpansionStep(step);
}

void RefreshFishCells()
{
    if (CFishView* view = RootFishView())
        view->callbackRefreshCurrentCells();
}

namespace
{
class GameFishViewService final : public IGameFishView
{
public:
    CFishView* FishView() override { return RootFishView(); }
};

class FishHudService final : public IFishHud
{
public:
    void RefreshFishCount() override
    {
        if (CMainUI* hud = Hud())
            hud->OnRefresh_Fish();
    }
    void ShowNextFishNotice() override { CMainNextFishNotiSlot::Show(); }
};

// The screen registry and the fish popups.
class FishScreensService final : public IFishScreens
{
public:
    bool IsPopup() override
    {
        // With no registry the answer is "no popup", so waiting code is not held up by a missing
        // screen system.
        const CUIManager* ui = Screens();
        return ui != nullptr && ui->IsPopup();
    }
    lumar::Transform* MainRoot() override
    {
        const CUIManager* ui = Screens();
        lumar::GameObject* root = ui != nullptr ? ui->main_root() : nullptr;
        return root != nullptr ? &root->transform() : nullptr;
    }
    void ClearUIForActionScene() override
    {
        if (CUIManager* ui = Screens())
            ui->ClearUIForActionScene();
    }
    void RestoreUI() override
    {
        if (CUIManager* ui = Screens())
            ui->RestoreUI();
    }
    void ShowFishGetPopup(const RefFish& refFish, std::function<void(const RefFish&)> onClosed) override
    {
        // The closing handler is moved on to the popup, so it must not be used here after this
        // call.
        CPopupFishGet::Show(refFish, std::move(onClosed));
    }
    bool IsFishManagementOpen() override
    {
        const CUIManager* ui = Screens();
        return ui != nullptr && ui->IsShowing(UI_STATE::POPUP_FISH_MANAGEMENT);
    }
    void HideFishManagementPopup() override { CPopupFishManagement::Hide(); }
    void ShowSendFishPopup(GAME_MESSAGE messageType, const RefFish& refFish, FishTank& tank,
                           int remainQuantity) override
    {
        CPopupSendFish::Show(messageType, refFish, tank, remainQuantity);
    }
    void ShowFishUnlockedPopup(const RefFish& refFish) override { CPopupFishUnlocked::Show(refFish); }
    bool IsFishUnlockedPopupActive() override
    {
        const CUIManager* ui = Screens();
        const lumar::GameObject* popup =
            ui != nullptr ? ui->get_object(UI_STATE::POPUP_FISH_UNLOCKED) : nullptr;
        // The popup object can exist while it is switched off, so finding it is not enough; its
        // own active flag decides.
        return popup != nullptr && popup->activeSelf();
    }
    void HideFishUnlockedPopup() override
    {
        // The registry is asked whether it has the popup before it is told to hide it, so a call
        // made before the popup exists does nothing.
        if (CUIManager* ui = Screens(); ui != nullptr && ui->is_exist(UI_STATE::POPUP_FISH_UNLOCKED))
            ui->hide(UI_STATE::POPUP_FISH_UNLOCKED);
    }
    void ShowFishMenu(const RefFish& refFish) override
    {
        // What travels in the std::any is a pointer of type const RefFish*, not a copy of the row.
        // The receiver must cast to exactly that type, as a cast to RefFish or to a non-const
        // pointer fails, and the row must outlive its use.
        Service<IHudScreens>::Get().ShowFishMenu(std::any(&refFish));
    }
    void PopupGuideAndShowPearlShop() override { CMainUI::PopupGuideAndShowPearlShop(); }
};

class TutorialStateService final : public ITutorialState
{
public:
    // isPlaying and IsPlaying are different functions: this one takes no argument, while the other
    // is given a start condition or a pair of numbers.
    bool IsTutorialPlaying() override { return CTutorialManager::isPlaying(); }
    bool IsForcedTutorialPlaying() override
    {
        return CTutorialManager::IsPlaying(CTutorialManager::START_CONDITION::FORCE);
    }
    // The first-play scenes where the stone's taps earn the tutorial's value.
    bool IsTutorialTapScene() override
    {
        return CTutorialManager::IsPlaying(1, 2) || CTutorialManager::IsPlaying(1, 3);
    }
};

// The main camera's viewport test.
class FishVisibilityService final : public IFishVisibility
{
public:
    bool IsRendering(const lumar::GameObject& object) override
    {
        // The main camera is read at the time of the call, so a change of main camera is followed.
        return OBJCreator::IsRendering(&object, lumar::render::Camera::main());
    }
};

// The services keep no data of their own. They are static because the registry is given their
// addresses, which must stay valid while fish code can still call them.
GameFishViewService gameFishView;
FishHudService fishHud;
FishScreensService fishScreens;
TutorialStateService tutorialState;
FishVisibilityService fishVisibility;
} // namespace

void InstallFishManagerServices()
{
    Service<IGameFishView>::Install(&gameFishView);
    Service<IFishHud>::Install(&fishHud);
    Service<IFishScreens>::Install(&fishScreens);
    Service<ITutorialState>::Install(&tutorialState);
    Service<IFishVisibility>::Install(&fishVisibility);
}

// Separate from the service installation, as it registers component types and not interface
// objects.
void RegisterFishManagerComponents()
{
    CFishProperty::RegisterComponent();
    FakeGravity::RegisterComponent();
}

} // namespace ExpansionMap
