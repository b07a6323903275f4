/*
 * Builds a checked GameServerOptions from the text values in the settings layers, one setting
 * after another, and gives up at the first that is missing or malformed. Numbers pass through Trim
 * and then ParseNumber, so blanks around a value are accepted but stray characters inside it are
 * not. An optional number that is not set leaves the default already held by the options object. A
 * failure reaches the caller as an empty optional, with a reason that Fail stores if the caller
 * asked for one.
 */
#include "server/http/GameServerSettings.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "engine/core/ContentFolder.h"
#include "engine/core/Settings.h"

namespace lumar::server
{
namespace
{
// Narrows the view without copying, so the result points into the caller's text and must not
// outlive it. Text of blanks alone comes back empty.
std::string_view Trim(std::string_view text)
{
    // std::isspace is undefined for negative values, which a plain char can hold for a non-ASCII
    // byte, hence the cast.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Accepts only text that is one number from end to end and fits T: "12" gives 12, while "12x",
// "+5", empty text and a value too large for T give nullopt.
template <class T> std::optional<T> ParseNumber(std::string_view text)
{
    T value{};
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports success even when it stops early, as at the x of "12x", so the end
    // pointer must be compared too.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool Fail(std::string* error, std::string reason)
{
    if (error)
        *error = std::move(reason);
    return false;
}
} // namespace

bool IsValidApiKey(std::string_view key)
{
    if (key.size() != 32)
        return false;
    // std::isalnum follows the C locale, which may count bytes above 127 as letters; the second
    // test keeps the key ASCII.
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) > 127)
            return false;
    return true;
}

// Takes entries off the front of the text, one per round. A bad entry discards the grants parsed
// before it, and a repeated user_idx is kept, in order. A trailing comma is an error: "12:1,"
// leaves an empty second entry, which has no colon.
std::optional<std::vector<TesterGrant>> ParseTesters(std::string_view text, std::string* error)
{
    std::vector<TesterGrant> out;
    if (Trim(text).empty())
        return out;
    while (true)
    {
        const std::size_t comma = text.find(',');
        // Without a comma, npos makes substr take all the remaining text, which is the last entry.
        const std::string_view entry = Trim(text.substr(0, comma));
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos)
        {
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
            Fail(error, "'" + std::string(entry) + "' is not user_idx:role");
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
            return std::nullopt;
        }
        const auto idx = ParseNumber<std::int32_t>(Trim(entry.substr(0, colon)));
        // Only the first colon splits, so "1:2:3" gives the role text "2:3", which is no number
        // and is refused.
        const auto role = ParseNumber<int>(Trim(entry.substr(colon + 1)));
        if (!idx || *idx <= 0 || !role || (*role != 0 && *role != 1 && *role != 99))
        {
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
            Fail(error, "'" + std::string(entry) + "' is not user_idx:role (role 0, 1 or 99)");
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
            return std::nullopt;
        }
        out.push_back({*idx, *role});
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return out;
}

std::optional<GameServerOptions> GameServerOptionsFromSettings(std::string* error)
{
    using namespace settings_keys;
    GameServerOptions options;

    const std::string apiKey = Settings::GetString(kApiKey);
    if (apiKey.empty())
    {
        Fail(error,
             std::string(kApiKey) + " is not set (32 letters and digits; environment LUMAR_SERVER_API_KEY)");
        return std::nullopt;
    }
    if (!IsValidApiKey(apiKey))
    {
        Fail(error, std::string(kApiKey) + " must be 32 letters and digits");
        return std::nullopt;
    }
    options.api.apiKey = apiKey;

    if (const auto text = Settings::Get(kMaxBodyBytes))
    {
        // The value is checked while still signed, so the cast to size_t below never sees a
        // negative number.
        const auto bytes = ParseNumber<long long>(Trim(*text));
        if (!bytes || *bytes < 1)
        {
            Fail(error, std::string(kMaxBodyBytes) + " must be a whole number of bytes above 0");
            return std::nullopt;
        }
        options.api.maxBodyBytes = static_cast<std::size_t>(*bytes);
    }
    if (const auto text = Settings::Get(kMaxPlayDataBytes))
    {
        const auto bytes = ParseNumber<std::int64_t>(Trim(*text));
        if (!bytes || *bytes < 1)
        {
            Fail(error, std::string(kMaxPlayDataBytes) + " must be a whole number of bytes above 0");
            return std::nullopt;
        }
        options.api.maxPlayDataBytes = *bytes;
    }

    if (const auto text = Settings::Get(kStatus))
    {
        const auto value = ParseNumber<int>(Trim(*text));
        if (!value || (*value != 0 && *value != 1))
        {
            Fail(error, std::string(kStatus) + " must be 0 (running) or 1 (not yet open)");
            return std::nullopt;
        }
        // Only 0 and 1 get this far, so narrowing to eight bits loses nothing.
        options.api.serverStatus = static_cast<std::uint8_t>(*value);
    }
    if (const auto text = Settings::Get(kOpenDate))
    {
        const auto value = ParseNumber<std::int64_t>(Trim(*text));
        if (!value || *value < 0)
        {
            Fail(error, std::string(kOpenDate) + " must be milliseconds since 1970 UTC (0 or more)");
            return std::nullopt;
        }
        options.api.serverOpenDate = *value;
    }
    options.api.sandboxReceiptKey = Settings::GetString(kSandboxReceiptKey);

    // Each row points at the field of `options` it fills, so both counts share one check. For
    // server.threads, "0" and "1025" are refused and "1024" is accepted.
    const struct
    {
        std::string_view key;
        int* value;
        int most;
    } counts[] = {{kThreads, &options.threads, 1024}, {kMaxConnections, &options.maxConnections, 1000000}};
    for (const auto& count : counts)
        if (const auto text = Settings::Get(count.key))
        {
            const auto value = ParseNumber<int>(Trim(*text));
            if (!value || *value < 1 || *value > count.most)
            {
                Fail(error, std::string(count.key) + " must be a whole number from 1 to " +
                                std::to_string(count.most));
                return std::nullopt;
            }
            *count.value = *value;
        }

    // ParseTesters does not know the setting's name, so its reason is caught here and the key put
    // in front: "server.testers: '5' is not user_idx:role".
    std::string reason;
    const auto testers = ParseTesters(Settings::GetString(kTesters), &reason);
    if (!testers)
    {
        Fail(error, std::string(kTesters) + ": " + reason);
        return std::nullopt;
    }
    options.testers = *testers;

    const ContentFolder::Search content = ContentFolder::Find();
    if (content.found.empty())
    {
        Fail(error, "no content folder; searched " + content.SearchedText());
        return std::nullopt;
    }
    options.api.contentDir = content.found.string();
    return options;
}
} // namespace lumar::server
