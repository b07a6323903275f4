/*
 * Stands in for the screen services behind the reward managers, so a test can run a reward flow
 * with no real popup, server or ad. A manager's call is written into a public list, counter or
 * flag, and a callback it passes is kept instead of being run. The test then plays the other side:
 * it runs the kept callback to carry the flow on, or sets a flag that the fake reports back. The
 * last struct bundles the fakes and installs them together through one guard.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/base/BigInteger.h"
#include "game/base/Service.h"
#include "game/progression/IADFreeScreens.h"
#include "game/progression/IAbsenceRewardScreens.h"
#include "game/progression/IInstantProductScreens.h"
#include "game/progression/IShopRewardScreens.h"
#include "game/protocol/Messages.h"

namespace ExpansionMap::ProgressionTest
{

// The absence reward's services, recording what it shows.
class FakeAbsenceScreens final : public IAbsenceRewardScreens
{
public:
    struct Shown
    {
        bool confirm;
        std::string text;
        float progress;
    };
    bool IsOnline() override { return online; }
    void ShowPopup(bool confirm, const std::string& text, float progress) override
    {
        shown.push_back({confirm, text, progress});
    }
    void HidePopup() override { ++hidden; }
    void RefreshVitality(const BigInteger&) override { ++vitalityRefreshes; }
    void ShowRewardNotice(const std::string& text) override { notices.push_back(text); }
    void QueueAppLaunchOfferwall() override { ++offerwalls; }
    // Holds one callback, so a second request before the test answers replaces the first. The test
    // answers by calling video(true) or video(false).
    void ShowRewardedVideo(std::function<void(bool)> onResult) override { video = std::move(onResult); }
    bool IsLaunchedFromNotification() override { return fromNotification; }
    // Clears the same flag that IsLaunchedFromNotification reads, so a launch reported once reads
    // as false after the manager resets it.
    void ResetNotificationLaunch() override { fromNotification = false; }

    bool online = true;
    bool fromNotification = false;
    std::vector<Shown> shown;
    std::vector<std::string> notices;
    int hidden = 0;
    int vitalityRefreshes = 0;
    int offerwalls = 0;
    std::function<void(bool)> video;
};

// The ad offers' services: pings, videos and pearl grants wait until the test answers them.
class FakeADFreeScreens final : public IADFreeScreens
{
public:
    // The close callback is stored with its popup, so a test can close several popups one by one
    // and in an order it picks.
    struct ItemGet
    {
        std::string icon, title, text;
        std::function<void()> onClose;
    };
    struct Notice
    {
        std::string icon, text;
        float width, height;
    };
    // Pings queue up, one entry per call. A test can check that a ping was sent before answering
    // it with pings[i]().
    void Ping(std::function<void()> onAnswer) override { pings.push_back(std::move(onAnswer)); }
    void ShowRewardedVideo(std::function<void(bool)> onResult) override
    {
        videos.push_back(std::move(onResult));
    }
    // Adds a request to payments per call, but paid and failed belong to the latest call alone.
    // The test settles a payment by running one of the two.
    void TakePearlReward(const Protocol::CashPaymentReq& request, std::function<void()> onPaid,
                         std::function<void()> onFailed) override
    {
        payments.push_back(request);
        paid = std::move(onPaid);
        failed = std::move(onFailed);
    }
    void SaveDataToServer() override { ++saves; }
    void ShowItemGet(const std::string& icon, const std::string& title, const std::string& text,
                     std::function<void()> onClose) override
    {
        itemGets.push_back({icon, title, text, std::move(onClose)});
    }
    void ShowNotice(const std::string& icon, const std::string& text, float width, float height) override
    {
        notices.push_back({icon, text, width, height});
    }
    void PlayClickSound() override { ++clicks; }
    // Repeats are kept: two reports of 3 leave {3, 3}, so a double update can be told from a
    // single one.
    void OnChangeState(int idx) override { changes.push_back(idx); }

    std::vector<std::function<void()>> pings;
    std::vector<std::function<void(bool)>> videos;
    std::vector<Protocol::CashPaymentReq> payments;
    std::function<void()> paid;
    std::function<void()> failed;
    std::vector<ItemGet> itemGets;
    std::vector<Notice> notices;
    std::vector<int> changes;
    int saves = 0;
    int clicks = 0;
};

// The instant products' services: the confirm dialog waits until the test answers it.
class FakeInstantProductScreens final : public IInstantProductScreens
{
public:
    struct Notice
    {
        std::string icon, text;
        bool sound;
    };
    void ShowPearlGuide() override { ++guides; }
    void ShowCashPayment(const Protocol::CashPaymentReq& request, int cost,
                         std::function<void()> onPaid) override
    {
        payments.push_back(request);
        costs.push_back(cost);
        paid = std::move(onPaid);
    }
    // The texts go into the list while the close callback goes into one slot. Two popups leave two
    // entries in itemGets, but close ends the second one.
    void ShowItemGet(const std::string& icon, const std::string& title, const std::string& text,
                     std::function<void()> onClose) override
    {
        itemGets.push_back({icon, title, text});
        close = std::move(onClose);
    }
    // The size is dropped and the sound flag is kept, which is why this Notice has other fields
    // than the ad offers' one.
    void ShowNotice(const std::string& icon, const std::string& text, float, float, bool sound) override
    {
        notices.push_back({icon, text, sound});
    }

    struct ItemGet
    {
        std::string icon, title, text;
    };
    int guides = 0;
    std::vector<Protocol::CashPaymentReq> payments;
    std::vector<int> costs;
    std::function<void()> paid;
    std::vector<ItemGet> itemGets;
    std::function<void()> close;
    std::vector<Notice> notices;
};

// The package and character rewards' services: the server save and the confirm dialog wait until the
// test answers them; the popups count as open until the test closes them.
class FakeShopRewardScreens final : public IShopRewardScreens
{
public:
    void SaveDataToServer(std::function<void()> onAnswer) override { saves.push_back(std::move(onAnswer)); }
    void ShowCashPayment(const Protocol::CashPaymentReq& request, int cost,
                         std::function<void()> onPaid) override
    {
        payments.push_back(request);
        costs.push_back(cost);
        paid = std::move(onPaid);
    }
    // Answers the same for any request; the test sets the flag to act out a payment still waiting
    // for its answer.
    bool IsPaymentPending(const Protocol::CashPaymentReq&) override { return paymentPending; }
    void ShowPearlGuide() override { ++guides; }
    // Joins icon and text as "icon: text" and drops the title, so a check for an icon looks at the
    // start of the entry. The popup then counts as open until the test sets popupOpen back to
    // false.
    void ShowItemGet(const std::string& icon, const std::string&, const std::string& text) override
    {
        itemGets.push_back(icon + ": " + text);
        popupOpen = true;
    }
    bool IsPopupOpen() override { return popupOpen; }
    void OnPackageItemPurchased(const RefShop&) override { ++shopRefreshes; }

    std::vector<std::function<void()>> saves;
    std::vector<Protocol::CashPaymentReq> payments;
    std::vector<int> costs;
    std::function<void()> paid;
    bool paymentPending = false;
    int guides = 0;
    std::vector<std::string> itemGets;
    bool popupOpen = false;
    int shopRefreshes = 0;
};

// The reward managers' services as fakes, installed for the guard's lifetime (for tests that attach
// the whole composition root).
struct RewardServiceFakes
{
    FakeAbsenceScreens absenceScreens;
    FakeADFreeScreens adFreeScreens;
    FakeInstantProductScreens instantProductScreens;
    FakeShopRewardScreens shopRewardScreens;
    // Must stay below the four fakes. Members are built in declaration order and destroyed in
    // reverse, so the fakes exist before they are installed and outlive the guard that points to
    // them.
    ScopedServices<IAbsenceRewardScreens, IADFreeScreens, IInstantProductScreens, IShopRewardScreens> guard{
        absenceScreens, adFreeScreens, instantProductScreens, shopRewardScreens};
};

} // namespace ExpansionMap::ProgressionTest
