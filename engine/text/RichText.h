#pragma once

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace lumar::text
{

// One character of parsed text with the colour in force for it.
struct StyledChar
{
    char32_t codePoint = 0;
    glm::vec4 color{1.0f};
};

// Parses `<color=#rrggbb>`, `<color=#rrggbbaa>`, `<color=name>` (red, green, blue, yellow, white, black,
// orange and the other common names; values may be in double quotes) and `</color>` (nested, innermost
// wins) over `baseColor`.
// Tags that are not well formed stay as literal characters. With `rich` false every character is literal.
std::vector<StyledChar> ParseRichText(std::string_view utf8, glm::vec4 baseColor, bool rich = true);

// Returns the text with every well-formed colour tag removed.
std::string StripRichText(std::string_view utf8);

} // namespace lumar::text
