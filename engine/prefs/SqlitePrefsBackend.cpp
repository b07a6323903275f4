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
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
        !Exec(
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"))
    {
        Fail("prepare");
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

void SqlitePrefsBackend::Fail(const char* what)
{
    Log::Error("preferences: cannot {} {}: {}", what, file_.string(),
               db_ ? sqlite3_errmsg(db_) : "out of memory");
    sqlite3_finalize(read_);
    sqlite3_finalize(write_);
    sqlite3_finalize(delete_);
    read_ = write_ = delete_ = nullptr;
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePrefsBackend::Exec(const char* sql)
{
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<PrefValue> SqlitePrefsBackend::Read(std::string_view key)
{
    if (!db_)
        return std::nullopt;
    Reset reset(read_);
    sqlite3_bind_text(read_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(read_);
    if (rc == SQLITE_DONE)
        return std::nullopt;
    if (rc != SQLITE_ROW)
    {
        Log::Error("preferences: cannot read {}: {}", key, sqlite3_errmsg(db_));
        return std::nullopt;
    }
    switch (sqlite3_column_int(read_, 0))
    {
    case kInt:
        return PrefValue(static_cast<int>(sqlite3_column_int64(read_, 1)));
    case kFloat:
        return PrefValue(static_cast<float>(sqlite3_column_double(read_, 1)));
    case kString:
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read_, 1));
        const int size = sqlite3_column_bytes(read_, 1);
        return PrefValue(std::string(text ? text : "", static_cast<std::size_t>(size)));
    }
    default:
        return std::nullopt;
    }
}

bool SqlitePrefsBackend::Write(std::string_view key, const PrefValue& value)
{
    if (!db_)
        return false;
    Reset reset(write_);
    sqlite3_bind_text(write_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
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
        Log::Error("preferences: cannot write {}: {}", key, sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool SqlitePrefsBackend::Delete(std::string_view key)
{
    if (!db_)
        return false;
    Reset reset(delete_);
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(delete_) != SQLITE_DONE)
    {
        Log::Error("preferences: cannot delete {}: {}", key, sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool SqlitePrefsBackend::DeleteAll()
{
    if (!db_)
        return false;
    if (!Exec("DELETE FROM prefs"))
    {
        Log::Error("preferences: cannot delete all: {}", sqlite3_errmsg(db_));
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
