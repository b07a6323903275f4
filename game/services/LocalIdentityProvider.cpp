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

namespace ExpansionMap
{
namespace
{

constexpr std::size_t kIdBytes = 16;

bool IsId(const std::string& text)
{
    if (text.size() != kIdBytes * 2)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& error)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
    {
        if (errno != ENOENT)
            error = fmt::format("local identity {} cannot be read: {}", file.string(), std::strerror(errno));
        return std::nullopt;
    }
    char buffer[128];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    std::string text(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (!IsId(text))
    {
        error = fmt::format("local identity {} is not an identity file; it is left as it is", file.string());
        return std::nullopt;
    }
    return text;
}

} // namespace

std::filesystem::path LocalIdentityProvider::DefaultFile()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / "lumar" / "local-identity";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "lumar" /
           "local-identity";
}

LocalIdentityProvider::LocalIdentityProvider(std::filesystem::path file) : file_(std::move(file)) {}

void LocalIdentityProvider::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame)
{
    initialized_ = true;
    if (onInitComplete)
        onInitComplete();
}

void LocalIdentityProvider::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                     std::function<void(const SocialLoginResult*)> callback)
{
    SocialLoginResult result;
    std::optional<std::string> id = ReadOrCreateId(result.error);
    if (id)
    {
        userId_ = *id;
        result.rawResult = nlohmann::json{{"token", *id}, {"granted_permissions", permissions}}.dump();
    }
    if (callback)
        callback(&result);
}

std::optional<std::string> LocalIdentityProvider::ReadOrCreateId(std::string& error) const
{
    std::optional<std::string> kept = ReadFile(file_, error);
    if (kept || !error.empty())
        return kept;

    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec)
    {
        error = fmt::format("local identity folder {} cannot be made: {}", file_.parent_path().string(),
                            ec.message());
        return std::nullopt;
    }
    ::chmod(file_.parent_path().c_str(), 0700);

    unsigned char bytes[kIdBytes];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
    {
        error = "local identity: no random bytes";
        return std::nullopt;
    }
    std::string id;
    for (unsigned char b : bytes)
        id += fmt::format("{:02x}", b);

    // Written beside, then linked into place: a file made meanwhile by another game is kept.
    const std::filesystem::path temp = file_.string() + fmt::format(".{}.tmp", ::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
    {
        error = fmt::format("local identity {} cannot be written: {}", file_.string(), std::strerror(errno));
        return std::nullopt;
    }
    const std::string line = id + "\n";
    const bool written =
        ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
    ::close(fd);
    const bool linked = written && ::link(temp.c_str(), file_.c_str()) == 0;
    const int linkError = errno;
    ::unlink(temp.c_str());
    if (linked)
        return id;
    if (written && linkError == EEXIST)
        return ReadFile(file_, error);
    error = fmt::format("local identity {} cannot be written: {}", file_.string(), std::strerror(linkError));
    return std::nullopt;
}

} // namespace ExpansionMap
