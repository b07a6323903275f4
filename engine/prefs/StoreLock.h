#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace lumar::prefs
{
// An advisory lock (flock) on "<store>.lock" beside a preferences store, held for the object's life,
// so that only one process at a time plays on one save. The lock goes with the process, however it
// ends; child processes do not inherit it.
class StoreLock
{
public:
    enum class Status
    {
        Acquired,
        HeldElsewhere, // another process holds it
        Failed         // the lock file could not be made or locked; `error` says why
    };

    // Tries once, without waiting. On success `lock` holds it.
    static Status TryAcquire(const std::filesystem::path& store, std::unique_ptr<StoreLock>& lock,
                             std::string& error);
    static std::filesystem::path LockFile(const std::filesystem::path& store);

    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    explicit StoreLock(int fd) : fd_(fd) {}
    int fd_;
};
} // namespace lumar::prefs
