#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/base/BigInteger.h"

namespace ExpansionMap::TableText
{

// Replaces {0}, {1}, ... of a localised format with the arguments; other text stays.
std::string Format(std::string_view format, const std::vector<std::string>& args);
// The decimal integer text with thousands separators ("1,234,567"); empty when the text is not
// an optionally signed run of decimal digits (surrounding blanks allowed).
std::string ThousandsOrEmpty(std::string_view text);
// The big number as unit text with three decimals.
std::string UnitText(const BigInteger& value);

} // namespace ExpansionMap::TableText
