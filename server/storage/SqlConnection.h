#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumar::server
{
enum class StorageEngine
{
    Sqlite,
    Postgres
};

// One bound value of a statement: null, a 64-bit integer, a double or a text. A text is referred
// to, not copied: it must outlive the Run it is bound in, as the call's own arguments do.
class SqlParam
{
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string_view>;

    SqlParam(std::nullptr_t) {}
    SqlParam(int v) : value(std::int64_t{v}) {}
    SqlParam(std::int64_t v) : value(v) {}
    SqlParam(double v) : value(v) {}
    SqlParam(std::string_view v) : value(v.data() ? v : std::string_view("")) {}
    SqlParam(const char* v) : value(std::string_view(v)) {}
    SqlParam(const std::string& v) : value(std::string_view(v)) {}
    SqlParam(const std::optional<std::int64_t>& v)
    {
        if (v)
            value = *v;
    }

    Value value;
};

// One result row; cells are text as the engine prints them, or null.
struct SqlRow
{
    std::vector<std::optional<std::string>> cells;

    bool IsNull(std::size_t column) const { return !cells.at(column).has_value(); }
    // The cell as an integer; 0 for null. Throws StorageError on a cell that is not a number.
    std::int64_t Int(std::size_t column) const;
    // The cell as text; empty for null.
    const std::string& Text(std::size_t column) const;
};

struct SqlResult
{
    std::vector<SqlRow> rows;
    std::int64_t affected = 0; // rows changed by INSERT / UPDATE / DELETE
};

// A failed statement or connection. The message names the failure, never the bound values.
class StorageError : public std::runtime_error
{
public:
    enum class Kind
    {
        Failure,
        Retry,      // lock time-out, serialisation failure or deadlock: the transaction may be run again
        Constraint, // a unique, check or foreign-key rule refused the change
        Broken      // the connection was lost (an open transaction was not kept); its next use reconnects
    };

    StorageError(Kind errorKind, const std::string& message) : std::runtime_error(message), kind(errorKind) {}

    Kind kind;
};

// One connection to a database. Statements are written with $1..$n placeholders and their
// values are always bound, never spliced into the text. Not thread-safe: one user at a time.
class SqlConnection
{
public:
    virtual ~SqlConnection() = default;

    virtual StorageEngine engine() const = 0;
    // Runs one statement with its bound values. Throws StorageError.
    virtual SqlResult Run(std::string_view sql, std::initializer_list<SqlParam> params = {}) = 0;
    // Runs a script of statements without values (schema). Throws StorageError.
    virtual void RunScript(std::string_view sql) = 0;
    // Starts a transaction that will write: SQLite takes the write lock at once (waiting for it),
    // PostgreSQL starts a read-committed transaction.
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    // Rolls back the open transaction, if any; never throws.
    virtual void Rollback() noexcept = 0;
};

// Opens an SQLite file (created if missing; ":memory:" for a private in-memory database).
// Throws StorageError.
// `checkpointPages`: the log length that starts a checkpoint. Larger logs mean rarer pauses of the
// writers (each checkpoint ends with a short one) for more disk taken by the log.
std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path, int checkpointPages = 32000);
// Opens a PostgreSQL connection from a libpq connection string or URI. Throws StorageError
// (whose message never holds the connection string, which may carry a password). A connection
// lost (the server restarted) fails its statement with Broken and is opened again at the next
// statement outside a transaction or the next Begin; losing it in Commit fails with Failure, as
// the transaction's outcome is then unknown.
std::unique_ptr<SqlConnection> OpenPostgres(const std::string& conninfo);
} // namespace lumar::server
