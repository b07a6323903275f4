/*
 * Takes the lock by opening a companion file and calling flock on it without blocking. TryAcquire
 * closes the descriptor itself when locking fails and otherwise hands it to a StoreLock, whose
 * destructor closes it and so releases the lock. The file stays on disk; its existence alone does
 * not mean that the store is locked.
 */
#include "engine/prefs/StoreLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumar::prefs
{
std::filesystem::path StoreLock::LockFile(const std::filesystem::path& store)
{
    std::filesystem::path file = store;
    // Appends to the name itself, so "prefs.sqlite" gives "prefs.sqlite.lock".
    file += ".lock";
    return file;
}

StoreLock::Status StoreLock::TryAcquire(const std::filesystem::path& store, std::unique_ptr<StoreLock>& lock,
                                        std::string& error)
{
    const std::filesystem::path file = LockFile(store);
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Status::Failed;
    }
    int rc = 0;
    do
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0)
    {
        // Saved first, because close may change errno.
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK)
        {
            error = "another process holds " + file.string();
            return Status::HeldElsewhere;
        }
        error = "cannot lock " + file.string() + ": " + std::strerror(reason);
        return Status::Failed;
    }
    lock.reset(new StoreLock(fd));
    return Status::Acquired;
}

StoreLock::~StoreLock()
{
    ::close(fd_);
}
} // namespace lumar::prefs
