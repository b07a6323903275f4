/*
 * Provides recording fakes for the screens and weather effects that the booster and Midas-tap
 * managers call. Calls are turned into counters and lists the test reads afterwards, and questions
 * such as whether a popup is open are answered from plain fields the test sets beforehand.
 * Callbacks take one of two paths: they run at once inside the call, or they are stored until the
 * test runs them. BoostServiceFakes bundles the three fakes and registers them as services for as
 * long as it lives.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/progression/IBoosterScreens.h"
#include "game/progression/IMidasTapScreens.h"
#include "game/progression/IWeatherEffects.h"
#include "game/base/Service.h"
#include "game/tables/RefBooster.h"

namespace ExpansionMap::ProgressionTest
{

// Records what the booster manager shows; popups, payments and videos are answered by the test.
struct FakeBoosterScreens final : IBoosterScreens
{
    // A booster popup waiting for the player. The test makes the choice by calling choice with a
    // row and a flag; until then the manager has no answer.
    struct Popup
    {
        int idx = 0;
        bool enableTrial = false;
        std::function<void(const RefBooster&, bool)> choice;
    };
    // onPaid takes no argument, so the test reports success just by calling it and signals a
    // failure by leaving it alone.
    struct Payment
    {
        Protocol::CashPaymentReq request;
        int cost = 0;
        std::function<void()> onPaid;
    };

    void CreateBoosterView(CUser&) override { ++views; }
    void OnChangeState(const RefBooster& row) override { changes.push_back(row.idx); }
    void OnEffect_Active(int idx) override { events.push_back("active " + std::to_string(idx)); }
    void OnEffect_Finish(int idx) override { events.push_back("finish " + std::to_string(idx)); }
    void OnEffect_Reset(int idx) override { events.push_back("reset " + std::to_string(idx)); }
    void OnRefresh_Notification(const Booster&, const RefBooster&, bool isInit) override
    {
        // The isInit flag is kept as part of the text, so a toast shown at start can be told from
        // a later one.
        events.push_back(isInit ? "toast init" : "toast");
    }
    void Refresh_CostUI(SHOP_PURCHASE_CURRENCY) override { ++costRefreshes; }
    void ShowBoosterPopup(const RefBooster& row, bool enableTrial,
                          std::function<void(const RefBooster&, bool)> choice) override
    {
        popups.push_back({row.idx, enableTrial, std::move(choice)});
    }
    void ShowPearlGuide() override { ++guides; }
    void ShowCashPayment(const Protocol::CashPaymentReq& request, int cost,
                         std::function<void()> onPaid) override
    {
        payments.push_back({request, cost, std::move(onPaid)});
    }
    // With a value in answerVideosAt the callback runs before this function returns, so the
    // manager gets its result in the middle of its own call. With nullopt the callback waits in
    // videos and the test can look at the state in between.
    void ShowRewardedVideo(std::function<void(bool)> onResult) override
    {
        if (answerVideosAt.has_value())
            onResult(*answerVideosAt);
        else
            videos.push_back(std::move(onResult));
    }
    // Stores a copy as a string, because a string_view may not outlive the call.
    void PlayEffectSound(std::string_view clip) override { sounds.emplace_back(clip); }
    float ArtifactCooltimeDecrease() override { return cooltimeDecrease; }

    int views = 0;
    int guides = 0;
    int costRefreshes = 0;
    // Given back unchanged by ArtifactCooltimeDecrease, so a test can shorten cool-downs without
    // an artifact manager.
    float cooltimeDecrease = 0.0f;
    std::optional<bool> answerVideosAt = true; // nullopt: the test answers videos itself
    std::vector<int> changes;
    std::vector<std::string> events;
    std::vector<Popup> popups;
    std::vector<Payment> payments;
    std::vector<std::function<void(bool)>> videos;
    std::vector<std::string> sounds;
};

// Types switched on and off go into separate lists, so a test can check what was switched and how
// often, but not the order between an on and an off.
struct FakeWeather final : IWeatherEffects
{
    void EnableWeatherEffect(WEATHER_TYPE type) override { on.push_back(type); }
    void DisableWeatherEffect(WEATHER_TYPE type) override { off.push_back(type); }
    std::vector<WEATHER_TYPE> on;
    std::vector<WEATHER_TYPE> off;
};

// Records what the Midas-tap manager shows; the screen tests and the ping answer as set.
struct FakeMidasTapScreens final : IMidasTapScreens
{
    void CreateMidasTapView(CUser&) override { ++views; }
    // Only the number of effects is kept; the position is dropped.
    void ShowEffect(const glm::vec3&) override { ++effectsShown; }
    void HideEffect() override { ++effectsHidden; }
    void Active_Trial(const RefMidasTap&, const MidasTap&) override { events.push_back("trial"); }
    void Finish_Trial(const RefMidasTap&, const MidasTap&) override { events.push_back("trial over"); }
    void Finish_Cooldown(const RefMidasTap&, const MidasTap&) override { events.push_back("cool-down over"); }
    void Bought(const RefMidasTap&, const MidasTap&) override { events.push_back("bought"); }
    bool IsPopup() override { return popupOpen; }
    bool IsPointerOverUI() override { return overUI; }
    // With serverAnswers false the callback is discarded, not stored. The ping then stays
    // unanswered, and setting the flag later does not revive it.
    void Ping(std::function<void()> onAnswer) override
    {
        if (serverAnswers)
            onAnswer();
    }
    // The texts are ignored. offers gets the trial flag of each popup, while lastChoice keeps only
    // the newest callback, so a test with several popups has to answer each before the next one
    // opens.
    void ShowMidasTapPopup(std::function<void(bool)> choice, const std::string&, const std::string&,
                           const std::string&, const std::string&, const std::string&,
                           bool enableTrial) override
    {
        offers.push_back(enableTrial);
        lastChoice = std::move(choice);
    }
    void ShowRewardedVideo(std::function<void(bool)> onResult) override
    {
        // Counts each request, including those answered at once, which never appear in videos.
        ++videosAsked;
        if (answerVideosAt.has_value())
            onResult(*answerVideosAt);
        else
            videos.push_back(std::move(onResult));
    }
    // Records the product only. The outcome of the purchase is not reported from here, so the test
    // has to deliver it another way.
    void BuyProductID(const std::string& productId) override { purchases.push_back(productId); }

    int views = 0;
    int effectsShown = 0;
    int effectsHidden = 0;
    int videosAsked = 0;
    bool popupOpen = false;
    bool overUI = false;
    bool serverAnswers = true;
    std::optional<bool> answerVideosAt = true;
    std::vector<std::string> events;
    std::vector<bool> offers;
    std::function<void(bool)> lastChoice;
    std::vector<std::function<void(bool)>> videos;
    std::vector<std::string> purchases;
};

} // namespace ExpansionMap::ProgressionTest

namespace ExpansionMap::ProgressionTest
{

// The boost managers' services as recording fakes, installed for the guard's lifetime (for tests that
// attach the whole composition root).
struct BoostServiceFakes
{
    FakeBoosterScreens boosterScreens;
    FakeMidasTapScreens midasTapScreens;
    FakeWeather weather;
    // Must stay the last member. Members are built in order and destroyed in reverse, so the fakes
    // exist before they are registered and are still there when the registration ends.
    ScopedServices<IBoosterScreens, IMidasTapScreens, IWeatherEffects> guard{boosterScreens, midasTapScreens,
                                                                             weather};
};

} // namespace ExpansionMap::ProgressionTest
