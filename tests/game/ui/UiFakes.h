/*
 * Supplies replaceable implementations of the services the UI screens call, so a test can observe
 * or steer them through std::function fields. A call goes from the screen through the service
 * interface to a fake, which forwards it to the test's function or falls back to a quiet default.
 * UiFakes holds one of each and registers them through a scoped guard. The functions are looked up
 * at call time, so a test may set or replace them after the fakes are installed.
 */
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "game/base/Service.h"
#include "game/ui/CUIManager.h"
#include "game/ui/IApplication.h"
#include "game/ui/IHudCamera.h"
#include "game/ui/IMainScreens.h"
#include "game/ui/IPlayStart.h"
#include "game/ui/ITutorials.h"
#include "game/ui/IUiSounds.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/ComingSoon.h"
#include "game/ui/hud/IHudFish.h"
#include "game/ui/hud/IHudNews.h"
#include "game/ui/hud/IHudScreens.h"
#include "game/ui/hud/IHudShop.h"
#include "game/ui/menus/IProgressHud.h"

namespace ExpansionMap::testing
{

// Stand-ins for what the screens ask of the floors above: each call runs the test's function when
// one is set and otherwise does nothing.
struct FakeUiSounds : IUiSounds
{
    // Left empty, a sound request is ignored; a test usually sets a counter here to see that a
    // click or popup asked for its sound.
    std::function<void()> buttonClick;
    std::function<void()> appear;
    void PlayButtonClick() override
    {
        if (buttonClick)
            buttonClick();
    }
    void PlayAppearSound() override
    {
        if (appear)
            appear();
    }
};

// Calling an empty std::function throws std::bad_function_call, so the fakes go through this guard
// for their optional actions without arguments.
inline void RunIfSet(const std::function<void()>& f)
{
    if (f)
        f();
}

// The answer without a function is false, and the short circuit keeps the empty function from
// being called. A test that needs a yes must set one.
inline bool AskIfSet(const std::function<bool()>& f)
{
    return f && f();
}

struct FakeMainScreens : IMainScreens
{
    std::function<void()> initializeMainScreens, showDefaultForActionScene, restoreDefaultAfterActionScene,
        readyToTutorial;
    // Unset, the main menu counts as closed.
    std::function<bool()> isMainMenuOpen;
    void InitializeMainScreens() override { RunIfSet(initializeMainScreens); }
    bool IsMainMenuOpen() override { return AskIfSet(isMainMenuOpen); }
    void ShowDefaultForActionScene() override { RunIfSet(showDefaultForActionScene); }
    void RestoreDefaultAfterActionScene() override { RunIfSet(restoreDefaultAfterActionScene); }
    void ReadyToTutorial() override { RunIfSet(readyToTutorial); }
};

struct FakeTutorials : ITutorials
{
    // Unset, no tutorial is playing and none is due, so screens take their ordinary path. The
    // questions are independent: setting isFirstPlayTutorialPlaying does not make
    // isTutorialPlaying true.
    std::function<bool()> isTutorialPlaying, isFirstPlayTutorialPlaying, startViewTutorialIfDue;
    // The tab group tests count calls through onShopTabShown to check that choosing the current
    // tab again does not repeat the hook.
    std::function<void()> skipTutorial, startDueMenuTutorial, onShopTabShown;
    bool IsTutorialPlaying() override { return AskIfSet(isTutorialPlaying); }
    void SkipTutorial() override { RunIfSet(skipTutorial); }
    bool IsFirstPlayTutorialPlaying() override { return AskIfSet(isFirstPlayTutorialPlaying); }
    bool StartViewTutorialIfDue() override { return AskIfSet(startViewTutorialIfDue); }
    void StartDueMenuTutorial() override { RunIfSet(startDueMenuTutorial); }
    void OnShopTabShown() override { RunIfSet(onShopTabShown); }
};

struct FakeApplication : IApplication
{
    std::function<void()> quit, makeBlurTexture;
    void Quit() override { RunIfSet(quit); }
    void MakeBlurTexture() override { RunIfSet(makeBlurTexture); }
};

struct FakePlayStart : IPlayStart
{
    std::function<void()> startPlay;
    void StartPlay() override { RunIfSet(startPlay); }
};

struct FakeHudCamera : IHudCamera
{
    std::function<void()> focusIntroView, focusStoneKeepMode, resetView;
    // By default touch reads as disabled and there is no orbit camera; a test of camera behaviour
    // has to answer these itself.
    std::function<bool()> isTouchEnabled, hasOrbitCamera;
    std::function<void(bool)> setTouchEnabled;
    std::function<void(float)> setOrbitLimitPosY;
    void FocusIntroView() override { RunIfSet(focusIntroView); }
    void FocusStoneKeepMode() override { RunIfSet(focusStoneKeepMode); }
    bool IsTouchEnabled() override { return AskIfSet(isTouchEnabled); }
    // The value is passed on but not stored, so IsTouchEnabled does not follow it. A test that
    // needs the two to agree must keep a bool and wire both functions to it. The argument is also
    // why RunIfSet cannot be used here.
    void SetTouchEnabled(bool enable) override
    {
        if (setTouchEnabled)
            setTouchEnabled(enable);
    }
    void ResetView() override { RunIfSet(resetView); }
    bool HasOrbitCamera() override { return AskIfSet(hasOrbitCamera); }
    void SetOrbitLimitPosY(float limitPosY) override
    {
        if (setOrbitLimitPosY)
            setOrbitLimitPosY(limitPosY);
    }
};

// As in the game, a button whose screen the test did not wire shows the "Coming soon" notice; a wired
// one opens the test's screen instead.
struct FakeHudScreens : IHudScreens
{
    std::function<void()> openCamera, showMail, showAchievement, showOption, showFishManagement,
        showUpdatePopup;
    std::function<void(const std::any&)> showFishMenu;
    std::function<void(CMainUI::MENUTYPE_SOCIAL)> showSocialTab;
    // Used for the plain screens without an argument. The notice is the real ShowComingSoon, so a
    // test that leaves a screen unwired can check for the notice itself.
    static void OpenOrNotice(const std::function<void()>& screen)
    {
        if (screen)
            screen();
        else
            ShowComingSoon();
    }
    void OpenCamera() override { OpenOrNotice(openCamera); }
    void ShowMail() override { OpenOrNotice(showMail); }
    void ShowAchievement() override { OpenOrNotice(showAchievement); }
    void ShowOption() override { OpenOrNotice(showOption); }
    void ShowFishManagement() override { OpenOrNotice(showFishManagement); }
    // Unlike the buttons, an unwired fish menu shows no notice: it returns false so that the
    // caller learns nothing opened. The fish comes as std::any, so the test's function must cast
    // it to the exact type the caller stored.
    bool ShowFishMenu(const std::any& fish) override
    {
        if (!showFishMenu)
            return false;
        showFishMenu(fish);
        return true;
    }
    // Follows the same rule as OpenOrNotice, written out because the chosen tab has to be handed
    // on.
    void ShowSocialTab(CMainUI::MENUTYPE_SOCIAL tab) override
    {
        if (showSocialTab)
            showSocialTab(tab);
        else
            ShowComingSoon();
    }
    // Does nothing when unwired, with no notice, in contrast to the button screens above.
    void ShowUpdatePopup() override { RunIfSet(showUpdatePopup); }
};

struct FakeHudNews : IHudNews
{
    // Unset, there is nothing new, so a test must turn on mail or achievement news separately.
    std::function<bool()> hasNewMail, hasNewAchievement;
    bool HasNewMail() override { return AskIfSet(hasNewMail); }
    bool HasNewAchievement() override { return AskIfSet(hasNewAchievement); }
};

struct FakeHudFish : IHudFish
{
    // Unset, both the count and the maximum are 0, which makes the two equal; a test that needs
    // room for more fish has to set the maximum.
    std::function<int()> liveFishCount, maxLiveFishCount;
    std::function<bool()> isPlayCreationEffect;
    int LiveFishCount() override { return liveFishCount ? liveFishCount() : 0; }
    int MaxLiveFishCount() override { return maxLiveFishCount ? maxLiveFishCount() : 0; }
    bool IsPlayCreationEffect() override { return AskIfSet(isPlayCreationEffect); }
};

struct FakeHudShop : IHudShop
{
    // An empty optional means that no pearl count is available, which differs from a count of 0;
    // it is also the default, so a test that expects a number must set one.
    std::function<std::optional<std::int64_t>()> pearls;
    std::function<void()> refreshShop, showShopPearlTab, createOfferwallPlacement;
    std::optional<std::int64_t> Pearls() override { return pearls ? pearls() : std::nullopt; }
    void RefreshShop() override { RunIfSet(refreshShop); }
    void ShowShopPearlTab() override { RunIfSet(showShopPearlTab); }
    void CreateOfferwallPlacement() override { RunIfSet(createOfferwallPlacement); }
};

// Without a function, the photo popup counts as open while the registry shows POPUP_CAMERA.
struct FakeProgressHud : IProgressHud
{
    std::function<void()> refreshVitality, refreshVitalitySec, effectVitalitySec, refreshVitalityTap,
        effectVitalityTap, refreshFish, effectFish;
    std::function<void(const BigInteger&)> effectVitalityGet;
    std::function<void(const std::string& text, const std::string& icon)> showToast;
    // World position and scales arrive just as the caller gave them, so a test can check the
    // label's input without drawing it.
    std::function<void(const std::string& amount, const glm::vec3& world, float scaleX, float scaleY)>
        showTapLabel;
    std::function<bool()> isPhotoPopupOpen;

