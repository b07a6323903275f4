#pragma once

// Shared by the ServerStorage sources only.

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "server/storage/ServerStorage.h"

namespace lumar::server::detail
{
// `bytes` random bytes from the system's generator, as lower-case hex.
std::string RandomHex(int bytes);
// `length` random characters of `alphabet`.
std::string RandomText(std::string_view alphabet, int length);
// SHA-256 of the text as lower-case hex: how tokens and secrets are kept.
std::string Sha256Hex(std::string_view text);

// A transaction that rolls back unless committed.
class Transaction
{
public:
    explicit Transaction(SqlConnection& connection) : db(connection) { db.Begin(); }
    ~Transaction()
    {
        if (!done)
            db.Rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit()
    {
        db.Commit();
        done = true;
    }

private:
    SqlConnection& db;
    bool done = false;
};

template <class T> Stored<T> Fail(StorageStatus status)
{
    Stored<T> s;
    s.status = status;
    return s;
}

template <class T> Stored<T> Done(T value)
{
    Stored<T> s;
    s.value = std::move(value);
    return s;
}
} // namespace lumar::server::detail

namespace lumar::server
{
template <class T> Stored<T> ServerStorage::Guarded(const char* what, const std::function<Stored<T>()>& body)
{
    constexpr int kAttempts = 4;
    std::lock_guard lock(mutex);
    bool reconnected = false;
    for (int attempt = 1;; ++attempt)
    {
        try
        {
            return body();
        }
        catch (const StorageError& e)
        {
            db->Rollback();
            if (e.kind == StorageError::Kind::Retry && attempt < kAttempts)
                continue;
            // A lost connection kept nothing of the call: run it once more on a new one.
            if (e.kind == StorageError::Kind::Broken && !reconnected)
            {
                reconnected = true;
                Log::Warning("storage: {}: {}; reconnecting", what, e.what());
                continue;
            }
            Log::Error("storage: {} failed: {}", what, e.what());
        }
        catch (const std::exception& e)
        {
            db->Rollback();
            Log::Error("storage: {} failed: {}", what, e.what());
        }
        return detail::Fail<T>(StorageStatus::DBError);
    }
}
} // namespace lumar::server
