/*
 * Lets fish code run in a test without the screens, sounds, server or camera it normally calls.
 * Each fake defined here implements one interface by forwarding its calls to std::function members
 * that a test may assign; with a hook unassigned, the call does nothing or gives a default answer.
 * FishFakes gathers the fakes and installs them through ScopedServices, so the objects a test
 * configures are the ones the fish code reaches. Hooks are looked up at call time, so a test can
 * set or replace them at any point, and Clear drops them before teardown.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Camera.h"
#include "game/base/Service.h"
#include "game/fish/IArtifactBonuses.h"
#include "game/fish/IBoosterBonuses.h"
#include "game/fish/ICashPayments.h"
#include "game/fish/ICreationCamera.h"
#include "game/fish/IFishNotices.h"
#include "game/fish/IFishCreationScenes.h"
#include "game/fish/IFishHud.h"
#include "game/fish/IFishScreens.h"
#include "game/fish/IFishSounds.h"
#include "game/fish/IFishVisibility.h"
#include "game/fish/IGameFishView.h"
#include "game/fish/IPhotoMode.h"
#include "game/fish/IRewardedVideos.h"
#include "game/fish/IServerPing.h"
#include "game/fish/ISparkFlights.h"
#include "game/fish/IUiSprites.h"
#include "game/frame/OBJCreator.h"
#include "tests/game/fish/ai/FakeFishMap.h"
#include "tests/game/progression/ProgressionFakes.h"

namespace ExpansionMap::FishTest
{

// Fakes of the fish floors' upward interfaces: each call runs its std::function when a test set one,
// and otherwise does nothing and answers nothing.
struct FakeUiSprites : IUiSprites
{
    // Starts out empty. Calling an empty std::function throws std::bad_function_call, so the hooks
    // are tested before they are called.
    std::function<const lumar::ui::Sprite*(std::string_view)> getSprite;
    const lumar::ui::Sprite* GetSprite(std::string_view name) override
    {
        return getSprite ? getSprite(name) : nullptr;
    }
};

struct FakeSparkFlights : ISparkFlights
{
    std::function<void(lumar::GameObject&, lumar::Transform&)> aimSpark;
    void AimSpark(lumar::GameObject& spark, lumar::Transform& target) override
    {
        if (aimSpark)
            aimSpark(spark, target);
    }
};

struct FakeGameFishView : IGameFishView
{
    // Asked anew on every call, so a hook that captures a fixture can answer with a view created
    // after the hook was set.
    std::function<CFishView*()> fishView;
    CFishView* FishView() override { return fishView ? fishView() : nullptr; }
};

struct FakeFishHud : IFishHud
{
    std::function<void()> refreshFishCount;
    std::function<void()> showNextFishNotice;
    void RefreshFishCount() override
    {
        if (refreshFishCount)
            refreshFishCount();
    }
    void ShowNextFishNotice() override
    {
        if (showNextFishNotice)
            showNextFishNotice();
    }
};

// Without `ping` the server never answers.
struct FakeServerPing : IServerPing
{
    // Receives the answer callback itself. A hook may run it at once for an immediate answer, or
    // store it and run it later to check what happens while the answer is pending.
    std::function<void(std::function<void()>)> ping;
    void Ping(std::function<void()> onAnswer) override
    {
        // The callback arrives by value and is moved on without a copy. With no hook it is
        // destroyed uncalled as the call ends.
        if (ping)
            ping(std::move(onAnswer));
    }
};

// Without `showRewardedVideo` no video is shown and none calls back.
struct FakeRewardedVideos : IRewardedVideos
{
    std::function<void(std::function<void(bool)>)> showRewardedVideo;
    void ShowRewardedVideo(std::function<void(bool)> onResult) override
    {
        if (showRewardedVideo)
            showRewardedVideo(std::move(onResult));
    }
};

struct FakeArtifactBonuses : IArtifactBonuses
{
    std::function<float()> cooltimeDecrease;
    float CooltimeDecrease() override { return cooltimeDecrease ? cooltimeDecrease() : 0.0f; }
};

struct FakeFishScreens : IFishScreens
{
    // Question hooks answer false or null when empty, while action hooks leave the call without
    // effect. Showing a popup does not change what isPopup or isFishUnlockedPopupActive answers; a
    // test that needs that state to follow sets the hooks over one shared variable.
    std::function<bool()> isPopup;
    std::function<bool()> isFishManagementOpen;
    std::function<void()> hideFishManagementPopup;
    std::function<void(GAME_MESSAGE, const RefFish&, FishTank&, int)> showSendFishPopup;
    std::function<void(const RefFish&)> showFishUnlockedPopup;
    std::function<bool()> isFishUnlockedPopupActive;
    std::function<void()> hideFishUnlockedPopup;
    std::function<void(const RefFish&)> showFishMenu;
    std::function<void()> popupGuideAndShowPearlShop;
    std::function<lumar::Transform*()> mainRoot;
    std::function<void()> clearUIForActionScene;
    std::function<void()> restoreUI;
    std::function<void(const RefFish&, std::function<void(const RefFish&)>)> showFishGetPopup;

    // The left operand asks whether a hook is set, not what it answers; && stops there when it is
    // empty, so the empty function is not called and the result is false.
    bool IsPopup() override { return isPopup && isPopup(); }
    lumar::Transform* MainRoot() override { return mainRoot ? mainRoot() : nullptr; }
    void ClearUIForActionScene() override
    {
        if (clearUIForActionScene)
            clearUIForActionScene();
    }
    void RestoreUI() override
    {
        if (restoreUI)
            restoreUI();
    }
    void ShowFishGetPopup(const RefFish& refFish, std::function<void(const RefFish&)> onClosed) override
    {
        // Without a hook onClosed is dropped uncalled, as if the popup stayed open. A test of what
        // follows the popup has to run it from the hook.
        if (showFishGetPopup)
            showFishGetPopup(refFish, std::move(onClosed));
    }
    bool IsFishManagementOpen() override { return isFishManagementOpen && isFishManagementOpen(); }
    void HideFishManagementPopup() override
    {
        if (hideFishManagementPopup)
            hideFishManagementPopup();
    }
    void ShowSendFishPopup(GAME_MESSAGE messageType, const RefFish& refFish, FishTank& tank,
                           int remain) override
    {
        if (showSendFishPopup)
            showSendFishPopup(messageType, refFish, tank, remain);
    }
    void ShowFishUnlockedPopup(const RefFish& refFish) override
    {
        if (showFishUnlockedPopup)
            showFishUnlockedPopup(refFish);
    }
    bool IsFishUnlockedPopupActive() override
    {
        return isFishUnlockedPopupActive && isFishUnlockedPopupActive();
    }
    void HideFishUnlockedPopup() override
    {
        if (hideFishUnlockedPopup)
            hideFishUnlockedPopup();
    }
    void ShowFishMenu(const RefFish& refFish) override
    {
        if (showFishMenu)
            showFishMenu(refFish);
    }
    void PopupGuideAndShowPearlShop() override
    {
        if (popupGuideAndShowPearlShop)
            popupGuideAndShowPearlShop();
    }
};

using FakeTutorialState = ProgressionTest::FakeTutorialState;

struct FakeFishNotices : IFishNotices
{
    // Icon comes first, then text, then the two sizes. Neighbouring parameters share a type, so a
    // hook lambda with them swapped still compiles and records the wrong values.
    std::function<void(const std::string&, const std::string&, float, float)> showNotification;
    std::function<void(const std::string&, glm::vec3, float, float)> showVitalityText;
    void ShowNotification(const std::string& icon, const std::string& text, float sizeX, float sizeY) override
    {
        if (showNotification)
            showNotification(icon, text, sizeX, sizeY);
    }
    void ShowVitalityText(const std::string& text, glm::vec3 position, float scaleX, float scaleY) override
    {
        if (showVitalityText)
            showVitalityText(text, position, scaleX, scaleY);
    }
};

struct FakeFishSounds : IFishSounds
{
    std::function<void()> playCreationMusic;
    std::function<void()> fadeBackMusic;
    std::function<void()> playFishGetSound;
    std::function<void()> playNotificationSound;
    std::function<void()> playBubbleTouchSound;
    static void Run(const std::function<void()>& f)
    {
        if (f)
            f();
    }
    void PlayCreationMusic() override { Run(playCreationMusic); }
    void FadeBackMusic() override { Run(fadeBackMusic); }
    void PlayFishGetSound() override { Run(playFishGetSound); }
    void PlayNotificationSound() override { Run(playNotificationSound); }
    void PlayBubbleTouchSound() override { Run(playBubbleTouchSound); }
};

// Without `viewInit` the view-init move does not wait.
struct FakeCreationCamera : ICreationCamera
{
    std::function<CCreationArea*()> creationArea;
    std::function<void()> saveTouchEnable;
    std::function<void(const CreationCameraFocus&)> setCameraFocus;
    std::function<void(bool)> setAutoRotateOn;
    std::function<void(bool)> setRotateAuto;
    std::function<void(float)> setXVelocity;
    std::function<void(float)> setTargetDistance;
    std::function<lumar::Routine(float)> viewInit;

    CCreationArea* CreationArea() override { return creationArea ? creationArea() : nullptr; }
    void SaveTouchEnable() override
    {
        if (saveTouchEnable)
            saveTouchEnable();
    }
    void SetCameraFocus(const CreationCameraFocus& focus) override
    {
        if (setCameraFocus)
            setCameraFocus(focus);
    }
    void SetAutoRotateOn(bool on) override
    {
        if (setAutoRotateOn)
            setAutoRotateOn(on);
    }
    void SetRotateAuto(bool on) override
    {
        if (setRotateAuto)
            setRotateAuto(on);
    }
    void SetXVelocity(float velocity) override
    {
        if (setXVelocity)
            setXVelocity(velocity);
    }
    void SetTargetDistance(float distance) override
    {
        if (setTargetDistance)
            setTargetDistance(distance);
    }
    lumar::Routine ViewInit(float seconds) override
    {
        // The seconds are ignored without a hook, so ViewInit(2.0f) then takes no longer than
        // ViewInit(0.0f).
        return viewInit ? viewInit(seconds) : lumar::Routine();
    }
};

// Without `showCashPayment` no payment is offered.
struct FakeCashPayments : ICashPayments
{
    // Returns nothing, because the override reports true for any hook that is set. A hook that
    // ignores the success callback plays a payment that was offered but not completed; one that
    // runs it plays a purchase.
    std::function<void(const FishTankPayment&, int, std::function<void()>)> showCashPayment;
    bool ShowCashPayment(const FishTankPayment& payment, int cost, std::function<void()> onSuccess) override
    {
        if (!showCashPayment)
            return false;
        // If the hook runs onSuccess directly, the success code finishes before the caller sees
        // the true returned below.
        showCashPayment(payment, cost, std::move(onSuccess));
        return true;
    }
};

struct FakeBoosterBonuses : IBoosterBonuses
{
    std::function<float(BOOSTER_TYPE)> bonusValue;
    // The default is 1, unlike the 0 of CooltimeDecrease. A hook is asked for every booster type,
    // so it needs an answer for those the test does not care about too.
    float BonusValue(BOOSTER_TYPE type) override { return bonusValue ? bonusValue(type) : 1.0f; }
};

struct FakePhotoMode : IPhotoMode
{
    std::function<void(lumar::Transform&, bool)> showWithFocus;
    std::function<void(const RefFish&)> showNewFish;
    void ShowWithFocus(lumar::Transform& target, bool isFirstFish) override
    {
        if (showWithFocus)
            showWithFocus(target, isFirstFish);
    }
    void ShowNewFish(const RefFish& refFish) override
    {
        if (showNewFish)
            showNewFish(refFish);
    }
};

// Without `playCreationScene` no scene plays: the fish start at once.
struct FakeFishCreationScenes : IFishCreationScenes
{
    std::function<void(lumar::GameObject&)> addCreationView;
    // With a hook set the caller is told that a scene is playing, so the hook or the test has to
    // do whatever the scene would have done for the fish.
    std::function<void(CFish&)> playCreationScene;
    void AddCreationView(lumar::GameObject& managerObject) override
    {
        if (addCreationView)
            addCreationView(managerObject);
    }
    bool PlayCreationScene(CFish& fish) override
    {
        if (!playCreationScene)
            return false;
        playCreationScene(fish);
        return true;
    }
};

// Without `isRendering`, the main camera's viewport test.
struct FakeFishVisibility : IFishVisibility
{
    std::function<bool(const lumar::GameObject&)> isRendering;
    bool IsRendering(const lumar::GameObject& object) override
    {
        // Unlike the fakes above, this one has a real fallback: the answer then depends on the
        // main camera and the object at the time of the call. A test that wants a fixed answer
        // sets a hook returning true or false.
        return isRendering ? isRendering(object)
                           : OBJCreator::IsRendering(&object, lumar::render::Camera::main());
    }
};

// Every fake above, installed for the bundle's lifetime: a fixture member gives its tests a fish floor
// whose upward calls do nothing until a test sets what it watches.
struct FishFakes
{
    // The fakes have to stay declared before `installed`. Members are built in declaration order
    // and destroyed in reverse, so the registration begins after the fakes exist and ends before
    // they are gone.
    FakeUiSprites sprites;
    FakeSparkFlights sparkFlights;
    FakeGameFishView fishView;
    FakeFishHud hud;
    FakeServerPing server;
    FakeRewardedVideos videos;
    FakeArtifactBonuses artifacts;
    FakeFishScreens screens;
    FakeTutorialState tutorial;
    FakeCashPayments payments;
    FakeBoosterBonuses boosters;
    FakePhotoMode photo;
    FakeFishMap map;
    FakeFishNotices notices;
    FakeFishSounds sounds;
    FakeCreationCamera camera;
    ProgressionTest::FakeFishUnlockPopups announcements;
    FakeFishCreationScenes creationScenes;
    FakeFishVisibility visibility;
    // Forgets what the tests set, for a teardown after which the scene still runs its last calls.
    void Clear()
    {
        // Assigning a fresh value empties the hooks but leaves the object at its address, so the
        // installed services stay valid and go on with their defaults. It also releases what the
        // hooks captured. A fake added to the bundle needs its own line here, or its hooks survive
        // the clear.
        sprites = {};
        sparkFlights = {};
        fishView = {};
        hud = {};
        server = {};
        videos = {};
        artifacts = {};
        screens = {};
        tutorial = {};
        payments = {};
        boosters = {};
        photo = {};
        map = {};
        notices = {};
        sounds = {};
        camera = {};
        announcements = {};
        creationScenes = {};
        visibility = {};
    }

    // Interfaces and fakes pair up by position, from IUiSprites with sprites down to
    // IFishVisibility with visibility, so a new fake goes at the same place in both lists. Clear
    // leaves this member alone: the fakes remain installed until the bundle is destroyed.
    ScopedServices<IUiSprites, ISparkFlights, IGameFishView, IFishHud, IServerPing, IRewardedVideos,
                   IArtifactBonuses, IFishScreens, ITutorialState, ICashPayments, IBoosterBonuses, IPhotoMode,
                   IFishMap, IFishNotices, IFishSounds, ICreationCamera, IFishUnlockPopups,
                   IFishCreationScenes, IFishVisibility>
        installed{sprites,       sparkFlights,   fishView,  hud,   server, videos,  artifacts, screens,
                  tutorial,      payments,       boosters,  photo, map,    notices, sounds,    camera,
                  announcements, creationScenes, visibility};
};

} // namespace ExpansionMap::FishTest
