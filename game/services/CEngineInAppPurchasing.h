#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/base/CSingletonMonobehaviour.h"
#include "game/services/SandboxStore.h"

namespace ExpansionMap
{
class RefShop;

enum class INAPP_VERIFICATION_STATE
{
    USER_PURCAHSE = 0,
    AUTO_RESTORE = 1,
};

// The game's one contact with the store: the catalogue from the shop table, purchases started by
// product id, the store's prices in the shop rows. Every purchase the store reports is answered
// pending and goes either to the verification flow (PURCHASED_INAPP on the player object) or, in
// the auto-restore state, into the auto-restore queue. Kept across scene loads.
class CEngineInAppPurchasing final : public CSingletonMonobehaviour<CEngineInAppPurchasing>,
                                     public IStoreListener
{
public:
    INAPP_VERIFICATION_STATE verifycationState = INAPP_VERIFICATION_STATE::AUTO_RESTORE;
    std::deque<StoreProduct> productQueueForAutoRestore;

    // The catalogue entries of the shop rows that the store sells (pearls and packages), in table order.
    static std::vector<StoreProductDefinition> Catalogue();

    void InitializePurchasing();
    bool IsInitialized() const;
    void RefreshLocalizedPrice();
    void BuyProductID(const std::string& productId);
    void FetchRestoreProductList();
    void RestorePurchases();
    void ConfirmPendingPurchase(const StoreProduct& product);
    void CopyRestoreProductList(std::deque<StoreProduct>& target);
    void send_receipt_to_apiserver(const StoreProduct& product);

    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;

    void OnDestroy() override;

private:
    bool queueCreated_ = false;
};

} // namespace ExpansionMap
