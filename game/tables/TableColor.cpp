/*
 * Turns hexadecimal colour text into four bytes, with 0 for an unreadable pair instead of a
 * failure.
 */
#include "game/tables/TableColor.h"

#include <string>

namespace ExpansionMap
{

namespace
{
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

uint8_t Pair(const std::string& text, size_t at)
{
    if (at + 1 >= text.size())
        return 0;
    const int hi = HexDigit(text[at]);
    const int lo = HexDigit(text[at + 1]);
    if (hi < 0 || lo < 0)
        return 0;
    // Two digits give at most 15 * 16 + 15 = 255, which fits the byte.
    return static_cast<uint8_t>(hi * 16 + lo);
}
} // namespace

TableColor TableColor::FromHex(std::string_view hex)
{
    std::string text(hex);
    // Searching from the start again also removes a 0x formed by an erase: 00xx becomes 0x, then
    // empty.
    for (size_t pos; (pos = text.find("0x")) != std::string::npos;)
        text.erase(pos, 2);
    std::erase(text, '#');
    TableColor c;
    c.r = Pair(text, 0);
    c.g = Pair(text, 2);
    c.b = Pair(text, 4);
    c.a = text.size() == 8 ? Pair(text, 6) : 255;
    return c;
}

} // namespace ExpansionMap
