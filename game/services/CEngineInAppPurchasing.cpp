/*
 * Connects the shop table to the sandbox store and routes the purchases the store reports.
 * InitializePurchasing hands over the catalogue and registers this object as listener; after that
 * the store answers through OnInitialized, ProcessPurchase and the failure callbacks. The shared
 * state is verifycationState: it decides whether a reported purchase goes to the player object or
 * into productQueueForAutoRestore. A purchase stays pending in the store until
 * ConfirmPendingPurchase is called for it.
 */
#include "game/services/CEngineInAppPurchasing.h"

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/scene/AudioManager.h"
#include "game/services/CSandboxStoreDialog.h"
#include "game/tables/RefShop.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

std::vector<StoreProductDefinition> CEngineInAppPurchasing::Catalogue()
{
    std::vector<StoreProductDefinition> catalogue;
    for (const RefShop* row :
         RefShop::FindAllByCategory({MENU_CATEOGRY::CATEGORY_PEARL, MENU_CATEOGRY::CATEGORY_PACKAGE}))
    {
        StoreProductDefinition d;
        d.id = row->product_id_engine;
        d.consumable = row->IsNeedConsume();
        d.googleId = row->product_id_google;
        d.appleId = row->product_id_ios;
        d.samsungId = row->product_id_galaxystore;
        d.price = row->price;
        // The reward quantity fills the placeholder of the localized name, so the title is fixed
        // in the language in use when the catalogue is built.
        d.title =
            lumar::ui::Localization::Shared().GetFormat(row->name, {std::to_string(row->reward_quantity)});
        catalogue.push_back(std::move(d));
    }
    return catalogue;
}

void CEngineInAppPurchasing::InitializePurchasing()
{
    lumar::Log::Debug("Initialize inapp");
    lumar::GameObject::DontDestroyOnLoad(&gameObject());
    // A repeated call only refreshes the prices; the catalogue is not handed over again.
    if (IsInitialized())
    {
        RefreshLocalizedPrice();
        return;
    }
    // The queue is emptied only on the first attempt. A later attempt after a failed one keeps the
    // purchases that are already waiting in it.
    if (!queueCreated_)
    {
        productQueueForAutoRestore.clear();
        queueCreated_ = true;
    }
    SandboxStore& store = SandboxStore::Shared();
    // A dialog that was set earlier stays in place; the game's own one is only the default.
    if (store.dialog() == nullptr)
        store.SetDialog(&CSandboxStoreDialog::Asker());
    std::vector<StoreProductDefinition> catalogue = Catalogue();
    lumar::Log::Debug("count : {}", catalogue.size());
    // The listener must be ready before this call, since the store reports its result and its
    // pending purchases to it.
    store.Initialize(std::move(catalogue), *this);
}

bool CEngineInAppPurchasing::IsInitialized() const
{
    return SandboxStore::Shared().IsInitialized();
}

void CEngineInAppPurchasing::RefreshLocalizedPrice()
{
    for (const StoreProduct& product : SandboxStore::Shared().products())
    {
        // An unavailable product leaves the row's price untouched but is still logged, while an
        // available product without a shop row is skipped altogether.
        if (product.availableToPurchase)
        {
            const RefShop* row = RefShop::FindByEngineProductID(product.id);
            if (row == nullptr)
                continue;
            // The row is reached through a const pointer: the shop table is read-only apart from
            // this field, which holds the store's price text for display.
            row->localized_price = product.localizedPriceString;
        }
        lumar::Log::Debug("isoCurrencyCode : {}, localizedDescription : {}, localizedPrice : {}, "
                          "localizedPriceString : {}, localizedTitle : {}",
                          product.isoCurrencyCode, product.localizedDescription, product.localizedPrice,
                          product.localizedPriceString, product.localizedTitle);
    }
}

