#pragma once

#include <filesystem>
#include <memory>

#include "engine/prefs/PrefsBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lumar::prefs
{
// Preferences in one SQLite file (WAL journal, synchronous=FULL, one transaction per write,
// parameterised statements only). A file that cannot be opened or is not a database is logged;
// the store then fails every call instead of touching the file.
class SqlitePrefsBackend final : public PrefsBackend
{
public:
    explicit SqlitePrefsBackend(std::filesystem::path file);
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

    std::optional<PrefValue> Read(std::string_view key) override;
    bool Write(std::string_view key, const PrefValue& value) override;
    bool Delete(std::string_view key) override;
    bool DeleteAll() override;
    bool Flush() override;

private:
    bool Exec(const char* sql);
    void Fail(const char* what);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* read_ = nullptr;
    sqlite3_stmt* write_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
};
} // namespace lumar::prefs
