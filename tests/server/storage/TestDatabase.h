#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/storage/SqlConnection.h"

namespace lumar::server::test
{
// A throw-away database for one test: an SQLite file in a temp folder, or a PostgreSQL
// cluster of its own (initdb + pg_ctl from Debian's postgresql package, listening only on a
// socket in its temp folder; run as "nobody" when the tests run as root). Removed at the end.
class TestDatabase
{
public:
    // Throws std::runtime_error with the reason when the database cannot be made.
    explicit TestDatabase(StorageEngine engine);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    StorageEngine engine() const { return kind; }
    // What ServerStorage::Open takes: the SQLite file, or the libpq connection string.
    const std::string& target() const { return where; }
    // PostgreSQL: stops the cluster (dropping every connection) and starts it again. Throws
    // std::runtime_error when it does not come back.
    void RestartPostgres();

private:
    void StartPostgres();
    int RunPg(std::vector<std::string> args);
    void StopPostgres() noexcept;

    StorageEngine kind;
    std::filesystem::path folder;
    std::filesystem::path binDir;
    std::string where;
    bool asNobody = false;
    bool started = false;
};
} // namespace lumar::server::test
