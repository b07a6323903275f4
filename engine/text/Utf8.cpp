/*
 * Converts between UTF-8 bytes and code points. ToUtf32 calls DecodeUtf8 until the input is used
 * up, which ends because each call moves `pos` forward by at least one byte, even on malformed
 * input.
 */
#include "engine/text/Utf8.h"

namespace lumar::text
{

// `pos` must be below s.size(), as the first byte is read before any length check.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos)
{
    constexpr char32_t kBad = 0xFFFD;
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80)
    {
        ++pos;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0)
    {
        extra = 1;
        cp = b0 & 0x1F;
    }
    else if ((b0 & 0xF0) == 0xE0)
    {
        extra = 2;
        cp = b0 & 0x0F;
    }
    else if ((b0 & 0xF8) == 0xF0)
    {
        extra = 3;
        cp = b0 & 0x07;
    }
    else
    {
        ++pos;
        return kBad;
    }
    // The sequence would run past the end. Skipping just the lead byte means a cut-off E2 82
    // yields U+FFFD twice.
    if (pos + static_cast<std::size_t>(extra) >= s.size())
    {
        ++pos;
        return kBad;
    }
    for (int i = 1; i <= extra; ++i)
    {
        const auto b = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
        // The offending byte is left for the next call, so C3 41 gives U+FFFD and then 'A'.
        if ((b & 0xC0) != 0x80)
        {
            ++pos;
            return kBad;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

void AppendUtf8(std::u32string_view cps, std::string& out)
{
    for (char32_t cp : cps)
    {
        if (cp < 0x80)
        {
            out.push_back(static_cast<char>(cp));
        }
        else if (cp < 0x800)
        {
            // U+00E9 becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        else if (cp < 0x10000)
        {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        else
        {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
}

std::u32string ToUtf32(std::string_view s)
{
    std::u32string out;
    // A code point uses at least one byte, so the byte count is enough room.
    out.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size())
    {
        out.push_back(DecodeUtf8(s, pos));
    }
    return out;
}

} // namespace lumar::text
