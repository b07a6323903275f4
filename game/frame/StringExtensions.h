/*
 * Emptiness checks for strings; the pointer overload also counts null as empty.
 */
#pragma once

#include <string>
#include <string_view>

namespace ExpansionMap
{

class StringExtensions
{
public:
    static bool IsNullOrEmpty(const std::string* str) { return str == nullptr || str->empty(); }
    static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
};

} // namespace ExpansionMap
