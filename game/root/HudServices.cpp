/*
 * Connects the interfaces the HUD, title and menus call to the managers, popups and views that do
 * the work. The service objects have no fields, so a call looks up its target at that moment and
 * holds on to nothing between calls. Where the lookup can give null, the call does nothing or
 * answers with a neutral value such as false or an empty optional. The tutorial starters test what
 * is due first and then call the same StartTutorial, which is not told which condition was met.
 */
#include "game/root/HudServices.h"

#include "engine/core/Application.h"
#include "game/fish/CFishCreationView.h"
#include "game/fish/CFishManager.h"
#include "game/net/CApiManager.h"
#include "game/root/CGameManager.h"
#include "game/root/FishTabServices.h"
#include "game/root/GameServices.h"
#include "game/progression/CAchievementManager.h"
#include "game/progression/CMailboxManager.h"
#include "game/screens/CPopupAchievement.h"
#include "game/screens/CPopupMailBox.h"
#include "game/screens/CPopupOption.h"
#include "game/screens/fish/CPopupFishManagement.h"
#include "game/screens/shop/CMainMenuShopView.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SDKManager.h"
#include "game/root/PhotoServices.h"
#include "game/scene/BlurBackdrop.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/ui/hud/ComingSoon.h"
#include "game/ui/menus/MainMenuTabs.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{

// The log line appears once per process for a given name, while the notice is shown at every call.
void ComingSoon(std::string_view what)
{
    LogNotBuiltYetOnce(what);
    ShowComingSoon();
}

} // namespace

void MainScreensService::InitializeMainScreens()
{
    // The base class's set-up runs last, so the three tabs are already attached when it starts.
    MainMenuTabs::Attach();
    FishTab::Attach();
    CMainMenuShopView::Attach();
    HudMainScreens::InitializeMainScreens();
}

bool TutorialsService::IsTutorialPlaying()
{
    return CTutorialManager::isPlaying();
}

void TutorialsService::SkipTutorial()
{
    if (CTutorialManager* tutorials = CTutorialManager::KeptInstance())
        tutorials->OnClickedTutorialSkip();
}

bool TutorialsService::IsFirstPlayTutorialPlaying()
{
    // Narrower than IsTutorialPlaying: a tutorial with any other start condition gives false here.
    return CTutorialManager::IsPlaying(CTutorialManager::START_CONDITION::FORCE);
}

bool TutorialsService::StartViewTutorialIfDue()
{
    CTutorialManager* tutorials = CTutorialManager::KeptInstance();
    // True is returned only after StartTutorial has been called, so the caller can tell a started
    // tutorial from none due.
    if (tutorials == nullptr ||
        !tutorials->IsNeedToPlayTutorial(CTutorialManager::START_CONDITION::CAMERA_VIEW))
        return false;
    tutorials->StartTutorial();
    return true;
}

void TutorialsService::StartDueMenuTutorial()
{
    using START_CONDITION = CTutorialManager::START_CONDITION;
    CTutorialManager* tutorials = CTutorialManager::KeptInstance();
    if (tutorials == nullptr)
        return;
    // The camera tutorial may start offline, the achievement one only online. Offline with only
    // ACHIEVEMENT due, nothing starts; with both due online, the first test decides and
    // StartTutorial is still called once.
    if (tutorials->IsNeedToPlayTutorial(START_CONDITION::CAMERA_VIEW) ||
        (!CApiManager::Instance().IsOffline() &&
         tutorials->IsNeedToPlayTutorial(START_CONDITION::ACHIEVEMENT)))
        tutorials->StartTutorial();
}

void TutorialsService::OnShopTabShown()
{
    CTutorialManager* tutorials = CTutorialManager::KeptInstance();
    // Being offline blocks the start even when the tutorial is due.
    if (tutorials != nullptr && !CApiManager::Instance().IsOffline() &&
        tutorials->IsNeedToPlayTutorial(CTutorialManager::START_CONDITION::SHOP_SUBMENU))
        tutorials->StartTutorial();
}

void ApplicationService::Quit()
{
    lumar::Application::Quit(0);
}

// The live blur comes back once no popup blocks the screen.
void ApplicationService::MakeBlurTexture()
{
    // The namespace is spelled out because inside this method the bare name means the method
    // itself, not the class.
    if (ExpansionMap::MakeBlurTexture* blur = ExpansionMap::MakeBlurTexture::KeptInstance())
        blur->gameObject().SetActive(true);
}

void PlayStartService::StartPlay()
{
    if (CGameManager* root = CGameManager::KeptInstance())
        root->StartPlay();
}

void HudScreensService::OpenCamera()
{
    OpenPhotoModeFromHud();
}

void HudScreensService::ShowMail()
{
    CPopupMailBox::Show();
}

void HudScreensService::ShowAchievement()
{
    CPopupAchievement::Show();
}

void HudScreensService::ShowOption()
{
    CPopupOption::Show();
}

void HudScreensService::ShowFishManagement()
{
    CPopupFishManagement::Show();
}

bool HudScreensService::ShowFishMenu(const std::any& fish)
{
    // The pointer form of any_cast gives null instead of throwing when the any is empty or holds
    // another type. The match is exact: a stored RefFish* without const also counts as no fish,
    // and the menu is then called with nullptr.
    const RefFish* const* row = std::any_cast<const RefFish*>(&fish);
    return FishTab::ShowFishMenu(row != nullptr ? *row : nullptr);
}

void HudScreensService::ShowSocialTab(CMainUI::MENUTYPE_SOCIAL)
{
    ComingSoon("IHudScreens::ShowSocialTab");
}

void HudScreensService::ShowUpdatePopup()
{
    // Unlike ShowSocialTab, this shows the player no notice; it leaves just the log line.
    LogNotBuiltYetOnce("IHudScreens::ShowUpdatePopup");
}

bool HudNewsService::HasNewMail()
{
    return CMailboxManager::IsHasNewMail();
}

bool HudNewsService::HasNewAchievement()
{
    return CAchievementManager::IsHasNewReceive();
}

int HudFishService::LiveFishCount()
{
    return CFishManager::GetCurrentLiveCount();
}

int HudFishService::MaxLiveFishCount()
{
    return CFishManager::GetMaxLiveCount();
}

bool HudFishService::IsPlayCreationEffect()
{
    return CFishCreationView::IsPlayCreationEffect;
}

std::optional<std::int64_t> HudShopService::Pearls()
{
    const CUser* user = CUser::Current();
    // An empty optional keeps "no user" apart from an account that holds 0 pearls.
    if (user == nullptr)
        return std::nullopt;
    return user->account().cash();
}

void HudShopService::RefreshShop()
{
    if (CMainMenuShopView* shop = CMainMenuShopView::Find())
        shop->Refresh();
}

void HudShopService::ShowShopPearlTab()
{
    CMainMenuShopView* shop = CMainMenuShopView::Find();
    // Both the view and its button effect have to exist; if either is null the tab stays as it is.
    if (shop != nullptr && shop->buttonViewEffect != nullptr)
        shop->buttonViewEffect->OnChangeMenu(static_cast<int>(CMainMenuShopView::MENUTYPE::PEARL));
}

void HudShopService::CreateOfferwallPlacement()
{
    SDKManager::Instance().offerwall().CreatePlacement(OfferwallManager::PLACEMENT_TYPE::MAIN_MENU);
}

} // namespace ExpansionMap
