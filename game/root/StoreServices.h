/*
 * Declares the stateless receiver of purchase events, which the store code reaches through
 * IPurchaseReports once InstallStoreServices has registered the single instance.
 */
#pragma once

#include <string>

#include "game/services/IPurchaseReports.h"

namespace ExpansionMap
{

class PurchaseReportsService final : public IPurchaseReports
{
public:
    void OnPearlChanged() override;
    void OnVerifyIAPSucceeded() override;
    void SendPurchaseEvent(const RefShop& row, const std::string& orderId) override;
    void SendPayLog(const std::string& orderId, const RefShop& row) override;
};

// The store's services (IPurchaseReports).
void InstallStoreServices();

} // namespace ExpansionMap
