#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/compat/DateTime.h"
#include "game/base/BigInteger.h"
#include "game/base/EnumNames.h"

namespace ExpansionMap::SaveJson
{
// Field readers and writers shared by the saved records. Every reader leaves the field unchanged when
// the key is missing or its value has the wrong type, so a record keeps its creation defaults; keys
// that no record member reads are ignored.
using Json = nlohmann::ordered_json;

// Largest integer a double holds exactly; 64-bit values beyond it are written as quoted text.
inline constexpr int64_t kExactDoubleLimit = int64_t{1} << 53;

inline std::optional<int64_t> AsInt64(const Json& value)
{
    if (value.is_number_integer())
    {
        if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            return std::nullopt;
        return value.get<int64_t>();
    }
    if (value.is_number_float())
    {
        const double d = value.get<double>();
        if (!std::isfinite(d) || d < -9.2e18 || d > 9.2e18)
            return std::nullopt;
        return static_cast<int64_t>(d);
    }
    if (value.is_string())
    {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.empty() || text.size() > 20)
            return std::nullopt;
        size_t pos = 0;
        bool negative = false;
        if (text[0] == '-')
        {
            negative = true;
            pos = 1;
        }
        if (pos == text.size())
            return std::nullopt;
        uint64_t magnitude = 0;
        for (; pos < text.size(); ++pos)
        {
            const char c = text[pos];
            if (c < '0' || c > '9')
                return std::nullopt;
            const uint64_t digit = static_cast<uint64_t>(c - '0');
            if (magnitude > (static_cast<uint64_t>(INT64_MAX) + 1 - digit) / 10)
                return std::nullopt;
            magnitude = magnitude * 10 + digit;
        }
        if (!negative && magnitude > static_cast<uint64_t>(INT64_MAX))
            return std::nullopt;
        return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    }
    return std::nullopt;
}

inline void Read(const Json& json, const char* key, int64_t& field)
{
    auto it = json.find(key);
    if (it == json.end())
        return;
    if (auto v = AsInt64(*it))
        field = *v;
}

inline void Read(const Json& json, const char* key, int32_t& field)
{
    auto it = json.find(key);
    if (it == json.end())
        return;
    if (auto v = AsInt64(*it); v && *v >= INT32_MIN && *v <= INT32_MAX)
        field = static_cast<int32_t>(*v);
}

inline void Read(const Json& json, const char* key, bool& field)
{
    auto it = json.find(key);
    if (it != json.end() && it->is_boolean())
        field = it->get<bool>();
}

inline void Read(const Json& json, const char* key, float& field)
{
    auto it = json.find(key);
    if (it != json.end() && it->is_number())
        field = it->get<float>();
}

inline void Read(const Json& json, const char* key, std::vector<int32_t>& field)
{
    auto it = json.find(key);
    if (it == json.end() || !it->is_array())
        return;
    field.clear();
    for (const auto& item : *it)
    {
        if (auto v = AsInt64(item); v && *v >= INT32_MIN && *v <= INT32_MAX)
            field.push_back(static_cast<int32_t>(*v));
    }
}

// Enumerations: the member name; a value that is no member is written as its number. Either is read.
template <class E>
requires std::is_enum_v<E> inline void Read(const Json& json, const char* key, E& field)
{
    auto it = json.find(key);
    if (it == json.end())
        return;
    if (it->is_string())
    {
        if (auto member = EnumFromName<E>(it->get_ref<const std::string&>()))
            field = *member;
    }
    else if (auto v = AsInt64(*it))
    {
        field = static_cast<E>(*v);
    }
}

template <class E>
requires std::is_enum_v<E> inline Json EnumJson(E value)
{
    const std::string_view name = EnumName(value);
    if (name.empty())
        return Json(static_cast<int64_t>(ToUnderlying(value)));
    return Json(std::string(name));
}

inline Json Int64Json(int64_t value)
{
    if (value > kExactDoubleLimit || value < -kExactDoubleLimit)
        return Json(std::to_string(value));
    return Json(value);
}

// Date-time values as "yyyy-MM-ddTHH:mm:ss" (Z for UTC and local).
inline Json DateTimeJson(const lumar::compat::DateTime& value)
{
    return Json(value.ToSortableText());
}

inline void Read(const Json& json, const char* key, lumar::compat::DateTime& field)
{
    auto it = json.find(key);
    if (it == json.end() || !it->is_string())
        return;
    if (auto parsed = lumar::compat::DateTime::ParseSortable(it->get_ref<const std::string&>()))
        field = *parsed;
}

// A big number {"m_Length", "m_Value"}; a missing key keeps the field, a bad value reads as zero.
inline void ReadBig(const Json& json, const char* key, BigInteger& field)
{
    auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return;
    from_json(*it, field);
}

// A list of records read with T::FromJson(json, T&); entries that are not objects are skipped.
template <class T> void ReadList(const Json& json, const char* key, std::vector<T>& field)
{
    auto it = json.find(key);
    if (it == json.end() || !it->is_array())
        return;
    field.clear();
    for (const auto& item : *it)
    {
        if (!item.is_object())
            continue;
        T record;
        T::FromJson(item, record);
        field.push_back(std::move(record));
    }
}

template <class T> Json ListJson(const std::vector<T>& list)
{
    Json array = Json::array();
    auto& items = array.get_ref<Json::array_t&>();
    items.reserve(list.size());
    for (const auto& item : list)
        items.push_back(item.ToJson());
    return array;
}

// An empty object with room for a record's members.
inline Json Object(std::size_t members)
{
    Json object = Json::object();
    object.get_ref<Json::object_t&>().reserve(members);
    return object;
}

// Appends a member; each record writes each of its keys once, in declaration order, so no lookup is
// needed.
template <class V> void Put(Json& object, const char* key, V&& value)
{
    object.get_ref<Json::object_t&>().emplace_back(key, std::forward<V>(value));
}

// A nested record read in place; a missing or non-object value keeps the default record.
template <class T> void ReadRecord(const Json& json, const char* key, T& field)
{
    auto it = json.find(key);
    if (it != json.end() && it->is_object())
        T::FromJson(*it, field);
}

} // namespace ExpansionMap::SaveJson
