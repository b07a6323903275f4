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

// What the instant products ask of the floors above: the pearl guide, the pearl-confirm dialog, the
// item-get popup and notices. root/ implements it.
class IInstantProductScreens
{
public:
    static constexpr std::string_view kServiceName = "IInstantProductScreens";
    virtual ~IInstantProductScreens() = default;

    // The pearl-shortage guide dialog.
    virtual void ShowPearlGuide() = 0;
    // The pearl-confirm dialog showing cost; it sends the request on confirmation and onPaid runs on
    // the server's success answer only.
    virtual void ShowCashPayment(const Protocol::CashPaymentReq& request, int cost,
                                 std::function<void()> onPaid) = 0;
    // The item-get popup; onClose runs when it is closed.
    virtual void ShowItemGet(const std::string& icon, const std::string& title, const std::string& text,
                             std::function<void()> onClose) = 0;
    // An in-game notice at the icon size, with the notification sound when `sound`.
    virtual void ShowNotice(const std::string& icon, const std::string& text, float width, float height,
                            bool sound) = 0;
};

} // namespace ExpansionMap
