/*
 * Collects new, kept and restored purchases in one queue and has the server verify them in turn.
 * VerifyNextProduct builds a request from the head and records its transaction id; OnVerifyIAPAck
 * clears that id and hands the head to VerifySucceeded or OnVerifyInappFailed, which remove it and
 * see to the next one. Two things hold the queue back: a request still waiting for its answer, and
 * waitingForKeepRestore_, set after a restored character until KEEP_RESTORE_INAPP arrives.
 * Initialize comes first, since it sets the user and registers the message handlers that drive the
 * rest.
 */
#include "game/services/CUserIAPManager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/net/CApiSender.h"
#include "game/net/ServerPlaydataUtil.h"
#include "game/progression/CPackageRewardManager.h"
#include "game/protocol/ErrorCode.h"
#include "game/services/CEngineInAppPurchasing.h"
#include "game/services/EngineIAPDataStructure.h"
#include "game/services/IPurchaseReports.h"
#include "game/tables/RefShop.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CPopupItemGet.h"
#include "game/ui/hud/CNotificationPool.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishManagement.h"

namespace ExpansionMap
{
namespace
{
using EngineIAPDataStructure::EngineReceipt;

const char* ReasonName(CUserIAPManager::VERIFY_REASON reason)
{
    switch (reason)
    {
    case CUserIAPManager::VERIFY_REASON::PURCHASE:
        return "PURCHASE";
    case CUserIAPManager::VERIFY_REASON::RESTORE:
        return "RESTORE";
    case CUserIAPManager::VERIFY_REASON::NONE:
        break;
    }
    return "NONE";
}

// A row may have no reward list. The shared static empty vector lets the function return a
// reference that stays valid in that case too.
const std::vector<const RefShopPackageReward*>& RewardsOf(const RefShop& row)
{
    static const std::vector<const RefShopPackageReward*> none;
    return row.refPackageRewards ? *row.refPackageRewards : none;
}
} // namespace

void CUserIAPManager::Initialize(CUser& owner)
{
    // Has to be set before RegisterHandlers, which uses the pointer without a check.
    user = &owner;
    packageRewardManager = gameObject().GetComponent<CPackageRewardManager>();
    if (packageRewardManager == nullptr)
        packageRewardManager = &gameObject().AddComponent<CPackageRewardManager>();
    RegisterHandlers();
}

void CUserIAPManager::RegisterHandlers()
{
    // The handlers are stored with the user, so they capture a weak reference and do nothing once
    // this component is gone. The first helper binds handlers that read the message arguments, the
    // second those that take none.
    lumar::Weak<CUserIAPManager> self(this);
    auto on = [&](GAME_MESSAGE message, void (CUserIAPManager::*handler)(const GameMessageArgs&))
    {
        user->RegisterMessageHandler(message,
                                     [self, handler](const GameMessageArgs& args)
                                     {
                                         if (CUserIAPManager* manager = self.get())
                                             (manager->*handler)(args);
                                     });
    };
    auto onPlain = [&](GAME_MESSAGE message, void (CUserIAPManager::*handler)())
    {
        user->RegisterMessageHandler(message,
                                     [self, handler](const GameMessageArgs&)
                                     {
                                         if (CUserIAPManager* manager = self.get())
                                             (manager->*handler)();
                                     });
    };
    onPlain(GAME_MESSAGE::POST_CREATE_USER, &CUserIAPManager::OnPostCreateUser);
    on(GAME_MESSAGE::PURCHASED_INAPP, &CUserIAPManager::OnPurchasedInapp);
    onPlain(GAME_MESSAGE::RESTORE_INAPP, &CUserIAPManager::OnRestore);
    onPlain(GAME_MESSAGE::KEEP_RESTORE_INAPP, &CUserIAPManager::OnKeepRestore);
    onPlain(GAME_MESSAGE::CLEAR_WAITING_INAPP_LIST, &CUserIAPManager::OnClearWaitingList);
    onPlain(GAME_MESSAGE::USER_LOAD_FINISHED, &CUserIAPManager::VerifyPendingAtStart);
}

// Requests the store's list of unfinished purchases early; VerifyPendingAtStart and OnRestore
// later read it through CopyRestoreProductList.
void CUserIAPManager::OnPostCreateUser()
{
    CEngineInAppPurchasing::Instance().FetchRestoreProductList();
}

void CUserIAPManager::OnPurchasedInapp(const GameMessageArgs& args)
{
    // The arguments are read by position: the product at 0, the verification state at 1. A sender
    // of PURCHASED_INAPP has to keep this order and these types.
    const StoreProduct& product = GetGameMessageArg<StoreProduct>(args, 0);
    const auto state = GetGameMessageArg<INAPP_VERIFICATION_STATE>(args, 1);
    lumar::Log::Debug("store purchase of {} reported, state {}", product.id,
                      state == INAPP_VERIFICATION_STATE::AUTO_RESTORE ? "AUTO_RESTORE" : "USER_PURCAHSE");
    // An automatic restore is only queued. It is verified when something else starts the queue,
    // such as RESTORE_INAPP or the next purchase, and a failure of it goes to the log instead of a
    // dialog.
    if (state == INAPP_VERIFICATION_STATE::AUTO_RESTORE)
    {
        purchasedProductQueue.push_back({product, VERIFY_REASON::RESTORE, false});
        return;
    }
    // If another request is out, the call below returns at once and the purchase waits in the
    // queue until the answer to that request moves it on.
    purchasedProductQueue.push_back({product, VERIFY_REASON::PURCHASE, true});
    VerifyNextProduct();
}

void CUserIAPManager::VerifyPendingAtStart()
{
    std::deque<StoreProduct> kept;
    CEngineInAppPurchasing::Instance().CopyRestoreProductList(kept);
    if (kept.empty())
        return;
    // These entries carry the reason PURCHASE, so a package is granted whole and reported, while
    // askedByPlayer stays false to keep popups and the network wait away during start.
    lumar::Log::Info("store: {} purchase(s) kept from an earlier run are verified", kept.size());
    // The server decides: a receipt it has not seen is granted as the purchase it is, one it has
    // used is confirmed.
    for (StoreProduct& product : kept)
        purchasedProductQueue.push_back({std::move(product), VERIFY_REASON::PURCHASE, false});
    VerifyNextProduct();
}

void CUserIAPManager::OnRestore()
{
    std::deque<StoreProduct> restored;
    CEngineInAppPurchasing::Instance().CopyRestoreProductList(restored);
    for (StoreProduct& product : restored)
        purchasedProductQueue.push_back({std::move(product), VERIFY_REASON::RESTORE, true});
    // Tests the whole queue and not just the restored list, because automatic restores queued
    // earlier by OnPurchasedInapp are to be run as well.
    if (purchasedProductQueue.empty())
    {
        currentVerifyReason = VERIFY_REASON::NONE;
        return;
    }
    RunRestoreProcess();
}

void CUserIAPManager::RunRestoreProcess()
{
    if (purchasedProductQueue.empty())
        return;
    // Holds until VerifyNextProduct takes up an entry, which replaces it with that entry's own
    // reason.
    currentVerifyReason = VERIFY_REASON::RESTORE;
    VerifyNextProduct();
}

// Resumes a restore that GoOn stopped after a character. The message is ignored unless such a wait
// is on, so a character scene outside a restore starts nothing here.
void CUserIAPManager::OnKeepRestore()
{
    if (!waitingForKeepRestore_ || currentVerifyReason != VERIFY_REASON::RESTORE)
        return;
    // Cleared before the call, because VerifyNextProduct returns at once while the flag is set.
    waitingForKeepRestore_ = false;
    VerifyNextProduct();
}

void CUserIAPManager::OnClearWaitingList()
{
    // The verification request itself failed: the purchases stay pending in the store.
    purchasedProductQueue.clear();
    // Without this IsVerifying would stay true and no later purchase could be sent. An answer that
    // still arrives for the dropped request no longer matches and is ignored.
    inFlightTransaction_.clear();
    waitingForKeepRestore_ = false;
}

void CUserIAPManager::CancelCurrentVerification()
{
    if (!purchasedProductQueue.empty())
        purchasedProductQueue.pop_front();
    if (!purchasedProductQueue.empty())
        VerifyNextProduct();
}

// Sends at most one request per call. The loop drops entries that cannot be verified until one can
// be sent or the queue is empty. With an unreadable receipt followed by two good ones, the first
// is removed, the second is sent and the third waits for the answer to the second.
void CUserIAPManager::VerifyNextProduct()
{
    if (IsVerifying() || waitingForKeepRestore_)
        return;
    while (!purchasedProductQueue.empty())
    {
        // Both references point into the front element, so each pop_front below has to come after
        // their last use; that is why the warnings are logged first.
        const QueuedProduct& head = purchasedProductQueue.front();
        const StoreProduct& product = head.product;
        currentVerifyReason = head.reason;
        const RefShop* row = RefShop::FindByEngineProductID(product.id);
        std::optional<EngineReceipt> receipt = EngineReceipt::Parse(product.receipt);
        // The request needs both the shop row (index, price, reward type) and the parsed receipt.
        // An entry lacking either is dropped from the queue but not confirmed in the store.
        if (row == nullptr || !product.hasReceipt() || !receipt)
        {
            lumar::Log::Warning("store: a purchase of {} without {} is not verified; it stays pending",
                                product.id, row == nullptr ? "a shop row" : "a readable receipt");
            purchasedProductQueue.pop_front();
            continue;
        }
        lumar::Log::Debug("store: verifying {} for {}", product.id, ReasonName(head.reason));
        ShowDebugLog(product);
        Protocol::VerifyIAPReq req;
        req.platformType = GetInappPlatformType(receipt->Store);
        req.refShopIdx = row->idx;
        req.reward_type = static_cast<uint8_t>(row->reward_type);
        req.price = row->price_korean;
        req.currencyCode = product.isoCurrencyCode;
        req.receipt = product.receipt;
        req.payload = receipt->Payload;
        // The two stores fill the request differently. For AppleAppStore (2) the transaction id
        // doubles as the order id and the product id comes from the shop row. For GooglePlay (1)
        // the order id, product id and purchase token come from the market receipt, which is
        // parsed only in this case. SamsungApps (5) and unknown stores (0) fall through to the
        // last branch.
        if (req.platformType == 2)
        {
            req.orderId = receipt->TransactionID;
            req.productId = row->product_id_ios;
            req.transactionId = receipt->TransactionID;
        }
        else if (req.platformType == 1 && receipt->ParseMarketReceiptForGoogle())
        {
            const auto& plain = receipt->GetMarketReceipt().Receipt();
            req.orderId = plain.orderId;
            req.productId = plain.productId;
            req.purchaseToken = plain.purchaseToken;
            req.transactionId = receipt->TransactionID;
        }
        else
        {
            // Another store, or a payload that does not read: nothing is sent for it. A purchase is
            // confirmed only after the server verified it, so it stays pending.
            lumar::Log::Warning("store: a purchase of {} from an unsupported store is not verified",
                                product.id);
            purchasedProductQueue.pop_front();
            continue;
        }
        // Falls back to the id the store product carries when the receipt names none.
        if (req.transactionId.empty())
            req.transactionId = product.transactionID;
        // Recorded before the request is sent, since OnVerifyIAPAck drops an answer whose id
        // differs from this one. From here on IsVerifying is true.
        inFlightTransaction_ = req.transactionId;
        lumar::Weak<CUserIAPManager> self(this);
        // A purchase kept from an earlier run is verified silently, without the network wait.
        CApiSender::VerifyIAP(
            req,
            [self](const Protocol::VerifyIAPAck& ack)
            {
                if (CUserIAPManager* manager = self.get())
                    manager->OnVerifyIAPAck(ack);
            },
            head.askedByPlayer ? CApiSender::Owner::USER : CApiSender::Owner::SYSTEM);
        // Leaves the entry at the head of the queue; it is removed when its answer is handled, so
        // OnVerifyIAPAck can compare the two.
        return;
    }
}

void CUserIAPManager::OnVerifyIAPAck(const Protocol::VerifyIAPAck& ack)
{
    lumar::Log::Debug("[VerifyIAP-ACK] {}",
                      Protocol::ErrorCodeName(static_cast<Protocol::ErrorCode>(ack.iapErrorCode)));
    // An answer with no id, or with another one, changes nothing: the recorded id stays, so the
    // awaited answer is still accepted afterwards.
    if (ack.transactionId.empty() || ack.transactionId != inFlightTransaction_)
    {
        lumar::Log::Warning("store: a verification answer for another purchase is ignored");
        return;
    }
    // Has to happen before the answer is handled, because the handlers end in VerifyNextProduct,
    // which refuses to run while an id is recorded.
    inFlightTransaction_.clear();
    // The queue may have been emptied meanwhile; the answer then still sets the account.
    const bool headMatches = !purchasedProductQueue.empty() &&
                             purchasedProductQueue.front().product.transactionID == ack.transactionId;
    if (!headMatches)
    {
        ResyncAccount(ack);
        return;
    }
    // Zero means the server accepted the receipt; other values are read as a Protocol::ErrorCode.
    // Both handlers rely on the head check above, as they take the front of the queue without
    // testing for an empty one.
    if (ack.iapErrorCode == 0)
        VerifySucceeded(ack);
    else
        OnVerifyInappFailed(ack.iapErrorCode, ack);
}

// Passes on the server's current balance and item list, not the amount just bought. Bought pearls
// reach the account this way, which is why Grant has no branch for them.
void CUserIAPManager::ResyncAccount(const Protocol::VerifyIAPAck& ack)
{
    if (user == nullptr)
        return;
    user->account().UpdateCash(ack.currentCash);
    user->account().UpdatePurchasedItems(ack.purchasedItems);
    Service<IPurchaseReports>::Get().OnPearlChanged();
}

void CUserIAPManager::VerifySucceeded(const Protocol::VerifyIAPAck& ack)
{
    ResyncAccount(ack);
    // Moved out because pop_front destroys the front element, while the steps below still need the
    // product, the reason and askedByPlayer.
    const QueuedProduct done = std::move(purchasedProductQueue.front());
    purchasedProductQueue.pop_front();
    const RefShop* row = RefShop::FindByEngineProductID(done.product.id);
    // Only a row that needs consuming is confirmed here. When no row is found, the account has
    // still been updated and the queue still goes on, but nothing is granted, shown or saved.
    if (row != nullptr && row->IsNeedConsume())
        AlreadyConsumedReceipt(done.product);
    Service<IPurchaseReports>::Get().OnVerifyIAPSucceeded();
    bool goOn = true;
    if (row != nullptr)
    {
        goOn = Grant(*row, done.reason);
        // A purchase finished for an earlier run is told without a popup over whatever is shown.
        if (done.askedByPlayer)
            ShowItemGetPopup(*row);
        else
            ShowNotification(*row);
        if (done.reason == VERIFY_REASON::PURCHASE)
        {
            IPurchaseReports& reports = Service<IPurchaseReports>::Get();
            reports.SendPurchaseEvent(*row, ack.orderId);
            reports.SendPayLog(ack.orderId, *row);
        }
        SavePlaydataToServer(*row, done.askedByPlayer);
    }
    GoOn(goOn);
}

// Handles what the server's account values do not cover: package contents and the Midas tap. The
// result is false only when the package still holds a character after filtering, since its scene
// has to end before a restore continues. A restored package whose only character is already owned
// leaves an empty list and returns true.
bool CUserIAPManager::Grant(const RefShop& row, VERIFY_REASON reason)
{
    if (row.reward_type == REWARD_TYPE::PACKAGE)
    {
        // The order matters: FilterByVerifyReason removes null entries, and WithoutOwnedCharacters
        // then reads each entry without a null check.
        const std::vector<const RefShopPackageReward*> rewards =
            WithoutOwnedCharacters(FilterByVerifyReason(RewardsOf(row), reason));
        if (rewards.empty())
            return true;
        if (packageRewardManager != nullptr)
            packageRewardManager->TakePackageReward(row, rewards);
        // A character's creation scene ends with KEEP_RESTORE_INAPP.
        return std::none_of(rewards.begin(), rewards.end(),
                            [](const RefShopPackageReward* r)
                            { return r->reward_type == REWARD_TYPE::CHARACTER; });
    }
    if (row.reward_type == REWARD_TYPE::MIDAS_TAP)
    {
        // The check keeps MIDASTAP_BUY from being sent again when a receipt that was granted
        // before comes back through OnVerifyInappFailed.
        if (user != nullptr && !user->sharingData().midasTap.is_bought)
            user->HandleMessage(GAME_MESSAGE::MIDASTAP_BUY);
        return true;
    }
    return true;
}

// Holds the queue only when a character was granted, the run is a restore and more entries wait. A
// character package bought as a PURCHASE moves straight on to the next entry, and a restored one
// that was last in the queue leaves no wait behind.
void CUserIAPManager::GoOn(bool goOn)
{
    if (purchasedProductQueue.empty())
        return;
    if (!goOn && currentVerifyReason == VERIFY_REASON::RESTORE)
    {
        waitingForKeepRestore_ = true;
        return;
    }
    VerifyNextProduct();
}

// Takes the entry out of the queue whatever the code is, so a rejected purchase does not block
// those behind it. Only AlreadyUsedReceipt and InvalidReceipt are confirmed in the store; after
// another code the purchase is left unconfirmed.
void CUserIAPManager::OnVerifyInappFailed(int errorCode, const Protocol::VerifyIAPAck& ack)
{
    const auto code = static_cast<Protocol::ErrorCode>(errorCode);
    const QueuedProduct failed = std::move(purchasedProductQueue.front());
    purchasedProductQueue.pop_front();
    if (code == Protocol::ErrorCode::AlreadyUsedReceipt)
    {
        // Granted before (a run that ended before its confirmation): confirmed now, the account as the
        // server has it, and only what a second grant cannot double (an unowned character, the Midas
        // tap when not yet bought).
        AlreadyConsumedReceipt(failed.product);
        ResyncAccount(ack);
        // RESTORE is passed whatever the entry's own reason was: it limits a package to its
        // characters, so its other contents are not handed out twice.
        if (const RefShop* row = RefShop::FindByEngineProductID(failed.product.id))
            Grant(*row, VERIFY_REASON::RESTORE);
    }
    else if (code == Protocol::ErrorCode::InvalidReceipt)
        AlreadyConsumedReceipt(failed.product);
    // A used receipt counts as settled, so the player sees no error for it. Failures of entries
    // the player did not ask for are only logged as well.
    if (failed.askedByPlayer && code != Protocol::ErrorCode::AlreadyUsedReceipt)
        ShowFailure(errorCode);
    else
        lumar::Log::Info("store: the purchase of {} was not granted ({})", failed.product.id,
                         Protocol::ErrorCodeName(code));
    if (!purchasedProductQueue.empty())
        VerifyNextProduct();
}

void CUserIAPManager::ShowFailure(int errorCode)
{
    // Opened with the plain text keys first; SetCustomText then replaces the text with one that
    // ends in the name of the error code.
    CPopupDialog::Show_CONFIRM(false, "common_error_title", "common_error_text", [](DIALOG_CALLBACK) {});
    lumar::ui::Localization& texts = lumar::ui::Localization::Shared();
    CPopupDialog::SetCustomText(texts.Get("common_error_title"),
                                texts.Get("common_error_text") + "\nErrorCode : " +
                                    Protocol::ErrorCodeName(static_cast<Protocol::ErrorCode>(errorCode)));
}

// The names are compared exactly, including case. VerifyNextProduct builds requests for 1 and 2
// only, so 5 and 0 both end with the purchase left pending.
uint8_t CUserIAPManager::GetInappPlatformType(const std::string& storeName)
{
    if (storeName == "GooglePlay")
        return 1;
    if (storeName == "AppleAppStore")
        return 2;
    if (storeName == "SamsungApps")
        return 5;
    return 0;
}

// Under RESTORE only characters pass; under other reasons everything but null entries does. A
// package of one character and two other rewards gives three entries for PURCHASE and one for
// RESTORE.
std::vector<const RefShopPackageReward*>
CUserIAPManager::FilterByVerifyReason(const std::vector<const RefShopPackageReward*>& rewards,
                                      VERIFY_REASON reason)
{
    std::vector<const RefShopPackageReward*> kept;
    for (const RefShopPackageReward* r : rewards)
        if (r != nullptr && (reason != VERIFY_REASON::RESTORE || r->reward_type == REWARD_TYPE::CHARACTER))
            kept.push_back(r);
    return kept;
}

std::vector<const RefShopPackageReward*>
CUserIAPManager::WithoutOwnedCharacters(const std::vector<const RefShopPackageReward*>& rewards) const
{
    std::vector<const RefShopPackageReward*> kept;
    // Each character is tested in a list of its own, because IsAlreadyHaveCharacter looks only at
    // the first character it finds. Given the whole list, it would judge a second character by the
    // first one.
    for (const RefShopPackageReward* r : rewards)
        if (r->reward_type != REWARD_TYPE::CHARACTER || !IsAlreadyHaveCharacter({r}))
            kept.push_back(r);
    return kept;
}

bool CUserIAPManager::IsAlreadyHaveCharacter(const std::vector<const RefShopPackageReward*>& rewards) const
{
    const auto character = std::find_if(rewards.begin(), rewards.end(),
                                        [](const RefShopPackageReward* r)
                                        { return r != nullptr && r->reward_type == REWARD_TYPE::CHARACTER; });
    // Without a character in the list, a user or the ORIGINAL fish data, the answer is "not
    // owned", and the caller then keeps the reward. Ownership itself is a fish count above zero
    // for the character's reward_idx.
    if (character == rewards.end() || user == nullptr)
        return false;
    const FishManagement* fish = user->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL);
    return fish != nullptr && fish->fishInventory.GetFishCount((*character)->reward_idx) > 0;
}

