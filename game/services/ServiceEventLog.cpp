/*
 * Appends service events to a local file, one JSON object per line. Write builds the line with the
 * time and service first, leaves out fields with secret-sounding names, rotates the file when the
 * line would not fit, then opens, appends and closes. No descriptor is kept between calls, so
 * after a rotation the next open simply creates a new file.
 */
#include "game/services/ServiceEventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <system_error>

#include "engine/compat/DateTime.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace ExpansionMap
{
namespace
{

// Takes the name by value because it is lowercased in place, then looks for the words as
// substrings: "purchaseToken" becomes "purchasetoken", contains "token" and is left out.
bool IsSecretName(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 6> kWords{"token",    "secret", "receipt",
                                                            "password", "apikey", "signature"};
    return std::any_of(kWords.begin(), kWords.end(),
                       [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

std::string NowText()
{
    const lumar::compat::DateTime now = lumar::compat::DateTime::UtcNow();
    return now.ToSortableText();
}

} // namespace

ServiceEventLog& ServiceEventLog::Shared()
{
    static ServiceEventLog log;
    return log;
}

std::filesystem::path ServiceEventLog::path() const
{
    const std::filesystem::path folder =
        folder_.empty() ? lumar::Application::persistentDataPath() / "services" : folder_;
    return folder / "outside-services.log";
}

// Works from the oldest file down so that no rename lands on a file still needed: with two kept,
// ".2" is removed, ".1" becomes ".2", then the live file becomes ".1". Errors are ignored, since
// the older files need not exist yet.
void ServiceEventLog::Rotate(const std::filesystem::path& file) const
{
    std::error_code ec;
    const std::string base = file.string();
    std::filesystem::remove(base + "." + std::to_string(kKeptFiles), ec);
    for (int i = kKeptFiles - 1; i >= 1; --i)
        std::filesystem::rename(base + "." + std::to_string(i), base + "." + std::to_string(i + 1), ec);
    std::filesystem::rename(file, base + ".1", ec);
}

bool ServiceEventLog::Write(std::string_view service, const nlohmann::ordered_json& fields)
{
    nlohmann::ordered_json line;
    line["time"] = NowText();
    line["service"] = std::string(service);
    if (fields.is_object())
    {
        for (const auto& [key, value] : fields.items())
        {
            if (!IsSecretName(key))
                line[key] = value;
        }
    }
    // Without indentation the dump stays on one line, and the replace handler substitutes invalid
    // UTF-8 where the default would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const std::filesystem::path file = path();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const auto size = std::filesystem::file_size(file, ec);
    // A file that does not exist yet sets ec and is not rotated. At 262,000 bytes a 200-byte line
    // would pass the cap of 262,144, so the file is rotated first.
    if (!ec && size + text.size() > kMaxBytes)
        Rotate(file);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // The close stands on the left of && so that it runs even after a failed write.
    if (fd >= 0)
        written = (::close(fd) == 0) && written;
    if (!written && !warned_)
    {
        warned_ = true;
        lumar::Log::Warning("outside services: the event log cannot be written");
    }
    return written;
}

} // namespace ExpansionMap