    // Same guard as RunIfSet, kept as a member of this fake.
    static void Run(const std::function<void()>& f)
    {
        if (f)
            f();
    }
    void RefreshVitality() override { Run(refreshVitality); }
    void RefreshVitalitySec() override { Run(refreshVitalitySec); }
    void EffectVitalitySec() override { Run(effectVitalitySec); }
    void RefreshVitalityTap() override { Run(refreshVitalityTap); }
    void EffectVitalityTap() override { Run(effectVitalityTap); }
    void RefreshFish() override { Run(refreshFish); }
    void EffectFish() override { Run(effectFish); }
    void EffectVitalityGet(const BigInteger& vitality) override
    {
        if (effectVitalityGet)
            effectVitalityGet(vitality);
    }
    void ShowToast(const std::string& text, const std::string& icon) override
    {
        if (showToast)
            showToast(text, icon);
    }
    void ShowTapLabel(const std::string& amount, const glm::vec3& world, float scaleX, float scaleY) override
    {
        if (showTapLabel)
            showTapLabel(amount, world, scaleX, scaleY);
    }
    bool IsPhotoPopupOpen() override
    {
        // A function set by the test decides alone, even when it answers false while the popup is
        // up.
        if (isPhotoPopupOpen)
            return isPhotoPopupOpen();
        // Exists is asked first so that Instance is not reached when a test runs without a
        // registry; the answer is then false.
        return CUIManager::Exists() && CUIManager::Instance().IsShowing(UI_STATE::POPUP_CAMERA);
    }
};

// Every fake of the screens' needs, installed together for a test's lifetime.
struct UiFakes
{
    // The fakes must stay declared above the guard. Members are built in declaration order and
    // destroyed in reverse, so the services are registered only once the fakes exist and the guard
    // is gone before the first of them is destroyed.
    FakeUiSounds sounds;
    FakeMainScreens mainScreens;
    FakeTutorials tutorials;
    FakeApplication application;
    FakePlayStart playStart;
    FakeHudCamera camera;
    FakeHudScreens screens;
    FakeHudNews news;
    FakeHudFish fish;
    FakeHudShop shop;
    FakeProgressHud progressHud;
    // The interfaces and the fakes in the braces are listed in the same order, first with first. A
    // new fake needs a field above, its interface in the type list and its name at the matching
    // place.
    ScopedServices<IUiSounds, IMainScreens, ITutorials, IApplication, IPlayStart, IHudCamera, IHudScreens,
                   IHudNews, IHudFish, IHudShop, IProgressHud>
        guard{sounds,  mainScreens, tutorials, application, playStart,  camera,
              screens, news,        fish,      shop,        progressHud};
};

} // namespace ExpansionMap::testing
