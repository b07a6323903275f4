#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include <sqlite3.h>

#include "server/storage/SqlConnection.h"

namespace lumar::server
{
namespace
{
constexpr int kBusyTimeoutMs = 15000;
// Prepared statements kept per connection; the server's statements are a fixed set well below this.
constexpr std::size_t kStatementCacheSize = 128;

// "$3" becomes "?3": SQLite's numbered parameter, so the same SQL text serves both engines.
std::string ToSqlitePlaceholders(std::string_view sql)
{
    std::string out(sql);
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i] == '$' && std::isdigit(static_cast<unsigned char>(out[i + 1])))
            out[i] = '?';
    return out;
}

// One writer lock per database file in this process. SQLite lets one writer in at a time and makes
// the others poll in its busy handler with sleeps of up to 100 ms; waiting on a mutex instead hands
// the file over as soon as it is free. Other processes still meet the busy handler.
std::shared_ptr<std::mutex> WriterLockOf(const std::string& path)
{
    static std::mutex registryMutex;
    static std::map<std::string, std::weak_ptr<std::mutex>> registry;
    std::error_code ec;
    std::string key = std::filesystem::weakly_canonical(path, ec).string();
    if (ec || key.empty())
        key = path;
    std::lock_guard lock(registryMutex);
    for (auto it = registry.begin(); it != registry.end();)
        it = it->second.expired() ? registry.erase(it) : std::next(it);
    auto& slot = registry[key];
    auto writer = slot.lock();
    if (!writer)
    {
        writer = std::make_shared<std::mutex>();
        slot = writer;
    }
    return writer;
}

class SqliteConnection final : public SqlConnection
{
public:
    explicit SqliteConnection(const std::string& path)
    {
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK)
        {
            std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            sqlite3_close(db);
            db = nullptr;
            throw StorageError(StorageError::Kind::Failure, "storage: cannot open SQLite database: " + message);
        }
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        RunScript("PRAGMA foreign_keys = ON;");
        if (path != ":memory:")
        {
            writerLock = std::unique_lock(*(writer = WriterLockOf(path)), std::defer_lock);
            Run("PRAGMA journal_mode = WAL", {});
            // In WAL a commit then needs no fsync: a committed transaction survives a crash of the
            // process; a power cut may lose the last ones, never the file's consistency.
            RunScript("PRAGMA synchronous = NORMAL;");
        }
    }

    ~SqliteConnection() override
    {
        for (auto& [text, stmt] : statements)
            sqlite3_finalize(stmt);
        sqlite3_close(db);
    }

    StorageEngine engine() const override { return StorageEngine::Sqlite; }

    SqlResult Run(std::string_view sql, std::initializer_list<SqlParam> params) override
    {
        sqlite3_stmt* stmt = Prepared(sql);
        // Leaves the statement ready for its next use, however this one ends.
        struct Resetter
        {
            sqlite3_stmt* s;
            ~Resetter()
            {
                sqlite3_reset(s);
                sqlite3_clear_bindings(s);
            }
        } resetter{stmt};

        int rc = SQLITE_OK;
        int index = 1;
        for (const SqlParam& p : params)
        {
            if (const auto* i = std::get_if<std::int64_t>(&p.value))
                rc = sqlite3_bind_int64(stmt, index, *i);
            else if (const auto* d = std::get_if<double>(&p.value))
                rc = sqlite3_bind_double(stmt, index, *d);
            else if (const auto* s = std::get_if<std::string_view>(&p.value))
                // The text outlives the step; the bindings are cleared before Run returns.
                rc = sqlite3_bind_text64(stmt, index, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8);
            else
                rc = sqlite3_bind_null(stmt, index);
            if (rc != SQLITE_OK)
                Fail(rc, "bind");
            ++index;
        }

        // A change outside a transaction takes the writer lock for its own step.
        std::unique_lock<std::mutex> ownWrite;
        if (writer && !writerLock.owns_lock() && !sqlite3_stmt_readonly(stmt))
            ownWrite = std::unique_lock(*writer);

        SqlResult result;
        const int columns = sqlite3_column_count(stmt);
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        {
            SqlRow row;
            row.cells.reserve(columns);
            for (int c = 0; c < columns; ++c)
            {
                if (sqlite3_column_type(stmt, c) == SQLITE_NULL)
                {
                    row.cells.emplace_back();
                    continue;
                }
                const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                row.cells.emplace_back(std::string(bytes, sqlite3_column_bytes(stmt, c)));
            }
            result.rows.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE)
            Fail(rc, "step");
        if (!sqlite3_stmt_readonly(stmt))
            result.affected = sqlite3_changes(db);
        return result;
    }

    void RunScript(std::string_view sql) override
    {
        std::string text(sql);
        char* error = nullptr;
        int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK)
        {
            std::string message = error ? error : sqlite3_errstr(rc);
            sqlite3_free(error);
            throw StorageError(KindOf(rc), "storage: SQLite script failed: " + message);
        }
    }

    void Begin() override
    {
        if (writer && !writerLock.owns_lock())
            writerLock.lock();
        try
        {
            RunScript("BEGIN IMMEDIATE");
        }
        catch (...)
        {
            ReleaseWriter();
            throw;
        }
    }
    void Commit() override
    {
        RunScript("COMMIT");
        ReleaseWriter();
    }
    void Rollback() noexcept override
    {
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        ReleaseWriter();
    }

private:
    // The statement for this text, prepared on its first use.
    sqlite3_stmt* Prepared(std::string_view sql)
    {
        std::string key(sql);
        if (auto it = statements.find(key); it != statements.end())
            return it->second;
        const std::string text = ToSqlitePlaceholders(sql);
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v3(db, text.c_str(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT,
                                    &stmt, nullptr);
        if (rc != SQLITE_OK)
            Fail(rc, "prepare");
        if (!stmt) // only white space or a comment
            Fail(SQLITE_MISUSE, "prepare");
        if (statements.size() >= kStatementCacheSize)
        {
            for (auto& [cachedText, cached] : statements)
                sqlite3_finalize(cached);
            statements.clear();
        }
        statements.emplace(std::move(key), stmt);
        return stmt;
    }

    // Lets the next writer in once no transaction is open any more.
    void ReleaseWriter() noexcept
    {
        if (writerLock.owns_lock() && sqlite3_get_autocommit(db))
            writerLock.unlock();
    }

    static StorageError::Kind KindOf(int rc)
    {
        switch (rc & 0xff)
        {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StorageError::Kind::Retry;
        case SQLITE_CONSTRAINT:
            return StorageError::Kind::Constraint;
        default:
            return StorageError::Kind::Failure;
        }
    }

    [[noreturn]] void Fail(int rc, const char* step)
    {
        throw StorageError(KindOf(rc), std::string("storage: SQLite ") + step + " failed: " + sqlite3_errmsg(db));
    }

    sqlite3* db = nullptr;
    std::shared_ptr<std::mutex> writer; // null for a private in-memory database
    std::unique_lock<std::mutex> writerLock; // held from Begin to Commit or Rollback
    std::unordered_map<std::string, sqlite3_stmt*> statements;
};
} // namespace

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path)
{
    return std::make_unique<SqliteConnection>(path);
}
} // namespace lumar::server