// Only pearl rows get this popup; for other reward types the call does nothing.
void CUserIAPManager::ShowItemGetPopup(const RefShop& row)
{
    if (row.reward_type != REWARD_TYPE::PEARL)
        return;
    lumar::ui::Localization& texts = lumar::ui::Localization::Shared();
    const std::string quantity = std::to_string(row.reward_quantity);
    // The popup's callback keeps this pointer and not a copy, so the row has to outlive the popup.
    const RefShop* shown = &row;
    CPopupItemGet::Show([shown](const std::any&) { ShowNotification(*shown); }, shown, row.icon_name,
                        texts.GetFormat(row.name, {quantity}),
                        texts.GetFormat("textlog_purchase_pearl", {quantity}));
}

// Static, so the popup's callback can call it without holding the manager. When no notification
// pool is current, the message is dropped.
void CUserIAPManager::ShowNotification(const RefShop& row)
{
    if (row.reward_type != REWARD_TYPE::PEARL)
        return;
    const std::string desc = lumar::ui::Localization::Shared().GetFormat(
        "textlog_purchase_pearl", {std::to_string(row.reward_quantity)});
    if (CNotificationPool* pool = CNotificationPool::Current())
        pool->Refresh("IC_Pearl_1", desc, 60.0f, 60.0f);
}

