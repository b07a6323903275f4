#pragma once

#include <filesystem>
#include <memory>

#include "engine/prefs/PrefsBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lumar::prefs
{
// Preferences in one SQLite file (WAL journal, synchronous=FULL, one transaction per write or batch,
// parameterised statements only). A file that is not a database or fails SQLite's integrity check is
// moved aside under a dated name (see MoveDamagedAside), logged once, and a fresh store starts in its
// place. A file that cannot be opened for another reason (no access, I/O error), or a damaged one that
// cannot be moved, is logged; the store then fails every call, logging each failed write, instead of
// touching the file.
class SqlitePrefsBackend final : public PrefsBackend
{
public:
    explicit SqlitePrefsBackend(std::filesystem::path file);
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

    PrefRead Lookup(std::string_view key) override;
    bool Write(std::string_view key, const PrefValue& value) override;
    bool Delete(std::string_view key) override;
    bool DeleteAll() override;
    bool WriteMany(std::span<const PrefChange> changes) override;
    bool Copy(std::string_view from, std::string_view to) override;
    bool Flush() override;
    std::string location() const override { return file_.string(); }

private:
    bool Exec(const char* sql);
    // Logs why the store cannot be used (`reason`, else SQLite's last error) and closes it.
    void Fail(const char* what, std::string reason = {});
    // Opens and checks the file and prepares the statements. False when it failed: with `damage` set
    // (and the file closed) when the file is damaged, else after Fail.
    bool Open(std::string& damage);
    void Close();
    // Logs a write, delete or copy refused because the store is not open.
    bool NotOpen(const char* what, std::string_view key);
    // One statement each, without logging; false with lastError_ set.
    bool StepWrite(std::string_view key, const PrefValue& value);
    bool StepDelete(std::string_view key);

    std::filesystem::path file_;
    std::string openError_; // why the store is not open
    sqlite3* db_ = nullptr;
    sqlite3_stmt* read_ = nullptr;
    sqlite3_stmt* write_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
};
} // namespace lumar::prefs
