#pragma once

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/compat/DateTime.h"

namespace ExpansionMap::Protocol
{
// The JSON form of the server messages. Each message or record lists its members once, in a static
// `Members(self, visitor)`, own members first and inherited ones after; the writer and the reader
// below both walk that list, so the keys and their order cannot drift apart.
using Json = nlohmann::ordered_json;

// How a missing member is read: Lenient keeps the value the constructor gave it (replies are read so);
// Strict makes it a fault (the server reads requests so). Members marked optional may be missing in both.
enum class Members
{
    Lenient,
    Strict
};

enum class ParseFault
{
    None,
    NotJson,   // the text is no JSON at all
    NotObject, // valid JSON, but the message is not an object
    WrongType, // a member's value cannot be converted to its type (or is out of its range)
    Missing    // a member is missing (Strict only)
};

struct ParseError
{
    ParseFault fault = ParseFault::None;
    std::string member; // path of the offending member ("user.socialAccounts[0].id"); empty for the text
    std::string what;

    explicit operator bool() const { return fault != ParseFault::None; }
    // "<member>: <what>", or just what when there is no member.
    std::string Describe() const { return member.empty() ? what : member + ": " + what; }
};

template <class T> struct Parsed
{
    std::optional<T> value;
    ParseError error;

    bool ok() const { return value.has_value(); }
};

// A record or message: something with a member list.
class JsonWriter;
template <class T>
concept Record = requires(T& t, const T& c, JsonWriter& w)
{
    T::Members(c, w);
};

template <class T> struct IsVector : std::false_type
{
};
template <class T> struct IsVector<std::vector<T>> : std::true_type
{
};

// Appends each member to a JSON object in list order.
class JsonWriter
{
public:
    explicit JsonWriter(Json& object) : object_(object) {}

    template <class V> void operator()(const char* key, const V& value) { Put(key, Value(value)); }
    // A member written only when it has a value.
    template <class V> void Optional(const char* key, const std::optional<V>& value)
    {
        if (value)
            Put(key, Value(*value));
    }

    template <class V> static Json Value(const V& value)
    {
        if constexpr (std::is_same_v<V, std::string>)
            return Json(value);
        else if constexpr (std::is_same_v<V, std::optional<std::string>>)
            return value ? Json(*value) : Json(nullptr);
        else if constexpr (std::is_same_v<V, lumar::compat::DateTime>)
            return Json(value.ToSortableText());
        else if constexpr (std::is_enum_v<V>)
            return Json(static_cast<int64_t>(static_cast<std::underlying_type_t<V>>(value)));
        else if constexpr (std::is_same_v<V, uint8_t>)
            return Json(static_cast<uint64_t>(value));
        else if constexpr (std::is_integral_v<V>)
            return Json(static_cast<int64_t>(value));
        else if constexpr (std::is_same_v<V, float>)
            return Json(ShortestDouble(value));
        else if constexpr (std::is_floating_point_v<V>)
            return Json(static_cast<double>(value));
        else if constexpr (IsVector<V>::value)
        {
            Json array = Json::array();
            for (const auto& item : value)
                array.push_back(Value(item));
            return array;
        }
        else
        {
            static_assert(Record<V>, "no JSON form for this member type");
            Json object = Json::object();
            JsonWriter writer(object);
            V::Members(value, writer);
            return object;
        }
    }

private:
    // The double of a float's shortest text, so 4.99f is written as 4.99 rather than 4.989999771118164.
    static double ShortestDouble(float value)
    {
        if (!std::isfinite(value))
            return 0.0;
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        *end = '\0';
        return std::strtod(text, nullptr);
    }

    void Put(const char* key, Json value)
    {
        object_.get_ref<Json::object_t&>().emplace_back(key, std::move(value));
    }

    Json& object_;
};

// Reads each member from a JSON object in list order; stops at the first fault, which it records.
class JsonReader
{
public:
    JsonReader(const Json& object, Members members, ParseError& error, std::string path = {})
        : object_(object), members_(members), error_(error), path_(std::move(path))
    {
    }

    template <class V> void operator()(const char* key, V& field)
    {
        if (error_)
            return;
        auto it = object_.find(key);
        if (it == object_.end())
        {
            if (members_ == Members::Strict)
                Fail(ParseFault::Missing, Path(key), "missing");
            return;
        }
        ReadValue(*it, field, Path(key));
    }

    // A member that may be missing or null in every mode; either reads as no value.
    template <class V> void Optional(const char* key, std::optional<V>& field)
    {
        if (error_)
            return;
        auto it = object_.find(key);
        if (it == object_.end() || it->is_null())
        {
            field.reset();
            return;
        }
        V value{};
        ReadValue(*it, value, Path(key));
        if (!error_)
            field = std::move(value);
    }

    // Reads a whole object as T (members the object lacks as the mode says).
    template <class T>
    static bool ReadObject(const Json& json, T& record, Members members, ParseError& error,
                           const std::string& path)
    {
        JsonReader reader(json, members, error, path);
        T::Members(record, reader);
        return !error;
    }

private:
    std::string Path(const char* key) const { return path_.empty() ? std::string(key) : path_ + "." + key; }

