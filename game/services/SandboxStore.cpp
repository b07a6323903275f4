/*
 * Plays the part of an app store: it offers a catalogue, asks through a dialog and issues
 * purchases with locally made receipts. InitiatePurchase checks and asks, Answer records an
 * accepted purchase in PlayerPrefs and then reports it, and ConfirmPendingPurchase removes the
 * record. Until that happens, each successful Initialize reports the purchase again. A purchase
 * needs an initialised store and a dialog. The listener is held by address, so it has to call
 * Detach before it goes.
 */
#include "game/services/SandboxStore.h"

#include <openssl/rand.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/protocol/SandboxReceipt.h"

namespace ExpansionMap
{
namespace
{
using Json = nlohmann::json;

// Gives two lowercase digits per byte, so 10 bytes make 20 characters. Empty text means the random
// source failed, which Answer checks.
std::string RandomHex(int bytes)
{
    std::vector<unsigned char> raw(static_cast<size_t>(bytes));
    if (RAND_bytes(raw.data(), bytes) != 1)
        return {};
    std::string text;
    // Two digits and the terminating zero.
    char two[3];
    for (unsigned char b : raw)
    {
        std::snprintf(two, sizeof two, "%02x", b);
        text += two;
    }
    return text;
}

std::string PriceText(float dollars)
{
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(dollars));
    return text;
}

int64_t NowMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
} // namespace

const char* PurchaseFailureReasonName(PurchaseFailureReason reason)
{
    switch (reason)
    {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
        break;
    }
    return "Unknown";
}

SandboxStore& SandboxStore::Shared()
{
    static SandboxStore store;
    return store;
}

void SandboxStore::Initialize(std::vector<StoreProductDefinition> catalogue, IStoreListener& listener)
{
    listener_ = &listener;
    catalogue_ = std::move(catalogue);
    // Rebuilding the list invalidates pointers that WithID gave out earlier.
    products_.clear();
    for (const StoreProductDefinition& d : catalogue_)
    {
        StoreProduct p;
        p.id = d.id;
        // Without a googleId the product's own id is used, but the product is listed as not
        // available and InitiatePurchase refuses it.
        p.storeSpecificId = d.googleId.empty() ? d.id : d.googleId;
        p.consumable = d.consumable;
        p.availableToPurchase = !d.googleId.empty();
        p.isoCurrencyCode = "USD";
        p.localizedPrice = d.price;
        p.localizedPriceString = PriceText(d.price);
        p.localizedTitle = d.title;
        products_.push_back(std::move(p));
    }
    // WithReceipt makes receipts with this key, so without it the store stays closed. The products
    // are already listed by now and WithID still finds them.
    if (lumar::Settings::GetString(kReceiptKeySetting).empty())
    {
        initialized_ = false;
        listener.OnInitializeFailed("NoReceiptKey");
        return;
    }
    initialized_ = true;
    listener.OnInitialized();
    // LoadPending returns a copy, so ProcessPurchase may confirm purchases and rewrite the stored
    // list during the loop.
    for (const Pending& pending : LoadPending())
    {
        const StoreProduct* product = WithID(pending.productId);
        if (product == nullptr)
        {
            lumar::Log::Warning("sandbox store: a pending purchase of {} is not in the catalogue; kept",
                                pending.productId);
            continue;
        }
        // OnInitialized or an earlier ProcessPurchase may have led to Detach or Reset.
        if (listener_ == nullptr)
            return;
        listener_->ProcessPurchase(WithReceipt(*product, pending));
    }
}

// Ignored unless the caller is the current listener, so an old one that goes late cannot unhook
// its successor.
void SandboxStore::Detach(const IStoreListener& listener)
{
    if (listener_ == &listener)
    {
        listener_ = nullptr;
        initialized_ = false;
    }
}

const StoreProduct* SandboxStore::WithID(const std::string& id) const
{
    for (const StoreProduct& p : products_)
        if (p.id == id)
            return &p;
    return nullptr;
}

void SandboxStore::InitiatePurchase(const std::string& id)
{
    const StoreProduct* product = WithID(id);
    auto fail = [&](PurchaseFailureReason reason)
    {
        if (listener_ == nullptr)
            return;
        // The listener gets a product in any case; for an id not in the catalogue it carries just
        // that id.
        StoreProduct unknown;
        unknown.id = id;
        listener_->OnPurchaseFailed(product != nullptr ? *product : unknown, reason);
    };
    if (!initialized_ || dialog_ == nullptr)
        return fail(PurchaseFailureReason::PurchasingUnavailable);
    if (product == nullptr || !product->availableToPurchase)
        return fail(PurchaseFailureReason::ProductUnavailable);
    if (asking_)
        return fail(PurchaseFailureReason::ExistingPurchasePending);
    // An unconfirmed purchase blocks a new one of the same product only, whereas asking_ above
    // blocks every product while a dialog is open.
    for (const Pending& p : LoadPending())
        if (p.productId == id)
            return fail(PurchaseFailureReason::ExistingPurchasePending);
    // Set before Ask, so a dialog that answers within the call still passes the check in the
    // handler.
    asking_ = true;
    // Reset raises the number too: if a dialog opened as 4 and Reset makes it 5, its late answer
    // is dropped.
    const unsigned generation = ++generation_;
    // The handler keeps the id and not the product pointer, because products_ may be rebuilt while
    // the dialog is open; Answer looks the product up again.
    dialog_->Ask(*product,
                 [this, id, generation](StoreDialogChoice choice)
                 {
                     if (generation != generation_ || !asking_)
                         return; // a dialog of an earlier store life, or answered already
                     // Cleared before Answer, so the listener may start another purchase from its
                     // callback.
                     asking_ = false;
                     Answer(id, choice);
                 });
}

