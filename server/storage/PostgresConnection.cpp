/*
 * Runs SQL on one libpq connection and turns every failed statement into a StorageError whose kind
 * tells the caller what went wrong. Run and RunScript share one path: Reconnect first, then send,
 * then Check, and only then is the result used. Begin, Commit and Rollback keep inTransaction,
 * which decides whether a lost connection may be opened again. Results come back as text and are
 * copied into SqlResult, so nothing returned points into libpq memory.
 */
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <libpq-fe.h>

#include "server/storage/SqlConnection.h"

namespace lumar::server
{
namespace
{
// Type ids of the bound values, so the server need not guess them from the statement.
constexpr Oid kInt8Oid = 20;
constexpr Oid kTextOid = 25;
constexpr Oid kFloat8Oid = 701;

// libpq messages end in a newline and may run over several lines; this keeps log lines and
// exceptions to one. Null gives an empty string.
std::string FirstLine(const char* text)
{
    std::string s = text ? text : "";
    if (auto nl = s.find('\n'); nl != std::string::npos)
        s.resize(nl);
    return s;
}

class PostgresConnection final : public SqlConnection
{
public:
    explicit PostgresConnection(const std::string& conninfo)
    {
        conn = PQconnectdb(conninfo.c_str());
        // A failed connect still returns an object that must be finished, and null means no
        // memory. The destructor does not run when a constructor throws, so the object is released
        // here.
        if (!conn || PQstatus(conn) != CONNECTION_OK)
        {
            std::string message = conn ? FirstLine(PQerrorMessage(conn)) : "out of memory";
            PQfinish(conn);
            conn = nullptr;
            throw StorageError(StorageError::Kind::Failure,
                               "storage: cannot connect to PostgreSQL: " + message);
        }
        // By default libpq prints notices to stderr; this drops them.
        PQsetNoticeProcessor(
            conn, [](void*, const char*) {}, nullptr);
    }

    ~PostgresConnection() override { PQfinish(conn); }

    StorageEngine engine() const override { return StorageEngine::Postgres; }

