/*
 * Maps each preference to one row of an SQLite table, with a type tag beside the value. After
 * construction a non-null db_ means that the file is open, checked and has its three statements
 * prepared; otherwise openError_ holds the reason and calls are refused. Single writes and batches
 * share the same step helpers, which set lastError_ and leave the logging to their callers. The
 * prepared statements are reused from call to call, so each use has to leave them reset.
 */
#include "engine/prefs/SqlitePrefsBackend.h"

#include <sqlite3.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/DamagedSqlite.h"

namespace lumar::prefs
{
namespace
{
// Stored type tags; the column `value` holds INTEGER, REAL or TEXT accordingly.
enum : int
{
    // These numbers are stored in the file, so changing one would make existing rows read back as
    // another type.
    kInt = 0,
    kFloat = 1,
    kString = 2
};

// Makes a reused statement ready for its next caller on every way out of a scope. Without the
// reset, a SELECT that stopped on a row would keep its read transaction open, and a later bind on
// the statement would be refused.
class Reset
{
public:
    explicit Reset(sqlite3_stmt* s) : stmt_(s) {}
    ~Reset()
    {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3_stmt* stmt_;
};

void BindKey(sqlite3_stmt* stmt, int index, std::string_view key)
{
    // The length is passed along because a string_view need not end in a zero byte.
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the key need not outlive the call.
    sqlite3_bind_text64(stmt, index, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}
} // namespace

SqlitePrefsBackend::SqlitePrefsBackend(std::filesystem::path file) : file_(std::move(file))
{
    // The error code is not looked at: if the folder is not there, opening the file fails next and
    // that is logged.
    std::error_code ec;
    if (file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path(), ec);
    std::string damage;
    // A failure with `damage` empty has already gone through Fail, so there is nothing to move and
    // the store stays closed.
    if (Open(damage) || damage.empty())
        return;
    // The damaged file is kept beside the fresh store, which saves from now on.
    std::string error;
    const std::optional<std::filesystem::path> aside = MoveDamagedAside(file_, error);
    if (!aside)
    {
        Fail("use", damage + "; " + error);
        return;
    }
    Log::Error("preferences: {} is damaged ({}); moved it to {} and started a fresh store", file_.string(),
               damage, aside->string());
    // Old text left here would make an ordinary failure of the second Open look like damage and
    // send it through Fail twice.
    damage.clear();
    // Damage found a second time ends in Fail, not in another move, so the file is moved at most
    // once per construction.
    if (!Open(damage) && !damage.empty())
        Fail("open", damage);
}

bool SqlitePrefsBackend::Open(std::string& damage)
{
    // Damage found on the way is given back without logging; other failures are logged by Fail.
    const auto failed = [this, &damage](const char* what, int code, std::string reason = {})
    {
        // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_VTAB is 267,
        // and 267 & 0xff is 11, SQLITE_CORRUPT.
        const int primary = code & 0xff;
        if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        {
            // The message belongs to the connection, so it is copied before Close.
            damage = !reason.empty() ? std::move(reason) : std::string(sqlite3_errmsg(db_));
            Close();
        }
        else
            Fail(what, std::move(reason));
        return false;
    };
    // SQLite usually hands back a connection even when opening fails; it carries the error message
    // and still has to be closed, which both branches of `failed` do.
    if (const int rc =
            sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        rc != SQLITE_OK)
        return failed("open", rc);
    // Set before the check, so that the check and all later statements wait up to two seconds for
    // another connection's lock before they report busy.
    sqlite3_busy_timeout(db_, 2000);
    // Every page, record and index entry of a file we are about to write must read back.
    if (const SqliteCheck check = CheckSqlite(db_); check.result != SqliteCheck::Result::Sound)
        return failed("read", check.result == SqliteCheck::Result::Damaged ? SQLITE_CORRUPT : SQLITE_IOERR,
                      check.detail);
    // WAL mode is remembered by the file, but synchronous belongs to the connection and must be
    // set on each open. The value column has no declared type, so SQLite converts nothing on
    // storing: the string "12" stays text.
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
          "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"})
    {
        if (!Exec(sql))
            return failed("open", sqlite3_extended_errcode(db_));
    }
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&read_, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&write_, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                  "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"}};
    for (const auto& [statement, sql] : statements)
    {
        if (sqlite3_prepare_v2(db_, sql, -1, statement, nullptr) != SQLITE_OK)
            return failed("prepare statements of", sqlite3_extended_errcode(db_));
    }
    return true;
}

