#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumar::ui
{

// Parses RFC 4180 CSV: quoted fields may hold commas, quotes ("") and line breaks. LF and CRLF line
// ends are accepted, a UTF-8 byte order mark is skipped and a final empty line is dropped.
// An unterminated quote runs to the end of the text (and sets `malformed` when given).
std::vector<std::vector<std::string>> ParseCsv(std::string_view text, bool* malformed = nullptr);

} // namespace lumar::ui
