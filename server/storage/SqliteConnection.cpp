#include <cctype>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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
// A checkpoint copies in rounds without the writer lock (at most this many) until a round finds
// fewer new pages than this; the rest is copied under the lock.
constexpr int kCheckpointRounds = 8;
constexpr int kCheckpointTailPages = 64;

// "$3" becomes "?3": SQLite's numbered parameter, so the same SQL text serves both engines.
std::string ToSqlitePlaceholders(std::string_view sql)
{
    std::string out(sql);
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i] == '$' && std::isdigit(static_cast<unsigned char>(out[i + 1])))
            out[i] = '?';
    return out;
}

// What the connections of one database file in this process share.
//
// A writer lock: SQLite lets one writer in at a time and makes the others poll in its busy handler
// with sleeps of up to 100 ms; waiting on a mutex instead hands the file over as soon as it is free.
// Other processes still meet the busy handler.
//
// A checkpointer thread: SQLite would copy the log back into the file inside the commit that fills
// it, holding the write lock meanwhile. Here the commit only signals; the thread copies without the
// lock, then copies what came meanwhile under it and waits for the readers to leave the log, so the
// next writer can start it over (with readers always in it, it would only grow).
class SqliteFile
{
public:
    explicit SqliteFile(std::string filePath) : path(std::move(filePath)) {}
    ~SqliteFile()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        if (thread.joinable())
            thread.join();
    }
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    std::mutex writer;

    // Asks for a checkpoint; false when the thread cannot run one (the caller checkpoints itself).
    bool CheckpointDue()
    {
        std::lock_guard lock(mutex);
        if (failed)
            return false;
        if (!thread.joinable())
            thread = std::thread([this] { Checkpoints(); });
        due = true;
        wake.notify_one();
        return true;
    }

private:
    void Checkpoints()
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK)
        {
            sqlite3_close(db);
            std::lock_guard lock(mutex);
            failed = true;
            return;
        }
        // A connection learns the file is in WAL mode when it first reads it; until then it cannot
        // checkpoint.
        sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        // Readers of this process finish within a moment: wait for them in short steps, for 100 ms at most.
        sqlite3_busy_handler(
            db,
            [](void*, int tries)
            {
                if (tries >= 2000)
                    return 0;
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                return 1;
            },
            nullptr);
        std::unique_lock lock(mutex);
        while (true)
        {
            wake.wait(lock, [this] { return due || stopping; });
            if (stopping)
                break;
            due = false;
            lock.unlock();
            // Rounds without the lock while the writers add much during each.
            int copied = 0;
            for (int round = 0; round < kCheckpointRounds; ++round)
            {
                int logged = 0, done = 0;
                if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &done) !=
                        SQLITE_OK ||
                    done - copied < kCheckpointTailPages)
                    break;
                copied = done;
            }
            {
                // What came meanwhile, with the writers held off; once the readers have left the log,
                // the next writer starts it over instead of making it longer.
                std::lock_guard writing(writer);
                sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
            }
            lock.lock();
        }
        lock.unlock();
        sqlite3_close(db);
    }

    const std::string path;
    std::mutex mutex;
    std::condition_variable wake;
    bool due = false;
    bool stopping = false;
    bool failed = false;
    std::thread thread;
};

std::shared_ptr<SqliteFile> SharedFileOf(const std::string& path)
{
    static std::mutex registryMutex;
    static std::map<std::string, std::weak_ptr<SqliteFile>> registry;
    std::error_code ec;
    std::string key = std::filesystem::weakly_canonical(path, ec).string();
    if (ec || key.empty())
        key = path;
    std::lock_guard lock(registryMutex);
    for (auto it = registry.begin(); it != registry.end();)
        it = it->second.expired() ? registry.erase(it) : std::next(it);
    auto& slot = registry[key];
    auto file = slot.lock();
    if (!file)
    {
        file = std::make_shared<SqliteFile>(path);
        slot = file;
    }
    return file;
}

class SqliteConnection final : public SqlConnection
{
public:
    SqliteConnection(const std::string& path, int pages) : checkpointPages(pages)
    {
        int rc = sqlite3_open_v2(path.c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK)
        {
            std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            sqlite3_close(db);
            db = nullptr;
            throw StorageError(StorageError::Kind::Failure,
                               "storage: cannot open SQLite database: " + message);
        }
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        RunScript("PRAGMA foreign_keys = ON;");
        if (path != ":memory:")
        {
            file = SharedFileOf(path);
            writer = &file->writer;
            writerLock = std::unique_lock(*writer, std::defer_lock);
            sqlite3_wal_hook(db, &SqliteConnection::OnLogWritten, this);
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
    // After each commit to the log: a full log asks the file's checkpointer to copy it back.
    static int OnLogWritten(void* self, sqlite3* db, const char* name, int pages)
    {
        auto* connection = static_cast<SqliteConnection*>(self);
        if (pages >= connection->checkpointPages && !connection->file->CheckpointDue())
            sqlite3_wal_checkpoint(db, name);
        return SQLITE_OK;
    }

    // The statement for this text, prepared on its first use.
    sqlite3_stmt* Prepared(std::string_view sql)
    {
        std::string key(sql);
        if (auto it = statements.find(key); it != statements.end())
            return it->second;
        const std::string text = ToSqlitePlaceholders(sql);
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v3(db, text.c_str(), static_cast<int>(text.size()),
                                    SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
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
        throw StorageError(KindOf(rc),
                           std::string("storage: SQLite ") + step + " failed: " + sqlite3_errmsg(db));
    }

    sqlite3* db = nullptr;
    std::shared_ptr<SqliteFile> file;        // null for a private in-memory database
    std::mutex* writer = nullptr;            // the file's writer lock
    std::unique_lock<std::mutex> writerLock; // held from Begin to Commit or Rollback
    std::unordered_map<std::string, sqlite3_stmt*> statements;
    int checkpointPages;
};
} // namespace

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path, int checkpointPages)
{
    return std::make_unique<SqliteConnection>(path, checkpointPages);
}
} // namespace lumar::server
