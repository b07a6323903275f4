#pragma once

#include <string>
#include <string_view>

namespace ExpansionMap
{
class RefShop;

// Where a verified store purchase is shown and reported.
class IPurchaseReports
{
public:
    static constexpr std::string_view kServiceName = "IPurchaseReports";
    virtual ~IPurchaseReports() = default;

    // The HUD and the shop show the account's new pearl balance.
    virtual void OnPearlChanged() = 0;
    // The shop tab shows what the verified purchase changed.
    virtual void OnVerifyIAPSucceeded() = 0;
    // The revenue of a purchase (never of a restore) to the attribution service.
    virtual void SendPurchaseEvent(const RefShop& row, const std::string& orderId) = 0;
    // The pay log of a purchase to the log service.
    virtual void SendPayLog(const std::string& orderId, const RefShop& row) = 0;
};

} // namespace ExpansionMap
