#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ExpansionMap
{

// One catalogue entry as the game registers it.
struct StoreProductDefinition
{
    std::string id; // the store-independent id
    bool consumable = false;
    std::string googleId; // under "GooglePlay"
    std::string appleId;  // under "AppleAppStore"
    std::string samsungId;
    float price = 0.0f; // in US dollars
    std::string title;
};

// A product as the store hands it out; the receipt and transaction id are set for a purchase.
struct StoreProduct
{
    std::string id;
    std::string storeSpecificId;
    bool consumable = false;
    bool availableToPurchase = true;
    std::string transactionID;
    std::string receipt;
    std::string isoCurrencyCode;
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    float localizedPrice = 0.0f;

    bool hasReceipt() const { return !receipt.empty(); }
};

enum class PurchaseFailureReason
{
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

enum class PurchaseProcessingResult
{
    Complete,
    Pending,
};

// What the store tells the game.
class IStoreListener
{
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    // A purchase the store holds; Pending keeps it until ConfirmPendingPurchase.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

enum class StoreDialogChoice
{
    Buy,
    Cancel,
    Fail, // the payment is declined
};

// The store's own purchase dialog, where the player buys, cancels or lets the payment fail.
class IStoreDialog
{
public:
    virtual ~IStoreDialog() = default;
    virtual void Ask(const StoreProduct& product, std::function<void(StoreDialogChoice)> answer) = 0;
};

// The desktop's local sandbox store. Purchases stay pending, in the preferences store, until
// confirmed; every pending one is reported again at each initialisation. Receipts are signed with
// the sandbox receipt key setting that the game server checks; they are made when reported, so a
// purchase kept from an earlier run is signed with the key of this one.
class SandboxStore
{
public:
    static constexpr std::string_view kPendingKey = "sandbox_store_pending";
    static constexpr std::string_view kReceiptKeySetting = "server.sandbox_receipt_key";
    static constexpr std::string_view kStoreName = "GooglePlay";

    static SandboxStore& Shared();

    // Registers the catalogue, reports OnInitialized (or OnInitializeFailed without a receipt key),
    // then every pending purchase through ProcessPurchase.
    void Initialize(std::vector<StoreProductDefinition> catalogue, IStoreListener& listener);
    bool IsInitialized() const { return initialized_; }
    // Forgets the listener (it is going away); a dialog still open then answers nobody.
    void Detach(const IStoreListener& listener);

    const std::vector<StoreProduct>& products() const { return products_; }
    const StoreProduct* WithID(const std::string& id) const;

    // Asks the dialog; a Buy keeps the purchase pending before it is reported.
    void InitiatePurchase(const std::string& id);
    // Ends the pending purchase of this transaction; false when none is pending.
    bool ConfirmPendingPurchase(const StoreProduct& product);
    // The transaction ids still pending, oldest first.
    std::vector<std::string> PendingTransactions() const;

    void SetDialog(IStoreDialog* dialog) { dialog_ = dialog; }
    IStoreDialog* dialog() const { return dialog_; }
    bool IsAsking() const { return asking_; }
    // Back to an uninitialised store without listener or dialog (tests); pending purchases stay.
    void Reset();

private:
    struct Pending
    {
        std::string productId;
        std::string orderId;
        int64_t purchaseTime = 0;
        std::string purchaseToken;
    };
    std::vector<Pending> LoadPending() const;
    bool StorePending(const std::vector<Pending>& pending) const;
    StoreProduct WithReceipt(const StoreProduct& product, const Pending& pending) const;
    void Answer(const std::string& id, StoreDialogChoice choice);

    std::vector<StoreProduct> products_;
    std::vector<StoreProductDefinition> catalogue_;
    IStoreListener* listener_ = nullptr;
    IStoreDialog* dialog_ = nullptr;
    bool initialized_ = false;
    bool asking_ = false;
    unsigned generation_ = 0;
};

} // namespace ExpansionMap
