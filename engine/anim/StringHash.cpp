/*
 * Computes a CRC-32 of the text's bytes with one lookup per byte in a table built at compile time.
 */
#include "engine/anim/StringHash.h"

#include <array>
#include <cstdint>

namespace lumar::anim
{
namespace
{

constexpr std::array<std::uint32_t, 256> MakeTable()
{
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i)
    {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

constexpr auto kTable = MakeTable();

} // namespace

int StringToHash(std::string_view text)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : text)
    {
        crc = kTable[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    }
    // Hashes with the top bit set come back negative, so compare them for equality and do not
    // assume a positive range.
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

} // namespace lumar::anim
