#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/progression/IEntryRewardScreens.h"

namespace ExpansionMap::ProgressionTest
{

// The entry-reward screens: records what was shown; popups stay open until the test closes them.
struct FakeEntryRewardScreens final : IEntryRewardScreens
{
    struct ItemGet
    {
        std::function<void()> onClose;
        std::string icon, title, desc;
    };
    struct Payment
    {
        Protocol::CashPaymentReq request;
        std::function<void()> onPaid, onFailed;
    };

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
        notices.push_back(icon + "|" + text);
    }
    void GrantPearls(const Protocol::CashPaymentReq& request, std::function<void()> onPaid,
                     std::function<void()> onFailed) override
    {
        payments.push_back({request, std::move(onPaid), std::move(onFailed)});
    }
};

} // namespace ExpansionMap::ProgressionTest
