/*
 * Changes a SQLite file from outside the code under test, opening and closing a connection for
 * each call. Write failures are produced by triggers stored in the file itself, so they also hit
 * other connections until the triggers are dropped.
 */
#include "tests/support/SqliteFile.h"

#include <sqlite3.h>

namespace lumar::testing
{
std::string ExecSql(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        error = db ? sqlite3_errmsg(db) : "out of memory";
    else
    {
        // Waits up to two seconds for a lock held by another connection instead of failing at
        // once.
        sqlite3_busy_timeout(db, 2000);
        char* message = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
            error = message ? message : "failed";
        sqlite3_free(message);
    }
    sqlite3_close(db);
    return error;
}

namespace
{
// SQL text literal of a test's own constant.
std::string Quoted(std::string_view text)
{
    std::string out = "'";
    for (char c : text)
    {
        out += c;
        // A quote inside the literal is doubled: it's becomes 'it''s'.
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}
} // namespace

void RefuseWrites(const std::filesystem::path& file, std::string_view key, std::string_view reason)
{
    const std::string when = " ON prefs WHEN NEW.key = " + Quoted(key) + " BEGIN SELECT RAISE(ABORT, " +
                             Quoted(reason) + "); END;";
    // A SQLite trigger handles one kind of event, so inserts and updates need one each.
    ExecSql(file, "CREATE TRIGGER refuse_insert BEFORE INSERT" + when +
                      "CREATE TRIGGER refuse_update BEFORE UPDATE" + when);
}

void AllowWrites(const std::filesystem::path& file)
{
    ExecSql(file, "DROP TRIGGER IF EXISTS refuse_insert; DROP TRIGGER IF EXISTS refuse_update;");
}
} // namespace lumar::testing