SqlitePrefsBackend::~SqlitePrefsBackend()
{
    Close();
}

// Finalizes the statements first, because sqlite3_close refuses to close a connection that still
// has some. Finalizing null does nothing and the pointers are cleared, so a second call, such as
// the destructor's after Fail, is harmless.
void SqlitePrefsBackend::Close()
{
    sqlite3_finalize(read_);
    sqlite3_finalize(write_);
    sqlite3_finalize(delete_);
    read_ = write_ = delete_ = nullptr;
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

void SqlitePrefsBackend::Fail(const char* what, std::string reason)
{
    // The text is taken while the connection is still there. db_ is null after a failed open only
    // when SQLite could not allocate the connection, hence the last alternative.
    openError_ = !reason.empty() ? std::move(reason) : db_ ? sqlite3_errmsg(db_) : "out of memory";
    lastError_ = "store not open: " + openError_;
    Log::Error("preferences: cannot {} {}: {}; nothing will be saved in this file", what, file_.string(),
               openError_);
    Close();
}

// Always returns false, so that callers can refuse and return in one statement.
bool SqlitePrefsBackend::NotOpen(const char* what, std::string_view key)
{
    lastError_ = "store not open: " + openError_;
    Log::Error("preferences: cannot {} {}: the store is not open ({})", what, key, openError_);
    return false;
}

bool SqlitePrefsBackend::Exec(const char* sql)
{
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    lastError_ = sqlite3_errmsg(db_);
    return false;
}

PrefRead SqlitePrefsBackend::Lookup(std::string_view key)
{
    if (!db_)
    {
        lastError_ = "store not open: " + openError_;
        return {ReadStatus::Failed, std::nullopt};
    }
    // Declared before the step so that each return below resets the statement. A string result has
    // been copied out of SQLite's buffer by then.
    Reset reset(read_);
    BindKey(read_, 1, key);
    const int rc = sqlite3_step(read_);
    // No row means that the key is missing; a default PrefRead says so and is not an error.
    if (rc == SQLITE_DONE)
        return {};
    if (rc != SQLITE_ROW)
    {
        lastError_ = sqlite3_errmsg(db_);
        Log::Error("preferences: cannot read {}: {}", key, lastError_);
        return {ReadStatus::Failed, std::nullopt};
    }
    switch (const int type = sqlite3_column_int(read_, 0))
    {
    case kInt:
        return {ReadStatus::Found, PrefValue(static_cast<int>(sqlite3_column_int64(read_, 1)))};
    case kFloat:
        return {ReadStatus::Found, PrefValue(static_cast<float>(sqlite3_column_double(read_, 1)))};
    case kString:
    {
        // The text is fetched before its size, since fetching may convert the value and change its
        // byte count. Building the string from the size keeps zero bytes inside it.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read_, 1));
        const int size = sqlite3_column_bytes(read_, 1);
        return {ReadStatus::Found, PrefValue(std::string(text ? text : "", static_cast<std::size_t>(size)))};
    }
    default:
        lastError_ = "unknown stored type " + std::to_string(type);
        Log::Error("preferences: cannot read {}: {}", key, lastError_);
        return {ReadStatus::Failed, std::nullopt};
    }
}

bool SqlitePrefsBackend::StepWrite(std::string_view key, const PrefValue& value)
{
    Reset reset(write_);
    BindKey(write_, 1, key);
    if (const int* i = std::get_if<int>(&value))
    {
        sqlite3_bind_int(write_, 2, kInt);
        sqlite3_bind_int64(write_, 3, *i);
    }
    else if (const float* f = std::get_if<float>(&value))
    {
        sqlite3_bind_int(write_, 2, kFloat);
        // Each finite float fits a double exactly, so the cast back in Lookup restores the same
        // value.
        sqlite3_bind_double(write_, 3, static_cast<double>(*f));
    }
    else
    {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(write_, 2, kString);
        sqlite3_bind_text64(write_, 3, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    if (sqlite3_step(write_) != SQLITE_DONE)
    {
        lastError_ = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

bool SqlitePrefsBackend::StepDelete(std::string_view key)
{
    Reset reset(delete_);
    BindKey(delete_, 1, key);
    // A DELETE that matches no row also ends in SQLITE_DONE, so deleting a missing key succeeds.
    if (sqlite3_step(delete_) != SQLITE_DONE)
    {
        lastError_ = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

bool SqlitePrefsBackend::Write(std::string_view key, const PrefValue& value)
{
    if (!db_)
        return NotOpen("write", key);
    if (!StepWrite(key, value))
    {
        Log::Error("preferences: cannot write {} in {}: {}", key, file_.string(), lastError_);
        return false;
    }
    return true;
}

bool SqlitePrefsBackend::Delete(std::string_view key)
{
    if (!db_)
        return NotOpen("delete", key);
    if (!StepDelete(key))
    {
        Log::Error("preferences: cannot delete {} in {}: {}", key, file_.string(), lastError_);
        return false;
    }
    return true;
}

bool SqlitePrefsBackend::DeleteAll()
{
    if (!db_)
        return NotOpen("delete", "every key");
    if (!Exec("DELETE FROM prefs"))
    {
        Log::Error("preferences: cannot delete all in {}: {}", file_.string(), lastError_);
        return false;
    }
    return true;
}

bool SqlitePrefsBackend::WriteMany(std::span<const PrefChange> changes)
{
    // An empty batch succeeds even when the store is not open.
    if (changes.empty())
        return true;
    if (!db_)
        return NotOpen("write",
                       changes.front().key + (changes.size() > 1 ? " and the rest of its batch" : ""));
    // IMMEDIATE takes the write lock at the start, so waiting for another writer, or giving up on
    // it, happens before the first change and not in the middle of the batch.
    if (!Exec("BEGIN IMMEDIATE"))
    {
        Log::Error("preferences: cannot start a batch in {}: {}", file_.string(), lastError_);
        return false;
    }
    for (const PrefChange& change : changes)
    {
        const bool ok = change.value ? StepWrite(change.key, *change.value) : StepDelete(change.key);
        if (!ok)
        {
            // Saved because a ROLLBACK that fails would overwrite lastError_ with its own message.
            const std::string reason = lastError_;
            Exec("ROLLBACK");
            lastError_ = reason;
            Log::Error("preferences: cannot write {} in {}: {}; the batch was not applied", change.key,
                       file_.string(), reason);
            return false;
        }
    }
    if (!Exec("COMMIT"))
    {
        const std::string reason = lastError_;
        // A COMMIT refused as busy leaves the transaction open, and the next BEGIN would then
        // fail; rolling back ends it.
        Exec("ROLLBACK");
        lastError_ = reason;
        Log::Error("preferences: cannot commit a batch in {}: {}", file_.string(), reason);
        return false;
    }
    return true;
}

bool SqlitePrefsBackend::Copy(std::string_view from, std::string_view to)
{
    if (!db_)
        return NotOpen("copy", from);
    // Copies inside SQLite with a single statement, so the type tag and value stay together and no
    // other write can fall between reading and storing.
    sqlite3_stmt* copy = nullptr;
    if (sqlite3_prepare_v2(
            db_,
            "INSERT INTO prefs (key, type, value) SELECT ?2, type, value FROM prefs WHERE key = ?1 "
            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
            -1, &copy, nullptr) != SQLITE_OK)
    {
        lastError_ = sqlite3_errmsg(db_);
        Log::Error("preferences: cannot copy {} in {}: {}", from, file_.string(), lastError_);
        return false;
    }
    BindKey(copy, 1, from);
    BindKey(copy, 2, to);
    const int rc = sqlite3_step(copy);
    sqlite3_finalize(copy);
    if (rc != SQLITE_DONE)
    {
        lastError_ = sqlite3_errmsg(db_);
        Log::Error("preferences: cannot copy {} to {} in {}: {}", from, to, file_.string(), lastError_);
        return false;
    }
    // Zero rows means that the SELECT found no source. Overwriting an existing target counts as
    // one row, so it is not mistaken for that.
    if (sqlite3_changes(db_) == 0)
    {
        lastError_ = "no value under " + std::string(from);
        return false;
    }
    return true;
}

bool SqlitePrefsBackend::Flush()
{
    if (!db_)
        return false;
    // A passive checkpoint moves what it can into the main file without waiting for other
    // connections. It can return SQLITE_OK with part of the log left over, which is still durable
    // in the log itself.
    return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
}
} // namespace lumar::prefs
