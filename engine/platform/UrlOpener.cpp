/*
 * Checks an address and hands it to an external opener program. Open refuses what IsOpenable
 * rejects, spawns the configured program with the address as one argument, and leaves a detached
 * thread to collect the child's exit status.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

extern char** environ;

namespace lumar::platform
{
namespace
{

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // Only `text` is lowered, so `prefix` must be given in lower case. The size test comes first
    // because std::equal reads prefix.size() characters of `text`.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

} // namespace

bool UrlOpener::IsOpenable(std::string_view url)
{
    const bool scheme = (StartsWithNoCase(url, "https://") && url.size() > 8) ||
                        (StartsWithNoCase(url, "http://") && url.size() > 7) ||
                        (StartsWithNoCase(url, "mailto:") && url.size() > 7);
    if (!scheme)
        return false;
    return std::none_of(url.begin(), url.end(),
                        [](char c)
                        {
                            const auto u = static_cast<unsigned char>(c);
                            // The cast keeps bytes from 0x80 up out of the control range where
                            // char is signed; UTF-8 text therefore passes.
                            return u <= 0x20 || u == 0x7f;
                        });
}

bool UrlOpener::Open(std::string_view url)
{
    if (!IsOpenable(url))
    {
        Log::Warning("url opener: an address that is not a web or mail address is refused");
        return false;
    }
    const std::string program = Settings::GetString("desktop.url_opener", "xdg-open");
    std::string address(url);
    // argv points into `program` and `address`, which must outlive the spawn call. The null ends
    // the list.
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0)
    {
        Log::Warning("url opener: {} could not start ({})", program, std::strerror(error));
        return false;
    }
    // The opener is reaped when it ends, without holding the frame.
    std::thread(
        [pid]
        {
            int status = 0;
            // A signal can interrupt the wait; without the retry the child could remain a zombie.
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
            {
            }
        })
        .detach();
    return true;
}

} // namespace lumar::platform
