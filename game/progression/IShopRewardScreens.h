#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ExpansionMap
{

namespace Protocol
{
class CashPaymentReq;
}
class RefShop;

// What the package and character rewards ask of the floors above: the server save, the pearl-confirm
// dialog and pearl guide, the item-get popup, whether a popup is open, and the shop view. root/
// implements it.
class IShopRewardScreens
{
public:
    static constexpr std::string_view kServiceName = "IShopRewardScreens";
    virtual ~IShopRewardScreens() = default;

    // Saves the play data to the server; onAnswer runs on its answer.
    virtual void SaveDataToServer(std::function<void()> onAnswer) = 0;
    // The pearl-confirm dialog showing cost; onPaid runs on the server's success answer only.
    virtual void ShowCashPayment(const Protocol::CashPaymentReq& request, int cost,
                                 std::function<void()> onPaid) = 0;
    // Whether this payment was sent and waits for the server's answer.
    virtual bool IsPaymentPending(const Protocol::CashPaymentReq& request) = 0;
    virtual void ShowPearlGuide() = 0;
    // The item-get popup without a callback.
    virtual void ShowItemGet(const std::string& icon, const std::string& title, const std::string& text) = 0;
    // Whether any popup is open.
    virtual bool IsPopupOpen() = 0;
    // The shop view after a package's popups.
    virtual void OnPackageItemPurchased(const RefShop& shop) = 0;
};

} // namespace ExpansionMap
