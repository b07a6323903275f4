#pragma once

#include <any>
#include <cstdint>
#include <optional>

#include "game/ui/IApplication.h"
#include "game/ui/IPlayStart.h"
#include "game/ui/ITutorials.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/HudHooks.h"
#include "game/ui/hud/IHudFish.h"
#include "game/ui/hud/IHudNews.h"
#include "game/ui/hud/IHudScreens.h"
#include "game/ui/hud/IHudShop.h"

namespace ExpansionMap
{

// The HUD's set-up with the menu's tabs first: the tabs come with the player, whose records their
// cells show.
class MainScreensService : public HudMainScreens
{
public:
    void InitializeMainScreens() override;
};

// The tutorials the screens ask about. Only the shop tab's tutorial is wired (when online and due);
// the others are not built yet: none plays and none starts.
class TutorialsService : public ITutorials
{
public:
    bool IsTutorialPlaying() override;
    void SkipTutorial() override;
    bool IsFirstPlayTutorialPlaying() override;
    bool StartViewTutorialIfDue() override;
    void StartDueMenuTutorial() override;
    void OnShopTabShown() override;
};

// Quits through the engine; the blurred backdrop is not built yet.
class ApplicationService : public IApplication
{
public:
    void Quit() override;
    void MakeBlurTexture() override;
};

// The title's start: CGameManager::StartPlay.
class PlayStartService : public IPlayStart
{
public:
    void StartPlay() override;
};

// The screens behind the HUD's buttons that are not built yet show the "Coming soon" notice; the fish
// menu opens the fish tab (at a fish, given as a const RefFish*).
class HudScreensService : public IHudScreens
{
public:
    void OpenCamera() override;
    void ShowMail() override;
    void ShowAchievement() override;
    void ShowOption() override;
    void ShowFishManagement() override;
    bool ShowFishMenu(const std::any& fish) override;
    void ShowSocialTab(CMainUI::MENUTYPE_SOCIAL tab) override;
    void ShowUpdatePopup() override;
};

// Mail and achievements are not built yet: nothing is new.
class HudNewsService : public IHudNews
{
public:
    bool HasNewMail() override;
    bool HasNewAchievement() override;
};

// The fish manager's counts and the creation scene's flag.
class HudFishService : public IHudFish
{
public:
    int LiveFishCount() override;
    int MaxLiveFishCount() override;
    bool IsPlayCreationEffect() override;
};

// The pearls are the account's; the shop and the offerwall are not built yet: nothing to refresh.
class HudShopService : public IHudShop
{
public:
    std::optional<std::int64_t> Pearls() override;
    void RefreshShop() override;
    void ShowShopPearlTab() override;
    void CreateOfferwallPlacement() override;
};

} // namespace ExpansionMap
