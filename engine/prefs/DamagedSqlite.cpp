/*
 * Tells damaged SQLite databases from ones that merely cannot be read, and renames a damaged one
 * out of the way. CheckSqliteFile opens a file read-only and passes it to CheckSqlite, which runs
 * SQLite's integrity check; error codes from either step are sorted by FromError. MoveDamagedAside
 * works on file names alone and takes the write-ahead log along with the database.
 */
#include "engine/prefs/DamagedSqlite.h"

#include <sqlite3.h>

#include <ctime>

namespace lumar::prefs
{
namespace
{
bool IsDamage(int code)
{
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

SqliteCheck FromError(sqlite3* db, int code)
{
    return {IsDamage(code) ? SqliteCheck::Result::Damaged : SqliteCheck::Result::Unreadable,
            db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix)
{
    return std::filesystem::path(file.string() + suffix);
}
} // namespace

SqliteCheck CheckSqlite(sqlite3* db)
{
    sqlite3_stmt* check = nullptr;
    if (const int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(20)", -1, &check, nullptr);
        rc != SQLITE_OK)
    {
        SqliteCheck failed = FromError(db, rc);
        sqlite3_finalize(check);
        return failed;
    }
    SqliteCheck found;
    int rc = SQLITE_ROW;
    // A sound database gives the single row "ok"; otherwise there are up to 20 rows of problems,
    // of which the first becomes the detail.
    while ((rc = sqlite3_step(check)) == SQLITE_ROW)
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        const std::string_view line = text ? text : "no check result";
        if (line == "ok")
            continue;
        found.result = SqliteCheck::Result::Damaged;
        if (found.detail.empty())
            found.detail = "damaged: " + std::string(line);
    }
    // The check itself broke off, so its error replaces whatever the rows had reported.
    if (rc != SQLITE_DONE)
        found = FromError(db, sqlite3_extended_errcode(db));
    sqlite3_finalize(check);
    return found;
}

SqliteCheck CheckSqliteFile(const std::filesystem::path& file)
{
    std::error_code ec;
    // A file that does not exist is no error and gets a default SqliteCheck.
    if (!std::filesystem::exists(file, ec))
        return ec ? SqliteCheck{SqliteCheck::Result::Unreadable, ec.message()} : SqliteCheck{};
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    SqliteCheck found = rc == SQLITE_OK ? CheckSqlite(db) : FromError(db, rc);
    // SQLite usually hands back a handle even when opening fails, so it is closed on both paths,
    // after FromError has read its message. Closing null does nothing.
    sqlite3_close(db);
    return found;
}

std::optional<std::filesystem::path> MoveDamagedAside(const std::filesystem::path& file, std::string& error)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.string() + ".damaged-" + stamp;
    std::filesystem::path aside = base;
    std::error_code ec;
    // Both names must be free, since rename would replace an existing file. A second move within
    // the same second gets "-2", the next "-3".
    for (int n = 2;
         std::filesystem::exists(aside, ec) || std::filesystem::exists(WithSuffix(aside, "-wal"), ec); ++n)
        aside = base + "-" + std::to_string(n);
    std::filesystem::rename(file, aside, ec);
    if (ec)
    {
        error = "cannot rename it to " + aside.string() + ": " + ec.message();
        return std::nullopt;
    }
    // The log belongs to the damaged file: left behind, SQLite would replay it into the fresh one.
    const std::filesystem::path wal = WithSuffix(file, "-wal");
    if (std::filesystem::exists(wal, ec))
    {
        std::filesystem::rename(wal, WithSuffix(aside, "-wal"), ec);
        // If the log cannot be moved, deleting it also keeps it away from a new database. A
        // successful remove clears ec, and the move then counts as done.
        if (ec)
            std::filesystem::remove(wal, ec);
        if (ec)
        {
            error = "moved it to " + aside.string() + " but cannot move its log " + wal.string() + ": " +
                    ec.message();
            return std::nullopt;
        }
    }
    // SQLite rebuilds this index from the log, so it is not kept, and a failure to remove it is
    // ignored.
    std::filesystem::remove(WithSuffix(file, "-shm"), ec);
    return aside;
}
} // namespace lumar::prefs
