/*
 * Converts bytes to padded Base64 text and back, and separately checks bytes for well-formed
 * UTF-8. Both directions move a group through a 24-bit integer, three bytes on one side and four
 * 6-bit values on the other. The decode table is derived from the alphabet that Encode writes, so
 * the two cannot drift apart. Decode does not run the UTF-8 check; a caller that needs text has to
 * call it on the result.
 */
#include "game/base/Base64.h"

#include <array>
#include <cstdint>

namespace ExpansionMap
{

namespace
{
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable()
{
    // Zero is the valid value of 'A', so characters outside the alphabet need -1 as their mark.
    std::array<int8_t, 256> table{};
    for (auto& v : table)
        v = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();
} // namespace

std::string Base64::Encode(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
    {
        // The uint8_t casts keep bytes from 0x80 up from being sign-extended over their
        // neighbours.
        const uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) |
                           uint32_t(uint8_t(bytes[i + 2]));
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0)
    {
        // The missing bytes count as zero bits. "M" (0x4D) gives n = 0x4D0000, the values 19 and
        // 16, and so "TQ==".
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2)
            n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text)
{
    // Empty text passes and decodes to an empty string, which is distinct from nullopt.
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4)
    {
        const bool last = i + 4 == text.size();
        int pad = 0;
        uint32_t n = 0;
        for (int k = 0; k < 4; ++k)
        {
            const char c = text[i + k];
            if (c == '=')
            {
                // Padding may stand only in the third and fourth place of the last group.
                if (!last || k < 2)
                    return std::nullopt;
                ++pad;
                // Shifting in zero bits keeps the real bytes at the positions the output below
                // expects.
                n <<= 6;
                continue;
            }
            if (pad > 0)
                return std::nullopt; // data after padding
            const int8_t v = kDecode[static_cast<unsigned char>(c)];
            if (v < 0)
                return std::nullopt;
            n = (n << 6) | uint32_t(v);
        }
        out.push_back(char((n >> 16) & 0xFF));
        if (pad < 2)
            out.push_back(char((n >> 8) & 0xFF));
        if (pad < 1)
            out.push_back(char(n & 0xFF));
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size())
    {
        const uint8_t c = uint8_t(bytes[i]);
        if (c < 0x80)
        {
            ++i;
            continue;
        }
        int extra = 0;
        uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0)
        {
            extra = 1;
            cp = c & 0x1F;
        }
        else if ((c & 0xF0) == 0xE0)
        {
            extra = 2;
            cp = c & 0x0F;
        }
        else if ((c & 0xF8) == 0xF0)
        {
            extra = 3;
            cp = c & 0x07;
        }
        else
        {
            return false;
        }
        // The last continuation byte must lie inside the input; this keeps the reads in the loop
        // below within bounds.
        if (i + static_cast<std::size_t>(extra) >= bytes.size())
            return false;
        for (int k = 1; k <= extra; ++k)
        {
            const uint8_t cc = uint8_t(bytes[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Smallest code point that needs each number of extra bytes. C0 80 decodes to 0 with one
        // extra byte, below 0x80, so it is rejected as overlong.
        static constexpr uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

} // namespace ExpansionMap
