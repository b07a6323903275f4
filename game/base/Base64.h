#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ExpansionMap
{

// Standard Base64 with padding.
class Base64
{
public:
    static std::string Encode(std::string_view bytes);
    // nullopt for a length that is not a multiple of 4, a character outside the alphabet or misplaced
    // padding.
    static std::optional<std::string> Decode(std::string_view text);
};

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

} // namespace ExpansionMap
