/*
 * Runs the sandbox store through purchases from the dialog to the listener, using a scripted
 * dialog and a recording listener. A purchase goes from InitiatePurchase to the dialog, and its
 * choice comes back as ProcessPurchase or OnPurchaseFailed. The listener always answers Pending,
 * so a purchase stays in the preferences until ConfirmPendingPurchase removes it, and a restart
 * reports it again. The store is a shared instance, so the fixture resets it around each test and
 * needs the receipt key set before Initialize. The last test reads receipt texts without the
 * store.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/protocol/SandboxReceipt.h"
#include "game/services/EngineIAPDataStructure.h"
#include "game/services/SandboxStore.h"
#include "tests/support/ScopedPrefs.h"

namespace ExpansionMap
{
namespace
{
constexpr const char* kKey = "sandbox-store-test-key";

// Answering Pending leaves each purchase unconfirmed, so a test decides itself when, or whether,
// to confirm it.
class RecordingListener final : public IStoreListener
{
public:
    void OnInitialized() override { ++initialized; }
    void OnInitializeFailed(const std::string& why) override { failedInit = why; }
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override
    {
        purchases.push_back(product);
        return PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override
    {
        failures.emplace_back(product.id, reason);
    }

    int initialized = 0;
    std::string failedInit;
    std::vector<StoreProduct> purchases;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
};

// Answers every dialog with the next choice.
class ScriptedDialog final : public IStoreDialog
{
public:
    void Ask(const StoreProduct&, std::function<void(StoreDialogChoice)> answer) override
    {
        // With no choice left, the dialog stays open: the answer is kept in `open`, and the test
        // can call it later or leave the purchase hanging.
        if (choices.empty())
        {
            open = std::move(answer);
            return;
        }
        const StoreDialogChoice next = choices.front();
        // The choice is removed before the answer is given, so a purchase started from within the
        // answer would get the one after it.
        choices.erase(choices.begin());
        answer(next);
    }
    std::vector<StoreDialogChoice> choices;
    std::function<void(StoreDialogChoice)> open;
};

// One consumable and one lasting product. The first id is the game's, the "store." one is what the
// receipt carries.
std::vector<StoreProductDefinition> Catalogue()
{
    return {{"pearls", true, "store.pearls", "", "", 0.99f, "pearls_name"},
            {"midas", false, "store.midas", "", "", 9.99f, "midas_name"}};
}

class SandboxStoreTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The key must be there before Initialize, because the store does not start without one.
        lumar::Settings::Set(std::string(SandboxStore::kReceiptKeySetting), kKey);
        store.Reset();
        store.SetDialog(&dialog);
        store.Initialize(Catalogue(), listener);
    }
    void TearDown() override
    {
        store.Reset();
        lumar::Settings::Reset();
    }
    // A new process: the store forgets all but the preferences.
    void Restart()
    {
        store.Reset();
        // The records are emptied before Initialize, since that call already reports the kept
        // purchases again. Clearing them afterwards would lose exactly what the tests look for.
        listener = RecordingListener{};
        store.SetDialog(&dialog);
        store.Initialize(Catalogue(), listener);
    }
    void Buy(const char* id, StoreDialogChoice choice)
    {
        // Exactly one choice is queued, so the dialog answers within InitiatePurchase and the
        // result is recorded when this returns.
        dialog.choices = {choice};
        store.InitiatePurchase(id);
    }

    // The preferences live as long as the fixture, so they outlast Restart() and carry pending
    // purchases over to the next run.
    lumar::testing::ScopedMemoryPrefs prefs;
    SandboxStore& store = SandboxStore::Shared();
    RecordingListener listener;
    ScriptedDialog dialog;
};

TEST_F(SandboxStoreTests, ABoughtProductIsReportedWithAReceiptTheServerAccepts)
{
    Buy("pearls", StoreDialogChoice::Buy);
    ASSERT_EQ(listener.purchases.size(), 1u);
    const StoreProduct& bought = listener.purchases[0];
    EXPECT_EQ(bought.id, "pearls");
    EXPECT_TRUE(bought.consumable);
    EXPECT_EQ(bought.localizedPriceString, "$0.99");
    const std::optional<Protocol::SandboxPlainReceipt> plain =
        Protocol::VerifySandboxReceipt(bought.receipt, kKey);
    ASSERT_TRUE(plain.has_value());
    // The receipt names the store's product id, while the listener got the game's id "pearls".
    EXPECT_EQ(plain->productId, "store.pearls");
    EXPECT_EQ(plain->orderId, bought.transactionID);
    // The game reads the same receipt through its receipt records.
    auto receipt = EngineIAPDataStructure::EngineReceipt::Parse(bought.receipt);
    ASSERT_TRUE(receipt.has_value());
    EXPECT_EQ(receipt->Store, "GooglePlay");
    ASSERT_TRUE(receipt->ParseMarketReceiptForGoogle());
    EXPECT_EQ(receipt->GetMarketReceipt().Receipt().purchaseToken, plain->purchaseToken);
}

TEST_F(SandboxStoreTests, CancelAndDeclineReportFailuresAndKeepNothing)
{
    Buy("pearls", StoreDialogChoice::Cancel);
    // The second attempt reaches the dialog only because the cancelled one left nothing pending;
    // otherwise it would fail as an existing purchase.
    Buy("pearls", StoreDialogChoice::Fail);
    EXPECT_TRUE(listener.purchases.empty());
    ASSERT_EQ(listener.failures.size(), 2u);
    EXPECT_EQ(listener.failures[0].second, PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(listener.failures[1].second, PurchaseFailureReason::PaymentDeclined);
    EXPECT_TRUE(store.PendingTransactions().empty());
}

TEST_F(SandboxStoreTests, APurchaseStaysPendingAcrossRestartsUntilConfirmed)
{
    Buy("pearls", StoreDialogChoice::Buy);
    Buy("midas", StoreDialogChoice::Buy);
    // Copies, not references: Restart() replaces the listener and its vector.
    const StoreProduct pearls = listener.purchases.at(0);
    const StoreProduct midas = listener.purchases.at(1);
    Restart();
    ASSERT_EQ(listener.purchases.size(), 2u) << "both are reported again, oldest first";
    EXPECT_EQ(listener.purchases[0].transactionID, pearls.transactionID);
    EXPECT_EQ(listener.purchases[1].transactionID, midas.transactionID);
    EXPECT_TRUE(store.ConfirmPendingPurchase(pearls));
    EXPECT_FALSE(store.ConfirmPendingPurchase(pearls)) << "a confirmation applies once";
    Restart();
    ASSERT_EQ(listener.purchases.size(), 1u);
    EXPECT_EQ(listener.purchases[0].transactionID, midas.transactionID);
}

TEST_F(SandboxStoreTests, AKeptPurchaseIsSignedWithTheKeyOfTheRunThatReportsIt)
{
    Buy("pearls", StoreDialogChoice::Buy);
    // The key changes while a purchase is pending. The receipt must therefore be signed when it is
    // reported, as one stored with the purchase would carry the old key.
    lumar::Settings::Set(std::string(SandboxStore::kReceiptKeySetting), "the-next-runs-key");
    Restart();
    ASSERT_EQ(listener.purchases.size(), 1u);
    EXPECT_TRUE(
        Protocol::VerifySandboxReceipt(listener.purchases[0].receipt, "the-next-runs-key").has_value());
}

TEST_F(SandboxStoreTests, PurchasesThatCannotStartAreRefused)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        const char* product;
        PurchaseFailureReason reason;
    };
    // Each `arrange` puts the store in the state that causes the refusal. "dialog open" relies on
    // there being no choice left, so that its first purchase keeps waiting for an answer.
    const std::vector<Case> cases{
        {"unknown product", [] {}, "nothing", PurchaseFailureReason::ProductUnavailable},
        {"already pending", [&] { Buy("midas", StoreDialogChoice::Buy); }, "midas",
         PurchaseFailureReason::ExistingPurchasePending},
        {"dialog open", [&] { store.InitiatePurchase("pearls"); }, "pearls",
         PurchaseFailureReason::ExistingPurchasePending},
        {"no dialog", [&] { store.SetDialog(nullptr); }, "pearls",
         PurchaseFailureReason::PurchasingUnavailable},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        dialog.open = nullptr;
        c.arrange();
        // Cleared after `arrange`, so that just the refusal of the purchase below is counted.
        listener.failures.clear();
        dialog.choices.clear();
        store.InitiatePurchase(c.product);
        ASSERT_EQ(listener.failures.size(), 1u);
        EXPECT_EQ(listener.failures[0].second, c.reason);
        // Answers a dialog left open by the case, so its purchase does not reach into the next
        // one.
        if (dialog.open)
            dialog.open(StoreDialogChoice::Cancel);
        // The "already pending" case leaves a kept purchase; unconfirmed, it would be reported
        // again at the next Restart().
        for (const StoreProduct& p : listener.purchases)
            store.ConfirmPendingPurchase(p);
    }
}

TEST_F(SandboxStoreTests, WithoutAReceiptKeyTheStoreDoesNotStart)
{
    lumar::Settings::Set(std::string(SandboxStore::kReceiptKeySetting), "");
    Restart();
    EXPECT_FALSE(store.IsInitialized());
    EXPECT_EQ(listener.failedInit, "NoReceiptKey");
    // A purchase on a store that never started must still be answered with a failure, or the
    // caller would wait for good.
    store.InitiatePurchase("pearls");
    ASSERT_EQ(listener.failures.size(), 1u);
    EXPECT_EQ(listener.failures[0].second, PurchaseFailureReason::PurchasingUnavailable);
}

TEST_F(SandboxStoreTests, UnreadablePendingPurchasesAreSkippedNotReported)
{
    // Three levels of damage: no JSON at all, an object where a list is expected, and a list whose
    // entry has a number as its order id.
    for (const char* text : {"not json", R"({"product":"pearls"})", R"([{"product":"pearls","orderId":7}])"})
    {
        SCOPED_TRACE(text);
        lumar::PlayerPrefs::SetString(SandboxStore::kPendingKey, text);
        Restart();
        EXPECT_TRUE(listener.purchases.empty());
    }
}

TEST(EngineReceiptTests, ReceiptTextsAreReadSafely)
{
    using EngineIAPDataStructure::EngineReceipt;
    struct Case
    {
        const char* text;
        bool parses;
        bool google;
    };
    // The payload is JSON text inside JSON text, hence the nested escapes. Parsing the outer
    // receipt and its Google part are separate steps: a wrong type for Store fails the first,
    // while an opaque payload, a list in place of the inner object or the text "soon" as
    // purchaseTime fails only the second.
    const Case cases[] = {
        {R"({"Store":"GooglePlay","TransactionID":"t","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"o\\\"}\",\"signature\":\"s\"}"})",
         true, true},
        {R"({"Store":"AppleAppStore","TransactionID":"t","Payload":"opaque"})", true, false},
        {R"({"Store":1})", false, false},
        {R"(["Store"])", false, false},
        {"", false, false},
        {R"({"Store":"GooglePlay","Payload":"{\"json\":\"[1]\"}"})", true, false},
        {R"({"Store":"GooglePlay","Payload":"{\"json\":\"{\\\"purchaseTime\\\":\\\"soon\\\"}\"}"})", true,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::optional<EngineReceipt> receipt = EngineReceipt::Parse(c.text);
        // An assertion, so a case whose parse result is wrong stops here and does not go on to the
        // Google step.
        ASSERT_EQ(receipt.has_value(), c.parses);
        if (receipt)
        {
            EXPECT_EQ(receipt->ParseMarketReceiptForGoogle(), c.google);
        }
    }
}

} // namespace
} // namespace ExpansionMap
