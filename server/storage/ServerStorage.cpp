/*
 * Stores cash, its ledger and play data through one SqlConnection, with the same statements for
 * both engines. Open connects, brings the schema up to date and only then hands out the storage.
 * ChangeCash, ListLedger, SavePlayData and LoadPlayData pass their work to Guarded, while
 * ApplyCash, Claim and ReadPlayData are steps that use the connection directly and leave the
 * commit to their caller. A cash change moves the balance, the optional income claim and the
 * ledger row in one transaction, so a failed result must not be committed.
 */
#include "server/storage/ServerStorage.h"

#include <limits>
#include <map>
#include <optional>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "server/storage/Schema.h"
#include "server/storage/ServerStorage_local.h"

namespace lumar::server
{
namespace detail
{
// Each byte gives two digits, high half first, so 16 bytes give 32 characters and the byte 0xaf
// gives "af".
std::string RandomHex(int bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string raw(static_cast<std::size_t>(bytes), '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), bytes) != 1)
        throw StorageError(StorageError::Kind::Failure, "storage: the random generator failed");
    std::string out;
    out.reserve(raw.size() * 2);
    for (unsigned char c : raw)
    {
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 15]);
    }
    return out;
}

// Draws one byte at a time and keeps those below a multiple of the alphabet's size. With 62
// letters the limit is 256 - 8 = 248, so each letter has exactly four byte values and 248 to 255
// are drawn again. The alphabet must hold 1 to 256 characters: none would divide by zero, and more
// would make the limit 0 and loop forever.
std::string RandomText(std::string_view alphabet, int length)
{
    std::string out;
    while (static_cast<int>(out.size()) < length)
    {
        unsigned char c = 0;
        if (RAND_bytes(&c, 1) != 1)
            throw StorageError(StorageError::Kind::Failure, "storage: the random generator failed");
        // Skip the top values that would favour the first letters.
        const unsigned limit = 256 - 256 % alphabet.size();
        if (c < limit)
            out.push_back(alphabet[c % alphabet.size()]);
    }
    return out;
}

// The result has 64 lowercase hex digits for any input, the empty text included.
std::string Sha256Hex(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw StorageError(StorageError::Kind::Failure, "storage: hashing failed");
    std::string out;
    for (unsigned int i = 0; i < size; ++i)
    {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 15]);
    }
    return out;
}
} // namespace detail

using detail::Done;
using detail::Fail;
using detail::Transaction;

namespace
{
// Far above any balance the game reaches; keeps the sum inside 64 bits on both engines.
constexpr std::int64_t kMaxCashChange = 1'000'000'000'000'000LL;
// Serialises schema changes of servers that open one PostgreSQL database at once.
constexpr std::int64_t kMigrationLockKey = 0x4c756d6172;
} // namespace

// Does not let a std::exception out: a failed connect or migration is logged, copied to error if
// given, and reported as nullptr.
std::unique_ptr<ServerStorage> ServerStorage::Open(StorageEngine engine, const std::string& target,
                                                   std::string* error, StorageOptions storageOptions)
{
    try
    {
        auto connection = engine == StorageEngine::Sqlite
                              ? OpenSqlite(target, storageOptions.sqliteCheckpointPages)
                              : OpenPostgres(target);
        auto storage = std::make_unique<ServerStorage>(std::move(connection), storageOptions);
        storage->Migrate();
        return storage;
    }
    catch (const std::exception& e)
    {
        Log::Error("storage: open failed: {}", e.what());
        if (error)
            *error = e.what();
        return nullptr;
    }
}

// Only stores the connection. The tables are not there until Migrate has run, which Open takes
// care of.
ServerStorage::ServerStorage(std::unique_ptr<SqlConnection> connection, StorageOptions storageOptions)
    : db(std::move(connection)), options(storageOptions)
{
}

ServerStorage::~ServerStorage() = default;

int ServerStorage::SchemaVersion()
{
    // The count is the same for both engines, so either one would do here.
    return static_cast<int>(SchemaMigrations(StorageEngine::Sqlite).size());
}

