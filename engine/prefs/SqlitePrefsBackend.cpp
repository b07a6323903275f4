#include "engine/prefs/SqlitePrefsBackend.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace lumar::prefs
{
namespace
{
// Stored type tags; the column `value` holds INTEGER, REAL or TEXT accordingly.
enum : int
{
    kInt = 0,
    kFloat = 1,
    kString = 2
};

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
    sqlite3_bind_text64(stmt, index, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}
} // namespace

SqlitePrefsBackend::SqlitePrefsBackend(std::filesystem::path file) : file_(std::move(file))
{
    std::error_code ec;
    if (file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path(), ec);
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
    {
        Fail("open");
        return;
    }
    sqlite3_busy_timeout(db_, 2000);
    // Every page of a file we are about to write must read back: a damaged store is left as it is.
    if (std::string damage = QuickCheck(); !damage.empty())
    {
        Fail("read", damage);
        return;
    }
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
        !Exec(
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"))
    {
        Fail("open");
        return;
    }
    const bool prepared =
        sqlite3_prepare_v2(db_, "SELECT type, value FROM prefs WHERE key = ?1", -1, &read_, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &write_, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) == SQLITE_OK;
    if (!prepared)
        Fail("prepare statements of");
}

SqlitePrefsBackend::~SqlitePrefsBackend()
{
    sqlite3_finalize(read_);
    sqlite3_finalize(write_);
    sqlite3_finalize(delete_);
    if (db_)
        sqlite3_close(db_);
}

std::string SqlitePrefsBackend::QuickCheck()
{
    sqlite3_stmt* check = nullptr;
    std::string damage;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        damage = sqlite3_errmsg(db_);
    else
    {
        const int rc = sqlite3_step(check);
        if (rc != SQLITE_ROW)
            damage = sqlite3_errmsg(db_);
        else if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
                 text == nullptr || std::string_view(text) != "ok")
            damage = std::string("damaged: ") + (text ? text : "no check result");
    }
    sqlite3_finalize(check);
    return damage;
}

void SqlitePrefsBackend::Fail(const char* what, std::string reason)
{
    openError_ = !reason.empty() ? std::move(reason) : db_ ? sqlite3_errmsg(db_) : "out of memory";
    lastError_ = "store not open: " + openError_;
    Log::Error("preferences: cannot {} {}: {}; nothing will be saved in this file", what, file_.string(),
               openError_);
    sqlite3_finalize(read_);
    sqlite3_finalize(write_);
    sqlite3_finalize(delete_);
    read_ = write_ = delete_ = nullptr;
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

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
    Reset reset(read_);
    BindKey(read_, 1, key);
    const int rc = sqlite3_step(read_);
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
    if (changes.empty())
        return true;
    if (!db_)
        return NotOpen("write",
                       changes.front().key + (changes.size() > 1 ? " and the rest of its batch" : ""));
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
    return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
}
} // namespace lumar::prefs
