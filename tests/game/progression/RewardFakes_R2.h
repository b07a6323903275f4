/*
 * Replaces the screens of the entry rewards and the gift box with recorders that a test can steer.
 * Flags such as offline, busy and popup are set by the test and read by the manager, while calls
 * from the manager land in lists and counters. Callbacks are stored for the test to run later,
 * except the one for focusing a box, which runs within the call.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/progression/IEntryRewardScreens.h"
#include "game/progression/IGiftboxScreens.h"

namespace ExpansionMap::ProgressionTest
{

// The entry-reward screens: records what was shown; popups stay open until the test closes them.
struct FakeEntryRewardScreens final : IEntryRewardScreens
{
    // The callback stands first because ShowItemGet fills this struct by position.
    struct ItemGet
    {
        std::function<void()> onClose;
        std::string icon, title, desc;
    };
    // Both outcomes are stored with their request, so a test can settle several payments
    // separately, each as paid or failed.
    struct Payment
    {
        Protocol::CashPaymentReq request;
        std::function<void()> onPaid, onFailed;
    };

    // Lets a test start offline from construction on; the argument takes the place of the member's
    // default of false.
    explicit FakeEntryRewardScreens(bool isOffline = false) : offline(isOffline) {}

    bool offline = false;
    bool busy = false;
    std::vector<int> initialShown;
    std::vector<std::function<void()>> continuityShown;
    std::vector<ItemGet> itemGets;
    std::vector<std::string> notices;
    std::vector<Payment> payments;

    bool IsOffline() override { return offline; }
    bool IsBusy() override { return busy; }
    void ShowAttendanceInitial(int day) override { initialShown.push_back(day); }
    void ShowAttendanceContinuity(std::function<void()> onClose) override
    {
        continuityShown.push_back(std::move(onClose));
    }
    void ShowItemGet(std::function<void()> onClose, const std::string& icon, const std::string& title,
                     const std::string& desc) override
    {
        itemGets.push_back({std::move(onClose), icon, title, desc});
    }
    void Notify(const std::string& icon, const std::string& text) override
    {
        // Joined with a bar, so icon "A" and text "b" are stored as "A|b" and one string
        // comparison checks both.
        notices.push_back(icon + "|" + text);
    }
    void GrantPearls(const Protocol::CashPaymentReq& request, std::function<void()> onPaid,
                     std::function<void()> onFailed) override
    {
        payments.push_back({request, std::move(onPaid), std::move(onFailed)});
    }
};

// The gift box's screens: no map root unless given; the ping answers and the video plays only when
// the test says so.
struct FakeGiftboxScreens final : IGiftboxScreens
{
    // Not owned: the test keeps the transform alive for as long as the fake may hand it out.
    lumar::Transform* mapRoot = nullptr;
    bool popup = false;
    int sounds = 0;
    int popupsShown = 0;
    std::vector<std::function<void()>> pings;
    std::vector<std::function<void(bool)>> videos;

    lumar::Transform* MapRoot() override { return mapRoot; }
    bool IsPopup() override { return popup; }
    bool IsPointerOverUI() override { return false; }
    void PlayGiftboxSound() override { ++sounds; }
    void Ping(std::function<void()> onAnswer) override { pings.push_back(std::move(onAnswer)); }
    void ShowRewardedVideo(std::function<void(bool watched)> onResult) override
    {
        videos.push_back(std::move(onResult));
    }
    void FocusBox(lumar::Transform&, std::function<void()> onArrived) override
    {
        // Arrival is immediate, so code that waits for the camera goes on in the same call. The
        // check matters because calling an empty std::function throws.
        if (onArrived)
            onArrived();
    }
    void ShowGiftboxPopup() override { ++popupsShown; }
};

} // namespace ExpansionMap::ProgressionTest
