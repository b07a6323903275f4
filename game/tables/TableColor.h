#pragma once

#include <cstdint>
#include <string_view>

namespace ExpansionMap
{

// A colour of four bytes, as the tables give it in hexadecimal text.
struct TableColor
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    // Drops every "0x" and "#", reads red, green and blue from the first three digit pairs and
    // alpha from the fourth when the rest is exactly 8 characters long, else alpha 255. A pair
    // that is not hexadecimal reads as 0.
    static TableColor FromHex(std::string_view hex);

    friend bool operator==(const TableColor&, const TableColor&) = default;
};

} // namespace ExpansionMap
