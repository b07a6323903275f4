/*
 * Keeps a local secret in a small file and derives the user id from it. Login runs
 * ReadOrCreateSecret, which tries the current file, then the legacy one, and makes random bytes
 * last. ReadFile tells an absent file (empty error) from an unusable one (error set), and that
 * difference decides whether the search goes on. The secret held in memory is the logged-in state,
 * and the id is computed from it on demand.
 */
#include "game/services/LocalIdentityProvider.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/protocol/IdentityProof.h"

namespace ExpansionMap
{
namespace
{

constexpr std::size_t kSecretBytes = 16;

bool IsSecret(const std::string& text)
{
    if (text.size() != kSecretBytes * 2)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// The secret in `file`; nullopt with `error` empty when there is no file, set when it cannot be used.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& error)
{
    // O_NOFOLLOW makes the open fail when the file itself is a symbolic link; that counts as an
    // error, not as an absent file.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
    {
        // Both codes mean that no file is there, so error stays empty and the caller tries the
        // next source; another code, such as EACCES, has to stop it.
        if (errno != ENOENT && errno != ENOTDIR)
            error = fmt::format("local identity {} cannot be read: {}", file.string(), std::strerror(errno));
        return std::nullopt;
    }
    // Room for more than the 33 bytes WriteNewFile writes, so an overlong line is refused by its
    // length and not cut down to a valid one.
    char buffer[128];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    // A failed read gives -1 and counts as empty text, which IsSecret refuses below.
    std::string text(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (!IsSecret(text))
    {
        error = fmt::format("local identity {} is not an identity file; it is left as it is", file.string());
        return std::nullopt;
    }
    return text;
}

// Keeps `secret` in `file` (0600, its folder 0700) unless a file is there already; the secret then in
// the file, or nullopt with `error` set.
std::optional<std::string> WriteNewFile(const std::filesystem::path& file, const std::string& secret,
                                        std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
    {
        error = fmt::format("local identity folder {} cannot be made: {}", file.parent_path().string(),
                            ec.message());
        return std::nullopt;
    }
    ::chmod(file.parent_path().c_str(), 0700);

    // Written beside, then linked into place: a file made meanwhile by another game is kept.
    const std::filesystem::path temp = file.string() + fmt::format(".{}.tmp", ::getpid());
    // O_EXCL refuses a name already taken, and with the mode given at creation other users can at
    // no moment read the secret.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
    {
        error = fmt::format("local identity {} cannot be written: {}", file.string(), std::strerror(errno));
        return std::nullopt;
    }
    const std::string line = secret + "\n";
    // A short write or a failed fsync prevents the link, so a half-written secret never gets the
    // final name.
    const bool written =
        ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // link fails with EEXIST when the name is taken, where rename would replace the file already
    // there.
    const bool linked = written && ::link(temp.c_str(), file.c_str()) == 0;
    // Saved at once, since unlink may change errno.
    const int linkError = errno;
    ::unlink(temp.c_str());
    if (linked)
        return secret;
    if (written && linkError == EEXIST)
        return ReadFile(file, error);
    error = fmt::format("local identity {} cannot be written: {}", file.string(), std::strerror(linkError));
    return std::nullopt;
}

// Makes two paths comparable as text, without resolving symbolic links: /a/b/../c becomes /a/c.
std::filesystem::path Normal(const std::filesystem::path& path)
{
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return (ec ? path : absolute).lexically_normal();
}

} // namespace

std::filesystem::path LocalIdentityProvider::DefaultFile()
{
    return lumar::Application::persistentDataPath() / "local-identity";
}

std::filesystem::path LocalIdentityProvider::LegacyFile()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is ignored; /data gives /data/lumar/local-identity.
    if (dataHome != nullptr && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / "lumar" / "local-identity";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "lumar" /
           "local-identity";
}

LocalIdentityProvider::LocalIdentityProvider(std::filesystem::path file, std::filesystem::path legacyFile)
    : file_(std::move(file)), legacyFile_(std::move(legacyFile))
{
}

void LocalIdentityProvider::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame)
{
    initialized_ = true;
    if (onInitComplete)
        onInitComplete();
}

// The callback runs before this returns, and the result it points to is a local, so the pointer
// must not be kept. A failed login leaves an earlier secret_ in place.
void LocalIdentityProvider::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                     std::function<void(const SocialLoginResult*)> callback)
{
    SocialLoginResult result;
    std::optional<std::string> secret = ReadOrCreateSecret(result.error);
    if (secret)
    {
        // Set before the answer is built, because CurrentUserId reads it.
        secret_ = *secret;
        result.rawResult =
            nlohmann::json{{"user_id", CurrentUserId()}, {"granted_permissions", permissions}}.dump();
    }
    if (callback)
        callback(&result);
}

std::string LocalIdentityProvider::CurrentUserId() const
{
    return secret_.empty() ? std::string() : Protocol::IdentityDigest(secret_);
}

std::optional<std::string> LocalIdentityProvider::ReadOrCreateSecret(std::string& error) const
{
    std::optional<std::string> kept = ReadFile(file_, error);
    if (kept || !error.empty())
        return kept;

    // With equal paths, a file appearing between the two reads would be moved onto itself and then
    // unlinked, losing the only copy.
    if (!legacyFile_.empty() && Normal(legacyFile_) != Normal(file_))
    {
        std::optional<std::string> former = ReadFile(legacyFile_, error);
        if (!error.empty())
            return std::nullopt;
        if (former)
        {
            // Kept apart from error, because a failed move still ends in a successful login with
            // the former secret.
            std::string writeError;
            std::optional<std::string> moved = WriteNewFile(file_, *former, writeError);
            if (moved && *moved == *former)
            {
                ::unlink(legacyFile_.c_str());
                lumar::Log::Info("local identity moved from {} to {}", legacyFile_.string(), file_.string());
                return moved;
            }
            if (moved) // another game made one here meanwhile: that one holds, the former file stays
                return moved;
            // Not lost: used where it is until it can be moved.
            lumar::Log::Warning("local identity stays at {}: {}", legacyFile_.string(), writeError);
            return former;
        }
    }

    unsigned char bytes[kSecretBytes];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
    {
        error = "local identity: no random bytes";
        return std::nullopt;
    }
    std::string secret;
    for (unsigned char b : bytes)
        secret += fmt::format("{:02x}", b);
    return WriteNewFile(file_, secret, error);
}

} // namespace ExpansionMap