// Saves only after a Midas tap or pearl purchase; packages are not saved from here. The request
// owner follows askedByPlayer in the same way as the verification request.
void CUserIAPManager::SavePlaydataToServer(const RefShop& row, bool askedByPlayer)
{
    if (row.reward_type == REWARD_TYPE::MIDAS_TAP || row.reward_type == REWARD_TYPE::PEARL)
        ServerPlaydataUtil::SendSaveDataReq({}, askedByPlayer ? CApiRequest::REQUEST_OWNER::USER
                                                              : CApiRequest::REQUEST_OWNER::SYSTEM);
}

void CUserIAPManager::AlreadyConsumedReceipt(const StoreProduct& product)
{
    // Reached from the answer handlers only after the server has accepted the receipt or called it
    // used or invalid. Confirming before that answer could make the store forget a purchase that
    // was never granted.
    CEngineInAppPurchasing::Instance().ConfirmPendingPurchase(product);
}

void CUserIAPManager::ShowDebugLog(const StoreProduct& product)
{
    // The receipt itself never reaches the log.
    lumar::Log::Debug("{}, {}, {}, {}, {}, {}, {}, {}", product.id, product.storeSpecificId,
                      product.consumable ? "Consumable" : "NonConsumable", product.availableToPurchase,
                      product.transactionID, product.hasReceipt(), product.localizedPriceString,
                      product.isoCurrencyCode);
}

} // namespace ExpansionMap