    SqlResult Run(std::string_view sql, std::initializer_list<SqlParam> params) override
    {
        Reconnect();
        // Numbers go as text; texts as the binary form of text, which is their bytes, sent in place.
        std::vector<std::string> numbers;
        std::vector<const char*> values;
        std::vector<int> lengths;
        std::vector<int> formats;
        std::vector<Oid> types;
        numbers.reserve(params.size());
        for (const SqlParam& p : params)
        {
            int length = 0;
            int format = 0;
            if (const auto* i = std::get_if<std::int64_t>(&p.value))
            {
                numbers.push_back(std::to_string(*i));
                types.push_back(kInt8Oid);
            }
            else if (const auto* d = std::get_if<double>(&p.value))
            {
                char buffer[32];
                // 17 significant digits bring back the same double. The longest result, such as
                // -1.7976931348623157e+308, has 24 characters and fits the buffer.
                std::snprintf(buffer, sizeof buffer, "%.17g", *d);
                numbers.emplace_back(buffer);
                types.push_back(kFloat8Oid);
            }
            else if (const auto* s = std::get_if<std::string_view>(&p.value))
            {
                // libpq takes lengths as int, so a larger size would be cut by the cast.
                if (s->size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
                    throw StorageError(StorageError::Kind::Failure, "storage: a bound text is too long");
                length = static_cast<int>(s->size());
                format = 1;
                types.push_back(kTextOid);
            }
            else
            {
                // Type 0 leaves the type of a NULL to the server.
                types.push_back(0);
            }
            lengths.push_back(length);
            formats.push_back(format);
        }
        // Pointers are taken in a second pass, once numbers has stopped growing, because a
        // reallocation would leave them dangling. The parameters 7, "ab", null, 9 give numbers
        // {"7", "9"} and values {"7", "ab", nullptr, "9"}.
        std::size_t number = 0;
        for (const SqlParam& p : params)
        {
            if (const auto* s = std::get_if<std::string_view>(&p.value))
                values.push_back(s->data());
            else if (std::holds_alternative<std::monostate>(p.value))
                values.push_back(nullptr);
            else
                values.push_back(numbers[number++].c_str());
        }

        std::string text(sql);
        PGresult* res = PQexecParams(conn, text.c_str(), static_cast<int>(values.size()), types.data(),
                                     values.data(), lengths.data(), formats.data(), 0);
        // Frees the result on every way out, including a throw from Check or from the copying
        // below.
        struct Clear
        {
            PGresult* r;
            ~Clear() { PQclear(r); }
        } clear{res};
        Check(res);

        SqlResult result;
        const int rows = PQntuples(res);
        const int columns = PQnfields(res);
        result.rows.reserve(rows);
        for (int r = 0; r < rows; ++r)
        {
            SqlRow row;
            row.cells.reserve(columns);
            for (int c = 0; c < columns; ++c)
            {
                // PQgetvalue returns an empty string for NULL, so only this test tells the two
                // apart.
                if (PQgetisnull(res, r, c))
                    row.cells.emplace_back();
                else
                    row.cells.emplace_back(std::string(PQgetvalue(res, r, c), PQgetlength(res, r, c)));
            }
            result.rows.push_back(std::move(row));
        }
        const char* tuples = PQcmdTuples(res);
        // Statements without a row count, such as CREATE TABLE, give an empty string here, which
        // becomes 0.
        result.affected = (tuples && *tuples) ? std::stoll(tuples) : 0;
        return result;
    }

    // PQexec accepts several statements in one text, which PQexecParams does not, but it binds no
    // parameters.
    void RunScript(std::string_view sql) override
    {
        Reconnect();
        std::string text(sql);
        PGresult* res = PQexec(conn, text.c_str());
        struct Clear
        {
            PGresult* r;
            ~Clear() { PQclear(r); }
        } clear{res};
        Check(res);
    }

    void Begin() override
    {
        RunScript("BEGIN ISOLATION LEVEL READ COMMITTED");
        // Set only after BEGIN succeeded, so BEGIN itself may still reopen a lost connection.
        inTransaction = true;
    }
    // When the connection breaks during COMMIT, nobody here knows whether the server committed.
    // The error then leaves as Failure instead of Broken, since rerunning the work could apply it
    // twice.
    void Commit() override
    {
        try
        {
            RunScript("COMMIT");
        }
        catch (const StorageError& e)
        {
            inTransaction = false;
            if (e.kind != StorageError::Kind::Broken)
                throw;
            throw StorageError(StorageError::Kind::Failure, std::string(e.what()) + " (while committing)");
        }
        inTransaction = false;
    }
    // A lost connection needs no ROLLBACK, as the server drops its open transaction. The outcome
    // is not checked because nothing may be thrown from here.
    void Rollback() noexcept override
    {
        inTransaction = false;
        if (PQstatus(conn) == CONNECTION_OK && PQtransactionStatus(conn) != PQTRANS_IDLE)
            PQclear(PQexec(conn, "ROLLBACK"));
    }

private:
    // A lost connection is opened again, but never inside a transaction: its statements would
    // run outside it.
    void Reconnect()
    {
        // PQstatus tells what libpq last saw without asking the server. A drop while idle
        // therefore shows only when the next statement fails, and the call after that reconnects.
        if (PQstatus(conn) == CONNECTION_OK)
            return;
        if (inTransaction)
            throw StorageError(StorageError::Kind::Broken, "storage: the PostgreSQL connection was lost");
        PQreset(conn);
        if (PQstatus(conn) != CONNECTION_OK)
            throw StorageError(StorageError::Kind::Broken,
                               "storage: cannot reconnect to PostgreSQL: " + FirstLine(PQerrorMessage(conn)));
        PQsetNoticeProcessor(
            conn, [](void*, const char*) {}, nullptr);
    }

    // Returns on success and otherwise throws, choosing the kind from the SQLSTATE. The connection
    // is tested first, so a lost one is Broken whatever the state says. A foreign key failure,
    // "23503", starts with "23" and becomes Constraint, which SavePlayData relies on.
    void Check(PGresult* res)
    {
        ExecStatusType status = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
            return;
        std::string state;
        if (res)
            if (const char* s = PQresultErrorField(res, PG_DIAG_SQLSTATE))
                state = s;
        StorageError::Kind kind = StorageError::Kind::Failure;
        if (PQstatus(conn) != CONNECTION_OK || state.rfind("08", 0) == 0 || state == "57P01" ||
            state == "57P02" || state == "57P03")
            kind = StorageError::Kind::Broken;
        else if (state == "40001" || state == "40P01")
            kind = StorageError::Kind::Retry;
        else if (state.rfind("23", 0) == 0)
            kind = StorageError::Kind::Constraint;
        std::string message = FirstLine(res ? PQresultErrorMessage(res) : PQerrorMessage(conn));
        throw StorageError(kind, "storage: PostgreSQL statement failed (" + state + "): " + message);
    }

    // Owned, and not null once the constructor has finished.
    PGconn* conn = nullptr;
    // True from a successful BEGIN until Commit or Rollback, even if the connection is lost in
    // between, so later statements of that transaction keep failing.
    bool inTransaction = false;
};
} // namespace

std::unique_ptr<SqlConnection> OpenPostgres(const std::string& conninfo)
{
    return std::make_unique<PostgresConnection>(conninfo);
}
} // namespace lumar::server
