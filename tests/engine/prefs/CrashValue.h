#pragma once

#include <optional>
#include <string>

namespace lumar::testing
{
// A self-checking value for write n: "n:<n>:<len>:" then len pattern characters.
inline std::string CrashValue(long n)
{
    const std::size_t length = 1000 + static_cast<std::size_t>(n % 7) * 40000;
    std::string text = "n:" + std::to_string(n) + ":" + std::to_string(length) + ":";
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<char>('a' + (static_cast<std::size_t>(n) + i) % 26);
    return text;
}

// The n of a complete value; nullopt for a torn or foreign one.
inline std::optional<long> CheckCrashValue(const std::string& text)
{
    if (text.rfind("n:", 0) != 0)
        return std::nullopt;
    const auto a = text.find(':', 2);
    if (a == std::string::npos)
        return std::nullopt;
    const long n = std::stol(text.substr(2, a - 2));
    return text == CrashValue(n) ? std::optional<long>(n) : std::nullopt;
}
} // namespace lumar::testing
