#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/storage/SqlConnection.h"
#include "server/storage/StorageRecords.h"

namespace lumar::server
{
struct StorageOptions
{
    std::int64_t tokenLifetimeMs = 24LL * 60 * 60 * 1000;
    std::int64_t linkSecretLifetimeMs = 30LL * 60 * 1000;
    // SQLite: log pages (4 KiB) that start a checkpoint. 32,000 (125 MiB) keeps the writers' pauses
    // at checkpoints rare under a steady stream of large saves; the log is removed when the last
    // connection closes.
    int sqliteCheckpointPages = 32000;
};

// Everything the game server keeps, on one database connection. Holds no state between calls
// beyond the connection: several ServerStorage objects (in one process or many) may share one
// database, and every change is one transaction. Calls are serialised by an internal lock, so
// one object may be shared by threads. `now` is the server clock in ms since 1970 UTC.
// Database failures are logged and answered with DBError; nothing is half written.
class ServerStorage
{
public:
    // Opens the database and creates or migrates its schema. SQLite: `target` is a file path
    // (or ":memory:"); PostgreSQL: a libpq connection string or URI. Null on failure, with the
    // reason in `error` (never the connection string itself).
    static std::unique_ptr<ServerStorage> Open(StorageEngine engine, const std::string& target,
                                               std::string* error = nullptr, StorageOptions options = {});
    explicit ServerStorage(std::unique_ptr<SqlConnection> connection, StorageOptions options = {});
    ~ServerStorage();

    // The schema version this build writes; Open brings older databases up to it.
    static int SchemaVersion();

    // Accounts and tokens.
    // Logs in with the device's kept ids (both or neither), or as a guest by the platform id,
    // creating the account on its first login; with neither, a new account without an identity.
    // Issues a new token each time.
    Stored<LoginResult> Login(const LoginRequest& request, std::int64_t now);
    // The account a token belongs to; TokenExpired when unknown or past its lifetime.
    Stored<std::int32_t> CheckToken(std::string_view token, std::int64_t now);
    Stored<AccountRecord> GetAccount(std::int32_t user_idx);
    // Links a social id to the account; when another account holds it, answers situation 1
    // with a one-time secret for ChangeAccount. A social id kept under `legacy_platform_id` (from
    // before ids became digests) moves to `platform_id` first.
    Stored<LinkResult> LinkAccount(std::int32_t user_idx, int platform_type, const std::string& platform_id,
                                   const std::string& nickname, std::int64_t now,
                                   const std::string& legacy_platform_id = {});
    // Switches to the account a link secret names (once), with a new token for it. That account must
    // hold the social id `platform_id` (the one the caller proved); else InvalidParam, the secret kept.
    Stored<ChangeAccountResult> ChangeAccount(std::int32_t user_idx, std::string_view secret,
                                              std::string_view platform_id, std::int64_t now);

    // Play data per tank_id, stored as sent. InvalidParam, storing nothing, when the account's play
    // data would then take more than `maxAccountBytes` in all.
    Stored<bool> SavePlayData(std::int32_t user_idx, const std::vector<PlayDataRecord>& list,
                              std::int64_t now,
                              std::int64_t maxAccountBytes = std::numeric_limits<std::int64_t>::max());
    Stored<std::vector<PlayDataRecord>> LoadPlayData(std::int32_t user_idx);

    // The pearl ledger. Adds `delta` (negative to pay) in one transaction with its reason;
    // NotEnoughCash when the balance would fall below zero. A request id is the account's own and
    // is charged once: a repeat of the same request (amount, reason, content) answers the current
    // balance with `repeated` and changes nothing; the id with another request is InvalidParam.
    // An income claim refused by its interval is AlreadyExists. Nothing is kept of a refused change.
    Stored<CashChange> ChangeCash(std::int32_t user_idx, std::int64_t delta, std::string_view reason,
                                  const CashRequest& request, std::int64_t now);
    Stored<CashChange> ChangeCash(std::int32_t user_idx, std::int64_t delta, std::string_view reason,
                                  std::string_view requestId, std::int64_t now);
    // The account's ledger, oldest first.
    Stored<std::vector<LedgerEntry>> ListLedger(std::int32_t user_idx);