void SandboxStore::Answer(const std::string& id, StoreDialogChoice choice)
{
    const StoreProduct* product = WithID(id);
    if (product == nullptr || listener_ == nullptr)
        return;
    if (choice == StoreDialogChoice::Cancel)
        return listener_->OnPurchaseFailed(*product, PurchaseFailureReason::UserCancelled);
    if (choice == StoreDialogChoice::Fail)
        return listener_->OnPurchaseFailed(*product, PurchaseFailureReason::PaymentDeclined);
    Pending pending;
    pending.productId = id;
    const std::string order = RandomHex(10);
    pending.purchaseToken = RandomHex(16);
    // Nothing is stored yet, so a failed random source ends the purchase without leaving a record.
    if (order.empty() || pending.purchaseToken.empty())
        return listener_->OnPurchaseFailed(*product, PurchaseFailureReason::Unknown);
    // WithReceipt copies this into transactionID, by which ConfirmPendingPurchase finds the record
    // again.
    pending.orderId = "SANDBOX." + order;
    pending.purchaseTime = NowMilliseconds();
    // Kept before it is reported: a purchase the game never heard of comes back at the next start.
    std::vector<Pending> all = LoadPending();
    all.push_back(pending);
    if (!StorePending(all))
    {
        lumar::Log::Error("sandbox store: the purchase of {} could not be kept; nothing was bought", id);
        return listener_->OnPurchaseFailed(*product, PurchaseFailureReason::Unknown);
    }
    listener_->ProcessPurchase(WithReceipt(*product, pending));
}

// True only when a record with this transaction was found and the shortened list was stored. The
// product must be the one given to ProcessPurchase, since WithReceipt sets transactionID on that
// copy and not on the catalogue entry.
bool SandboxStore::ConfirmPendingPurchase(const StoreProduct& product)
{
    std::vector<Pending> all = LoadPending();
    for (auto it = all.begin(); it != all.end(); ++it)
    {
        if (it->orderId != product.transactionID || product.transactionID.empty())
            continue;
        // Invalidates the iterator, which is why both ways out below return and do not go on
        // looping.
        all.erase(it);
        if (!StorePending(all))
        {
            lumar::Log::Error("sandbox store: the purchase {} could not be confirmed", product.transactionID);
            return false;
        }
        return true;
    }
    return false;
}

std::vector<std::string> SandboxStore::PendingTransactions() const
{
    std::vector<std::string> ids;
    for (const Pending& p : LoadPending())
        ids.push_back(p.orderId);
    return ids;
}

// Stored pending purchases are left alone and are reported again after the next successful
// Initialize.
void SandboxStore::Reset()
{
    products_.clear();
    catalogue_.clear();
    listener_ = nullptr;
    dialog_ = nullptr;
    initialized_ = false;
    asking_ = false;
    ++generation_;
}

std::vector<SandboxStore::Pending> SandboxStore::LoadPending() const
{
    std::vector<Pending> all;
    const std::string text = lumar::PlayerPrefs::GetString(kPendingKey);
    if (text.empty())
        return all;
    // The false turns exceptions off: bad text gives a discarded value, tested next.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array())
    {
        lumar::Log::Error("sandbox store: the pending purchases are unreadable; none is reported");
        return all;
    }
    for (const Json& item : json)
    {
        // A missing field becomes null through the default and fails its type test, so the get
        // calls below cannot throw on a wrong type.
        if (!item.is_object() || !item.value("product", Json()).is_string() ||
            !item.value("orderId", Json()).is_string() || !item.value("token", Json()).is_string() ||
            !item.value("time", Json()).is_number_integer())
        {
            lumar::Log::Warning("sandbox store: a damaged pending purchase is skipped");
            continue;
        }
        all.push_back({item["product"].get<std::string>(), item["orderId"].get<std::string>(),
                       item["time"].get<int64_t>(), item["token"].get<std::string>()});
    }
    return all;
}

bool SandboxStore::StorePending(const std::vector<Pending>& pending) const
{
    // Writes the whole list anew. The four keys are the ones LoadPending demands; renaming one
    // here alone would make it skip every stored purchase.
    Json json = Json::array();
    for (const Pending& p : pending)
        json.push_back({{"product", p.productId},
                        {"orderId", p.orderId},
                        {"time", p.purchaseTime},
                        {"token", p.purchaseToken}});
    return lumar::PlayerPrefs::SetString(kPendingKey, json.dump());
}

// Works on a copy and takes order, time and token from the record, so a purchase reported again at
// a later start keeps the same values.
StoreProduct SandboxStore::WithReceipt(const StoreProduct& product, const Pending& pending) const
{
    Protocol::SandboxPlainReceipt plain;
    plain.orderId = pending.orderId;
    plain.packageName = "lumar";
    // The receipt carries the store's id, while the pending record keeps the product's own id, by
    // which WithID finds it.
    plain.productId = product.storeSpecificId;
    plain.purchaseTime = pending.purchaseTime;
    plain.purchaseState = "0";
    plain.purchaseToken = pending.purchaseToken;
    StoreProduct bought = product;
    bought.transactionID = pending.orderId;
    bought.receipt = Protocol::MakeSandboxReceipt(plain, lumar::Settings::GetString(kReceiptKeySetting));
    return bought;
}

} // namespace ExpansionMap
