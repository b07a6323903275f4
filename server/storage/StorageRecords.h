#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain records that ServerStorage reads and writes. Times are milliseconds since
// 1970-01-01 00:00 UTC; the message layer turns them into the protocol's date-times.
namespace lumar::server
{
// Outcome of a storage call. The values are the protocol's error codes, so a handler can
// answer with the number as it stands.
enum class StorageStatus : int
{
    Ok = 0,
    DBError = 9001,
    TokenExpired = 9002, // unknown or expired login token
    NotEnoughCash = 9004,
    AlreadyUsedReceipt = 9006,
    InvalidReceipt = 9007,
    InvalidParam = 9008,
    NotFoundAccount = 9012,
    AlreadyExists = 9013, // the mail's reward was already taken
    NotExists = 9014,
    NotExistsAccount = 9015 // the device's kept ids name no account
};

template <class T> struct Stored
{
    StorageStatus status = StorageStatus::Ok;
    T value{};

    bool ok() const { return status == StorageStatus::Ok; }
};

struct SocialAccountRecord
{
    std::int32_t user_idx = 0;
    int platform_type = 0;
    std::string id;
    std::string nickname;
    std::int64_t reg_date = 0;
};

struct PurchasedItemRecord
{
    int reward_type = 0;
    std::int32_t reward_idx = 0;
    std::int32_t accum_purchased_count = 0;
    std::int64_t reg_date = 0;
};

struct AccountRecord
{
    std::int32_t idx = 0;
    std::string id;
    std::string platform;
    int state = 0;
    std::int64_t cash = 0;
    std::int64_t reg_date = 0;
    std::vector<SocialAccountRecord> socialAccounts;
    std::string cs_code;
    int player_role = 0;
    std::vector<PurchasedItemRecord> purchasedItems;
    std::string runtimeClientOption;
};

struct PlayDataRecord
{
    std::int32_t tank_id = 0;
    std::string playdata;       // the client's text, kept byte for byte
    std::int64_t timestamp = 0; // when the server stored it
};

struct LoginRequest
{
    std::int32_t user_idx = 0;       // 0 on a device that keeps no account
    std::optional<std::string> dbid; // the account id kept on the device
    int platform_type = 0;
    std::string platform_id; // the device's guest id or game-service id
    std::string nickname;
    // The id this platform id was kept under before ids became digests; empty when there is none.
    // The account found by it moves to `platform_id`.
    std::string legacy_platform_id;
};

struct LoginResult
{
    AccountRecord user;
    std::string token; // give to the client; only its hash is stored
    std::vector<PlayDataRecord> playdata;
    bool created = false; // a new account was made for this device
};

struct LinkResult
{
    int situation = 0; // 1: the social id belongs to another account
    AccountRecord user;
    std::optional<AccountRecord> other_user;
    std::vector<PlayDataRecord> userData;
    std::vector<PlayDataRecord> otherUserData;
    std::string secret; // with situation 1: lets this account switch to the other once
};

struct ChangeAccountResult
{
    AccountRecord user;
    std::string token;
    std::vector<PlayDataRecord> serverDataList;
};

struct CashChange
{
    std::int64_t balance = 0; // after the change
    bool repeated = false;    // the request id was seen before; nothing was charged now
};

// How often one account may be granted an income: at most once per `intervalMs` for one key.
struct IncomeClaim
{
    static constexpr std::int64_t kOnce = -1;

    std::string key;                 // what earns it ("achievement:12", "attendance")
    std::int64_t intervalMs = kOnce; // least time between two grants; kOnce: one grant ever
    bool testerExempt = false;       // tester accounts (roles 1 and 99) are not held to the interval
};

// A pearl change as a client asked for it.
struct CashRequest
{
    // The client's id for the request ("qx_request_id"); empty: none. Kept apart from the server's
    // own ids, so no client id can stand for a mail or a receipt.
    std::string_view requestId;
    // What the request asks beyond the amount and reason (its fields in a fixed form): the id is
    // bound to the amount, the reason and this.
    std::string_view content;
    // Income limited per account; null: none.
    const IncomeClaim* claim = nullptr;
};

struct LedgerEntry
{
    std::int64_t idx = 0;
    std::int32_t user_idx = 0;
    std::int64_t delta = 0;
    std::int64_t balance = 0;
    std::string reason;
    std::optional<std::string> request_id; // "c:" and the client's id, or the server's own ("mail:3")
    std::int64_t at = 0;
};

struct MailRecord
{
    std::int64_t idx = 0;
    std::int32_t user_idx = 0;
    std::string text_ko, text_en, text_jp, text_zh_hans, text_zh_hant;
    int reason = 0;
    int reward_type = 0;
    std::int32_t reward_idx = 0;
    std::int32_t quantity = 0;
    std::string quantity_string;
    int state = 0; // 0 open, 1 reward taken
    std::int64_t reg_date = 0;
    int mailbox_type = 0;
    std::int64_t begin_date = 0; // 0: from the start
    std::int64_t end_date = 0;   // 0: no end
};

struct MailReward
{
    MailRecord mail;
    std::int64_t cash = 0; // the balance after the reward
};

struct ReceiptRecord
{
    int platform_type = 0;
    std::string transaction_id; // one grant per (platform_type, transaction_id)
    std::string order_id;
    std::string product_id;
    std::string receipt;
    int reward_type = 0;
    std::int32_t reward_idx = 0;
    std::int64_t cash = 0; // pearls the purchase grants
};

struct ReceiptGrant
{
    std::int64_t currentCash = 0;
    std::vector<PurchasedItemRecord> purchasedItems;
};

struct ClientLogRecord
{
    std::int64_t idx = 0;
    std::optional<std::int32_t> user_idx;
    int platform_type = 0;
    std::string version_name;
    std::int32_t version_code = 0;
    std::string device_name;
    std::string os_name;
    int log_level = 0; // DEBUG 0 .. FATAL 4
    std::string message;
    std::int64_t at = 0;
};

// One form the game sent to the log service's paths: its name ("cs_zent_login_log.php") and its
// fields as a JSON object of texts, in the order sent.
struct ServiceLogRecord
{
    std::int64_t idx = 0;
    std::int32_t user_idx = 0;
    std::string form;
    std::string fields;
    std::int64_t at = 0;
};

struct MasterPermission
{
    int player_role = 0;
    std::int64_t cash = 0;
};
} // namespace lumar::server