    // Mail. Lists the account's open mails whose window holds `now`, oldest first.
    Stored<std::vector<MailRecord>> ListMail(std::int32_t user_idx, std::int64_t now);
    // Takes a mail's reward once (pearl mails add their quantity to the balance); AlreadyExists
    // after that, NotExists for a mail that is not the account's or outside its window.
    Stored<MailReward> RewardMail(std::int32_t user_idx, std::int64_t mail_idx, std::int64_t now);
    // Sends a mail (admin); answers its idx. The record's `idx`, `state` and `reg_date` are not
    // used: the mail starts open, dated `now`.
    Stored<std::int64_t> SendMail(const MailRecord& mail, std::int64_t now);

    // Purchases. Grants a verified receipt once per (platform_type, transaction_id):
    // AlreadyUsedReceipt after that. Counts the purchased item and adds the receipt's pearls.
    Stored<ReceiptGrant> RedeemReceipt(std::int32_t user_idx, const ReceiptRecord& receipt, std::int64_t now);

    // Client logs; the level is 0 (debug) to 4 (fatal).
    Stored<std::int64_t> AddClientLog(const ClientLogRecord& log, std::int64_t now);
    // Logs at or above a level, newest first, at most `limit`.
    Stored<std::vector<ClientLogRecord>> ListClientLogs(int minLevel, int limit);

    // Log service forms of an account; its latest first, at most `limit`.
    Stored<std::int64_t> AddServiceLog(const ServiceLogRecord& log, std::int64_t now);
    Stored<std::vector<ServiceLogRecord>> ListServiceLogs(std::int32_t user_idx, int limit);

    // Tester permission. The admin grants a role (0 takes it away), which makes a player a tester at
    // once; the account applies the granted role through its tester tools.
    Stored<bool> SetMasterPermission(std::int32_t user_idx, int player_role);
    // Gives the account its granted role; NotExists when none was granted.
    Stored<MasterPermission> ApplyMasterPermission(std::int32_t user_idx);

private:
    template <class T> Stored<T> Guarded(const char* what, const std::function<Stored<T>()>& body);
    void Migrate();

    std::optional<AccountRecord> ReadAccount(std::int32_t user_idx);
    // Moves a social id kept under `legacy` to `platform_id`, unless `platform_id` is taken.
    void AdoptLegacySocialId(int platform_type, const std::string& legacy, const std::string& platform_id);
    std::int32_t CreateAccount(int platform_type, const std::string& platform_id, const std::string& nickname,
                               std::int64_t now);
    std::string IssueToken(std::int32_t user_idx, std::int64_t now);
    std::vector<PlayDataRecord> ReadPlayData(std::int32_t user_idx);
    std::vector<PurchasedItemRecord> ReadPurchasedItems(std::int32_t user_idx);
    // Inside an open transaction: applies a cash change and writes its ledger line. `key` is the
    // ledger's request id (unique per account), `digest` what it is bound to (null: the amount and
    // reason alone).
    Stored<CashChange> ApplyCash(std::int32_t user_idx, std::int64_t delta, std::string_view reason,
                                 std::optional<std::string> key, std::int64_t now,
                                 std::optional<std::string> digest = std::nullopt,
                                 const IncomeClaim* claim = nullptr);
    // Inside an open transaction: records an income claim; false when its interval has not passed.
    bool Claim(std::int32_t user_idx, const IncomeClaim& claim, std::int64_t now);

    std::mutex mutex;
    std::unique_ptr<SqlConnection> db;
    StorageOptions options;
};
} // namespace lumar::server