// Runs all pending scripts and the new version number in one transaction, so a failure leaves no
// version that disagrees with the tables. A database at version 1 gets migrations[1] and
// migrations[2] and is then marked 3; a new one starts at 0 and gets all three.
void ServerStorage::Migrate()
{
    std::lock_guard lock(mutex);
    const auto migrations = SchemaMigrations(db->engine());
    Transaction tx(*db);
    // Taken before the version is read: a second server waits here until the first commits, then
    // sees the new version and runs nothing twice. PostgreSQL releases this lock when the
    // transaction ends.
    if (db->engine() == StorageEngine::Postgres)
        db->Run("SELECT pg_advisory_xact_lock($1)", {kMigrationLockKey});
    db->RunScript("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    auto rows = db->Run("SELECT version FROM schema_version").rows;
    std::int64_t version = 0;
    if (rows.empty())
        db->Run("INSERT INTO schema_version (version) VALUES (0)");
    else
        version = rows.front().Int(0);
    // An older server must not write to tables whose newer rules it does not know.
    if (version > static_cast<std::int64_t>(migrations.size()))
        throw StorageError(StorageError::Kind::Failure,
                           "storage: the database has schema version " + std::to_string(version) +
                               ", newer than this server's " + std::to_string(migrations.size()));
    for (auto v = static_cast<std::size_t>(version); v < migrations.size(); ++v)
        db->RunScript(migrations[v]);
    db->Run("UPDATE schema_version SET version = $1", {static_cast<std::int64_t>(migrations.size())});
    tx.Commit();
}

// Needs an open transaction, which the caller commits only on an ok result. A known key is
// answered from the ledger without changing anything; otherwise the balance, the claim and the
// ledger row are written in that order.
Stored<CashChange> ServerStorage::ApplyCash(std::int32_t user_idx, std::int64_t delta,
                                            std::string_view reason, std::optional<std::string> key,
                                            std::int64_t now, std::optional<std::string> digest,
                                            const IncomeClaim* claim)
{
    if (key)
    {
        auto seen = db->Run(
            "SELECT delta, reason, request_digest FROM cash_ledger WHERE user_idx = $1 AND request_id = $2",
            {user_idx, *key});
        if (!seen.rows.empty())
        {
            // A key reused for a different request is refused instead of being answered as a
            // repeat. A row with a digest never matches a call without one.
            const SqlRow& first = seen.rows.front();
            // Rows kept before digests were stored are bound to their amount and reason.
            const bool same = first.IsNull(2) ? first.Int(0) == delta && first.Text(1) == reason
                                              : digest && first.Text(2) == *digest;
            if (!same)
                return Fail<CashChange>(StorageStatus::InvalidParam);
            // A repeat gets the balance of now, not the one after its first run. If 100 went to 70
            // by the request and later to 120, the repeat reports 120.
            auto balance = db->Run("SELECT cash FROM accounts WHERE idx = $1", {user_idx});
            return Done(CashChange{balance.rows.at(0).Int(0), true});
        }
    }
    // Test and change are one statement, so two payments at once cannot both spend the same cash.
    // With 100 in the account, -30 returns 70, while -150 matches no row and changes nothing.
    auto updated =
        db->Run("UPDATE accounts SET cash = cash + $1 WHERE idx = $2 AND cash + $1 >= 0 RETURNING cash",
                {delta, user_idx});
    if (updated.rows.empty())
    {
        // No updated row can mean two things; this read tells a missing account from too little
        // cash.
        auto exists = db->Run("SELECT 1 FROM accounts WHERE idx = $1", {user_idx});
        return Fail<CashChange>(exists.rows.empty() ? StorageStatus::NotFoundAccount
                                                    : StorageStatus::NotEnoughCash);
    }
    // The balance has already moved inside the transaction, so this failure counts on the caller
    // not committing.
    if (claim && !Claim(user_idx, *claim, now))
        return Fail<CashChange>(StorageStatus::AlreadyExists);
    const std::int64_t balance = updated.rows.front().Int(0);
    // Only a request_id already used by this account conflicts. Without a key it is NULL, and
    // NULLs do not collide under UNIQUE, so such changes are always recorded.
    auto inserted =
        db->Run("INSERT INTO cash_ledger (user_idx, delta, balance, reason, request_id, at, request_digest) "
                "VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT DO NOTHING",
                {user_idx, delta, balance, reason, key ? SqlParam(*key) : SqlParam(nullptr), now,
                 digest ? SqlParam(*digest) : SqlParam(nullptr)});
    // Thrown rather than returned, because the balance was changed a second time in this
    // transaction. When the work is run again, the lookup by key finds the other row and answers
    // as a repeat.
    if (inserted.affected == 0) // the same request committed on another connection meanwhile
        throw StorageError(StorageError::Kind::Retry, "storage: a repeated payment raced its first run");
    return Done(CashChange{balance, false});
}

// Grants a claim at most once per interval. With now 100000 and intervalMs 60000, due is 40000: a
// last grant at 40000 passes and one at 40001 does not. A negative interval puts due at the lowest
// value, so a claim is granted once and not again.
bool ServerStorage::Claim(std::int32_t user_idx, const IncomeClaim& claim, std::int64_t now)
{
    // The claim's row is updated only when the last grant is at or before `due`.
    std::int64_t due =
        claim.intervalMs < 0 ? std::numeric_limits<std::int64_t>::min() : now - claim.intervalMs;
    if (claim.testerExempt)
    {
        // at(0) relies on the account being there, which the cash update in ApplyCash has shown
        // before.
        const auto role =
            db->Run("SELECT player_role FROM accounts WHERE idx = $1", {user_idx}).rows.at(0).Int(0);
        if (role == 1 || role == 99)
            due = std::numeric_limits<std::int64_t>::max();
    }
    // One statement tests and records the grant. A first claim has no row to conflict with and is
    // always inserted; a later one counts as affected only if the WHERE lets it through.
    auto claimed = db->Run("INSERT INTO income_claims (user_idx, claim, claimed_at) VALUES ($1, $2, $3) "
                           "ON CONFLICT (user_idx, claim) DO UPDATE SET claimed_at = excluded.claimed_at "
                           "WHERE income_claims.claimed_at <= $4",
                           {user_idx, claim.key, now, due});
    return claimed.affected > 0;
}

Stored<CashChange> ServerStorage::ChangeCash(std::int32_t user_idx, std::int64_t delta,
                                             std::string_view reason, const CashRequest& request,
                                             std::int64_t now)
{
    // A zero change, one beyond the limit either way, or one without a reason is refused before
    // the database is touched.
    if (delta == 0 || delta > kMaxCashChange || delta < -kMaxCashChange || reason.empty())
        return Fail<CashChange>(StorageStatus::InvalidParam);
    std::optional<std::string> key;
    std::optional<std::string> digest;
    if (!request.requestId.empty())
    {
        // The prefix keeps a client's id from matching a server key such as one starting with
        // "mail:". The digest ties the id to amount, reason and content, so the same id with
        // another amount is refused. Without an id both stay unset and a repeated call is booked
        // again.
        key = "c:" + std::string(request.requestId);
        digest = detail::Sha256Hex(std::to_string(delta) + '\n' + std::string(reason) + '\n' +
                                   std::string(request.content));
    }
    return Guarded<CashChange>("cash change",
                               [&]
                               {
                                   Transaction tx(*db);
                                   auto result =
                                       ApplyCash(user_idx, delta, reason, key, now, digest, request.claim);
                                   // Any refusal leaves without a commit, even where ApplyCash has
                                   // already moved the balance.
                                   if (result.ok())
                                       tx.Commit();
                                   return result;
                               });
}

// Has no content to bind, so the digest covers amount and reason alone, and no income limit
// applies.
Stored<CashChange> ServerStorage::ChangeCash(std::int32_t user_idx, std::int64_t delta,
                                             std::string_view reason, std::string_view requestId,
                                             std::int64_t now)
{
    return ChangeCash(user_idx, delta, reason, CashRequest{requestId, {}, nullptr}, now);
}

Stored<std::vector<LedgerEntry>> ServerStorage::ListLedger(std::int32_t user_idx)
{
    return Guarded<std::vector<LedgerEntry>>(
        "ledger list",
        [&]
        {
            auto rows =
                db->Run("SELECT idx, user_idx, delta, balance, reason, request_id, at FROM cash_ledger "
                        "WHERE user_idx = $1 ORDER BY idx",
                        {user_idx});
            std::vector<LedgerEntry> list;
            for (const auto& r : rows.rows)
            {
                LedgerEntry e;
                e.idx = r.Int(0);
                e.user_idx = static_cast<std::int32_t>(r.Int(1));
                e.delta = r.Int(2);
                e.balance = r.Int(3);
                e.reason = r.Text(4);
                // Changes made without a request id have NULL here, and the entry's request_id is
                // left as it was.
                if (!r.IsNull(5))
                    e.request_id = r.Text(5);
                e.at = r.Int(6);
                list.push_back(std::move(e));
            }
            return Done(std::move(list));
        });
}

// Saves all maps or none. A single map needs one statement, which checks the size cap itself; a
// longer list is summed first and written in a transaction. If a tank_id appears twice, the last
// one wins in both the sum and the table.
Stored<bool> ServerStorage::SavePlayData(std::int32_t user_idx, const std::vector<PlayDataRecord>& list,
                                         std::int64_t now, std::int64_t maxAccountBytes)
{
    return Guarded<bool>(
        "play data save",
        [&]
        {
            // With nothing to write no foreign key is tested, so the account is looked up to still
            // report an unknown one.
            if (list.empty())
                return db->Run("SELECT 1 FROM accounts WHERE idx = $1", {user_idx}).rows.empty()
                           ? Fail<bool>(StorageStatus::NotFoundAccount)
                           : Done(true);
            auto bytesOf = [](const PlayDataRecord& data)
            { return static_cast<std::int64_t>(data.playdata.size()); };
            std::optional<Transaction> tx;
            if (list.size() > 1)
            {
                // The account's total after the save: the new maps and the kept ones not in the list.
                tx.emplace(*db);
                // Starts from the stored sizes and overwrites those in the list. Stored maps 1
                // with 100 bytes and 2 with 50, saved with 2 at 80 and 3 at 10, give 100 + 80 + 10
                // = 190.
                std::map<std::int32_t, std::int64_t> bytes;
                for (const auto& r :
                     db->Run("SELECT tank_id, bytes FROM playdata WHERE user_idx = $1", {user_idx}).rows)
                    bytes[static_cast<std::int32_t>(r.Int(0))] = r.Int(1);
                for (const auto& data : list)
                    bytes[data.tank_id] = bytesOf(data);
                std::int64_t total = 0;
                for (const auto& [tank, size] : bytes)
                    total += size;
                if (total > maxAccountBytes)
                    return Fail<bool>(StorageStatus::InvalidParam);
            }
            try
            {
                // One statement per map; the account's foreign key stands in for a read of the account.
                // A single map is stored only when the account's total stays within the cap.
                for (const auto& data : list)
                {
                    // The sum leaves out the map being replaced, so its old size does not count.
                    // With a cap of 1000 and 700 bytes in other maps, 300 is stored and 301 is
                    // not. Inside a transaction the total was checked above, so the cap is lifted;
                    // otherwise a list that fits as a whole could fail halfway, before its smaller
                    // maps replace larger ones.
                    auto stored = db->Run(
                        "INSERT INTO playdata (user_idx, tank_id, playdata, timestamp, bytes) "
                        "SELECT $1, $2, $3, $4, $5 WHERE $5 + (SELECT COALESCE(SUM(bytes), 0) FROM playdata "
                        "WHERE user_idx = $1 AND tank_id <> $2) <= $6 "
                        "ON CONFLICT (user_idx, tank_id) DO UPDATE SET playdata = excluded.playdata, "
                        "timestamp = excluded.timestamp, bytes = excluded.bytes",
                        {user_idx, data.tank_id, data.playdata, now, bytesOf(data),
                         tx ? std::numeric_limits<std::int64_t>::max() : maxAccountBytes});
                    if (stored.affected == 0)
                        return Fail<bool>(StorageStatus::InvalidParam);
                }
            }
            catch (const StorageError& e)
            {
                // The account reference is the constraint expected to fail here, so it is reported
                // as an unknown account. Other kinds go on to Guarded.
                if (e.kind != StorageError::Kind::Constraint)
                    throw;
                return Fail<bool>(StorageStatus::NotFoundAccount);
            }
            if (tx)
                tx->Commit();
            return Done(true);
        });
}

// An account without saved maps gives an empty list, while an unknown account gives
// NotFoundAccount.
Stored<std::vector<PlayDataRecord>> ServerStorage::LoadPlayData(std::int32_t user_idx)
{
    return Guarded<std::vector<PlayDataRecord>>(
        "play data load",
        [&]
        {
            if (db->Run("SELECT 1 FROM accounts WHERE idx = $1", {user_idx}).rows.empty())
                return Fail<std::vector<PlayDataRecord>>(StorageStatus::NotFoundAccount);
            return Done(ReadPlayData(user_idx));
        });
}

// Does not check the account, so an unknown one looks the same as one without maps. Errors pass to
// the caller, which should run it inside Guarded as LoadPlayData does.
std::vector<PlayDataRecord> ServerStorage::ReadPlayData(std::int32_t user_idx)
{
    auto rows = db->Run(
        "SELECT tank_id, playdata, timestamp FROM playdata WHERE user_idx = $1 ORDER BY tank_id", {user_idx});
    std::vector<PlayDataRecord> list;
    for (const auto& r : rows.rows)
        list.push_back({static_cast<std::int32_t>(r.Int(0)), r.Text(1), r.Int(2)});
    return list;
}
} // namespace lumar::server
