#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace lumar::prefs
{
// What a check of an SQLite database found.
struct SqliteCheck
{
    enum class Result
    {
        Sound,
        Damaged,   // not a database, or pages, records or indexes that do not read back
        Unreadable // the check itself could not run (no access, I/O error, busy); nothing is known
    };
    Result result = Result::Sound;
    std::string detail; // what is wrong; empty when sound
};

// Runs SQLite's integrity check (every page, record and index entry) on an open connection.
SqliteCheck CheckSqlite(sqlite3* db);
// The same on a file, opened read-only for the check; a missing file is sound (it will be made).
SqliteCheck CheckSqliteFile(const std::filesystem::path& file);

// Moves a damaged database out of the way, kept for inspection: the file becomes
// "<file>.damaged-<yyyyMMdd-HHmmss>" (with "-2", "-3", ... when taken), its write-ahead log goes with
// it and its shared-memory index is removed, so a fresh database can start at the old name. No
// connection may be open on it. The new name, or nullopt with the reason in `error`.
std::optional<std::filesystem::path> MoveDamagedAside(const std::filesystem::path& file, std::string& error);
} // namespace lumar::prefs
