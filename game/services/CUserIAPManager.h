#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/frame/GameMessageArgs.h"
#include "game/protocol/Messages.h"
#include "game/services/SandboxStore.h"

namespace ExpansionMap
{
class CPackageRewardManager;
class CUser;
class RefShop;
class RefShopPackageReward;

// Turns store purchases into rewards once the game server has verified their receipts: one
// verification request at a time over a first-in, first-out queue; the answer is matched to its
// purchase by transaction id; a verified purchase sets the pearls and purchased items, grants the
// row's reward, is confirmed in the store when consumable, reported (purchases only) and saved.
// A receipt the server already used is confirmed and the account takes the server's values.
// Purchases the store still held at start are verified once the game has loaded.
class CUserIAPManager final : public lumar::Component
{
public:
    enum class VERIFY_REASON
    {
        NONE = 0,
        PURCHASE = 1,
        RESTORE = 2,
    };

    struct QueuedProduct
    {
        StoreProduct product;
        VERIFY_REASON reason = VERIFY_REASON::PURCHASE;
        bool askedByPlayer = false; // bought in this run, so failures are shown
    };

    CUser* user = nullptr;
    std::deque<QueuedProduct> purchasedProductQueue;
    CPackageRewardManager* packageRewardManager = nullptr;
    VERIFY_REASON currentVerifyReason = VERIFY_REASON::NONE;

    void Initialize(CUser& owner);
    void RegisterHandlers();

    void OnPostCreateUser();
    void OnPurchasedInapp(const GameMessageArgs& args);
    void OnRestore();
    void OnKeepRestore();
    void OnClearWaitingList();
    // The store's purchases kept from earlier runs, verified as the purchases they are.
    void VerifyPendingAtStart();

    void VerifyNextProduct();
    void RunRestoreProcess();
    void CancelCurrentVerification();
    void OnVerifyIAPAck(const Protocol::VerifyIAPAck& ack);
    void VerifySucceeded(const Protocol::VerifyIAPAck& ack);
    void OnVerifyInappFailed(int errorCode, const Protocol::VerifyIAPAck& ack);

    static uint8_t GetInappPlatformType(const std::string& storeName);
    static std::vector<const RefShopPackageReward*>
    FilterByVerifyReason(const std::vector<const RefShopPackageReward*>& rewards, VERIFY_REASON reason);
    // The rewards without the characters the player already owns.
    std::vector<const RefShopPackageReward*>
    WithoutOwnedCharacters(const std::vector<const RefShopPackageReward*>& rewards) const;
    bool IsAlreadyHaveCharacter(const std::vector<const RefShopPackageReward*>& rewards) const;

    void ShowItemGetPopup(const RefShop& row);
    static void ShowNotification(const RefShop& row);
    void SavePlaydataToServer(const RefShop& row, bool askedByPlayer = true);
    void AlreadyConsumedReceipt(const StoreProduct& product);

    // Whether a verification request is waiting for its answer, and whose.
    bool IsVerifying() const { return !inFlightTransaction_.empty(); }
    bool IsWaitingForKeepRestore() const { return waitingForKeepRestore_; }

private:
    static void ShowDebugLog(const StoreProduct& product);
    // Grants what the row gives locally; true when a restore may go on at once.
    bool Grant(const RefShop& row, VERIFY_REASON reason);
    void ResyncAccount(const Protocol::VerifyIAPAck& ack);
    void ShowFailure(int errorCode);
    void GoOn(bool goOn);

    std::string inFlightTransaction_;
    bool waitingForKeepRestore_ = false;
};

} // namespace ExpansionMap