void CEngineInAppPurchasing::BuyProductID(const std::string& productId)
{
    // The request itself is dropped: this call starts the initialisation, and the player has to
    // buy again once it has finished.
    if (!IsInitialized())
    {
        lumar::Log::Info("BuyProductID FAIL. Not initialized.");
        InitializePurchasing();
        return;
    }
    // Set before the purchase starts, because send_receipt_to_apiserver reads it when the store
    // reports back. It stays at this value until FetchRestoreProductList switches it.
    verifycationState = INAPP_VERIFICATION_STATE::USER_PURCAHSE;
    const StoreProduct* product = SandboxStore::Shared().WithID(productId);
    if (product != nullptr && product->availableToPurchase)
    {
        lumar::Log::Info("Purchasing product asychronously: '{}'", product->id);
        SandboxStore::Shared().InitiatePurchase(productId);
    }
    else
    {
        lumar::Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                         "available for purchase");
    }
    // The click sounds for an unknown or unavailable product too, but not on the early return
    // above.
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->buttonClick2);
}

void CEngineInAppPurchasing::FetchRestoreProductList()
{
    // Products that still wait in the queue are to be collected with CopyRestoreProductList first;
    // until then the state is left as it is.
    if (!productQueueForAutoRestore.empty())
        return;
    // From here on, reported purchases are queued instead of being sent to the player object.
    verifycationState = INAPP_VERIFICATION_STATE::AUTO_RESTORE;
    RestorePurchases();
}

void CEngineInAppPurchasing::RestorePurchases()
{
    if (!IsInitialized())
    {
        lumar::Log::Info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    // Only a phone store of one maker restores transactions; the sandbox store reports its pending
    // purchases at each start instead.
    lumar::Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = LinuxPlayer");
}

void CEngineInAppPurchasing::ConfirmPendingPurchase(const StoreProduct& product)
{
    // The store returns false when it has no such pending purchase; this is logged and not passed
    // on to the caller.
    if (!SandboxStore::Shared().ConfirmPendingPurchase(product))
        lumar::Log::Warning("store: no pending purchase {} of {} to confirm", product.transactionID,
                            product.id);
}

// Moves the queued products to the end of target, keeping their order and what target already
// holds. The queue is cleared afterwards because its entries are moved-from.
void CEngineInAppPurchasing::CopyRestoreProductList(std::deque<StoreProduct>& target)
{
    for (StoreProduct& product : productQueueForAutoRestore)
        target.push_back(std::move(product));
    productQueueForAutoRestore.clear();
}

void CEngineInAppPurchasing::send_receipt_to_apiserver(const StoreProduct& product)
{
    // AUTO_RESTORE is also the initial state, so purchases reported before the first BuyProductID
    // land in the queue.
    if (verifycationState == INAPP_VERIFICATION_STATE::AUTO_RESTORE)
    {
        productQueueForAutoRestore.push_back(product);
        return;
    }
    CUser* user = CUser::Current();
    if (user == nullptr || user->isDestroyed())
    {
        // No player to verify for: it waits, pending, with the products of the next restore.
        productQueueForAutoRestore.push_back(product);
        return;
    }
    // The state travels with the product, so the receiver can tell which flow the purchase came
    // from.
    user->HandleMessage(GAME_MESSAGE::PURCHASED_INAPP, MakeGameMessageArgs(product, verifycationState));
}

void CEngineInAppPurchasing::OnInitialized()
{
    lumar::Log::Info("OnInitialized: PASS");
    RefreshLocalizedPrice();
}

void CEngineInAppPurchasing::OnInitializeFailed(const std::string& reason)
{
    lumar::Log::Warning("OnInitializeFailed InitializationFailureReason:{}", reason);
}

PurchaseProcessingResult CEngineInAppPurchasing::ProcessPurchase(const StoreProduct& product)
{
    send_receipt_to_apiserver(product);
    // The answer is the same whether the product was queued or sent, so the store keeps the
    // purchase open while its verification is still running.
    return PurchaseProcessingResult::Pending;
}

void CEngineInAppPurchasing::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason)
{
    // A failed purchase is only logged: nothing is queued and verifycationState does not change.
    lumar::Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                     product.storeSpecificId, PurchaseFailureReasonName(reason));
}

void CEngineInAppPurchasing::OnDestroy()
{
    // The store is shared and was given this object as its listener, so the link has to be cut
    // before the object goes away.
    SandboxStore::Shared().Detach(*this);
}

} // namespace ExpansionMap
