#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "game/base/Service.h"
#include "game/fish/IArtifactBonuses.h"
#include "game/fish/IBoosterBonuses.h"
#include "game/fish/ICashPayments.h"
#include "game/fish/IFishHud.h"
#include "game/fish/IFishScreens.h"
#include "game/fish/IGameFishView.h"
#include "game/fish/IPhotoMode.h"
#include "game/fish/IRewardedVideos.h"
#include "game/fish/IServerPing.h"
#include "game/fish/ISparkFlights.h"
#include "game/fish/ITutorialState.h"
#include "game/fish/IUiSprites.h"
#include "tests/game/fish/ai/FakeFishMap.h"

namespace ExpansionMap::FishTest
{

// Fakes of the fish floors' upward interfaces: each call runs its std::function when a test set one,
// and otherwise does nothing and answers nothing.
struct FakeUiSprites : IUiSprites
{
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
    std::function<void(std::function<void()>)> ping;
    void Ping(std::function<void()> onAnswer) override
    {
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
    std::function<bool()> isPopup;
    std::function<bool()> isFishManagementOpen;
    std::function<void()> hideFishManagementPopup;
    std::function<void(GAME_MESSAGE, const RefFish&, FishTank&, int)> showSendFishPopup;
    std::function<void(const RefFish&)> showFishUnlockedPopup;
    std::function<bool()> isFishUnlockedPopupActive;
    std::function<void()> hideFishUnlockedPopup;
    std::function<void(const RefFish&)> showFishMenu;
    std::function<void()> popupGuideAndShowPearlShop;

    bool IsPopup() override { return isPopup && isPopup(); }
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

struct FakeTutorialState : ITutorialState
{
    std::function<bool()> isTutorialPlaying;
    bool IsTutorialPlaying() override { return isTutorialPlaying && isTutorialPlaying(); }
};

// Without `showCashPayment` no payment is offered.
struct FakeCashPayments : ICashPayments
{
    std::function<void(const FishTankPayment&, int, std::function<void()>)> showCashPayment;
    bool ShowCashPayment(const FishTankPayment& payment, int cost, std::function<void()> onSuccess) override
    {
        if (!showCashPayment)
            return false;
        showCashPayment(payment, cost, std::move(onSuccess));
        return true;
    }
};

struct FakeBoosterBonuses : IBoosterBonuses
{
    std::function<float(BOOSTER_TYPE)> bonusValue;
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

// Every fake above, installed for the bundle's lifetime: a fixture member gives its tests a fish floor
// whose upward calls do nothing until a test sets what it watches.
struct FishFakes
{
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
    ScopedServices<IUiSprites, ISparkFlights, IGameFishView, IFishHud, IServerPing, IRewardedVideos,
                   IArtifactBonuses, IFishScreens, ITutorialState, ICashPayments, IBoosterBonuses, IPhotoMode,
                   IFishMap>
        installed{sprites, sparkFlights, fishView, hud,      server, videos, artifacts,
                  screens, tutorial,     payments, boosters, photo,  map};
};

} // namespace ExpansionMap::FishTest