    void Fail(ParseFault fault, std::string member, std::string what)
    {
        if (error_)
            return;
        error_.fault = fault;
        error_.member = std::move(member);
        error_.what = std::move(what);
    }

    void WrongType(const std::string& path, const char* expected)
    {
        Fail(ParseFault::WrongType, path, std::string("expected ") + expected);
    }

    static std::optional<int64_t> Integer(const Json& json)
    {
        if (json.is_number_unsigned())
        {
            const uint64_t v = json.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return std::nullopt;
            return static_cast<int64_t>(v);
        }
        if (json.is_number_integer())
            return json.get<int64_t>();
        return std::nullopt;
    }

    template <class I> void ReadInteger(const Json& json, I& field, const std::string& path, const char* name)
    {
        const auto v = Integer(json);
        if (!v || *v < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
            *v > static_cast<int64_t>(std::numeric_limits<I>::max()))
            return WrongType(path, name);
        field = static_cast<I>(*v);
    }

    template <class V> void ReadValue(const Json& json, V& field, const std::string& path)
    {
        if constexpr (std::is_same_v<V, std::string>)
        {
            if (json.is_null())
                field.clear();
            else if (json.is_string())
                field = json.get_ref<const std::string&>();
            else
                WrongType(path, "a string");
        }
        else if constexpr (std::is_same_v<V, std::optional<std::string>>)
        {
            if (json.is_null())
                field.reset();
            else if (json.is_string())
                field = json.get_ref<const std::string&>();
            else
                WrongType(path, "a string");
        }
        else if constexpr (std::is_same_v<V, lumar::compat::DateTime>)
        {
            std::optional<lumar::compat::DateTime> parsed;
            if (json.is_string())
                parsed = lumar::compat::DateTime::ParseSortable(json.get_ref<const std::string&>());
            if (!parsed)
                return WrongType(path, "a date-time text");
            field = *parsed;
        }
        else if constexpr (std::is_enum_v<V>)
        {
            std::underlying_type_t<V> number{};
            ReadInteger(json, number, path, "an enumeration number");
            if (!error_)
                field = static_cast<V>(number);
        }
        else if constexpr (std::is_same_v<V, uint8_t>)
            ReadInteger(json, field, path, "a byte");
        else if constexpr (std::is_same_v<V, int32_t>)
            ReadInteger(json, field, path, "an int");
        else if constexpr (std::is_same_v<V, int64_t>)
            ReadInteger(json, field, path, "a long");
        else if constexpr (std::is_floating_point_v<V>)
        {
            if (!json.is_number())
                return WrongType(path, "a number");
            const double d = json.get<double>();
            if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<V>::max()))
                return WrongType(path, "a number in range");
            field = static_cast<V>(d);
        }
        else if constexpr (IsVector<V>::value)
        {
            if (json.is_null())
                return field.clear();
            if (!json.is_array())
                return WrongType(path, "a list");
            V list;
            list.reserve(json.size());
            for (std::size_t i = 0; i < json.size() && !error_; ++i)
            {
                typename V::value_type item{};
                ReadValue(json[i], item, path + "[" + std::to_string(i) + "]");
                list.push_back(std::move(item));
            }
            if (!error_)
                field = std::move(list);
        }
        else
        {
            static_assert(Record<V>, "no JSON form for this member type");
            if (json.is_null())
                return;
            if (!json.is_object())
                return WrongType(path, "an object");
            V record{};
            if (ReadObject(json, record, members_, error_, path))
                field = std::move(record);
        }
    }

    const Json& object_;
    Members members_;
    ParseError& error_;
    std::string path_;
};

// The JSON object of a message or record.
template <Record T> Json ToJson(const T& message)
{
    return JsonWriter::Value(message);
}

// The compact JSON text of a message (no indentation); invalid UTF-8 in a text is replaced, never thrown.
template <Record T> std::string Write(const T& message)
{
    return ToJson(message).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reads a message from a JSON object; members the object lacks as `members` says.
template <Record T> Parsed<T> FromJson(const Json& json, Members members = Members::Lenient)
{
    Parsed<T> out;
    if (!json.is_object())
    {
        out.error = {ParseFault::NotObject, {}, "not a JSON object"};
        return out;
    }
    T message{};
    if (JsonReader::ReadObject(json, message, members, out.error, {}))
        out.value = std::move(message);
    return out;
}

// Reads a message from its text; every fault, including text that is no JSON, is a result, never an
// exception.
template <Record T> Parsed<T> Parse(std::string_view text, Members members = Members::Lenient)
{
    try
    {
        const Json json = Json::parse(text, nullptr, false);
        if (json.is_discarded())
        {
            Parsed<T> out;
            out.error = {ParseFault::NotJson, {}, "not JSON"};
            return out;
        }
        return FromJson<T>(json, members);
    }
    catch (const std::exception& e)
    {
        Parsed<T> out;
        out.error = {ParseFault::NotJson, {}, e.what()};
        return out;
    }
}

} // namespace ExpansionMap::Protocol
