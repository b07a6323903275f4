#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumar::text
{

// Decodes one code point at `pos` and advances it; malformed bytes yield U+FFFD and skip one byte.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos);

// Appends the UTF-8 form of `cp` to `out`.
void AppendUtf8(std::u32string_view cps, std::string& out);

// Whole-string decoding.
std::u32string ToUtf32(std::string_view s);

} // namespace lumar::text
