#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "game/base/EnumNames.h"

namespace ExpansionMap::TableJson
{

using Json = nlohmann::ordered_json;

// Thrown when a row holds a value that does not fit its column; the table loader turns it
// into its load error, like any other parse failure.
class ColumnError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowColumn(const char* key, const char* expected, const Json& value);

// Integer column of any width: accepts a JSON integer (or a float with no fraction) in range.
template <class T> T ReadInteger(const Json& value, const char* key)
{
    if (value.is_number_integer())
    {
        if (value.is_number_unsigned())
        {
            const auto v = value.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return static_cast<T>(v);
        }
        else
        {
            const auto v = value.get<std::int64_t>();
            if (v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                (v < 0 ||
                 static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
                return static_cast<T>(v);
        }
    }
    else if (value.is_number_float())
    {
        // Range before the conversion: a double outside T does not convert. Both bounds are
        // exact doubles (T's minimum, and 2^digits just above T's maximum).
        const double d = value.get<double>();
        const double lower = static_cast<double>(std::numeric_limits<T>::min());
        const double upper = 2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1);
        if (d >= lower && d < upper && d == std::trunc(d))
            return static_cast<T>(d);
    }
    ThrowColumn(key, "an integer in range", value);
}

void Read(const Json& row, const char* key, bool& out);
void Read(const Json& row, const char* key, std::string& out);
void Read(const Json& row, const char* key, float& out);
void Read(const Json& row, const char* key, double& out);

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void Read(const Json& row, const char* key,
                                                                      T& out)
{
    auto it = row.find(key);
    if (it == row.end() || it->is_null())
        return;
    out = ReadInteger<T>(*it, key);
}

// Enumeration column: the member's value as a number, or its name as text.
template <class E>
requires std::is_enum_v<E>
void Read(const Json& row, const char* key, E& out)
{
    auto it = row.find(key);
    if (it == row.end() || it->is_null())
        return;
    if (it->is_string())
    {
        if constexpr (HasEnumNames<E>::value)
        {
            if (auto member = EnumFromName<E>(it->get_ref<const std::string&>()))
            {
                out = *member;
                return;
            }
        }
        ThrowColumn(key, "a member name", *it);
    }
    out = static_cast<E>(ReadInteger<std::underlying_type_t<E>>(*it, key));
}

// The array of rows of a table text; throws on text that is not a JSON array of objects.
const Json& RequireRowArray(const Json& document);

} // namespace ExpansionMap::TableJson
