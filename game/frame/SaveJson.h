#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/compat/DateTime.h"
#include "engine/core/Log.h"
#include "game/base/BigInteger.h"
#include "game/base/EnumNames.h"

namespace ExpansionMap::SaveJson
{
// Field readers and writers shared by the saved records. Every reader leaves the field unchanged when
// the key is missing or its value has the wrong type, so a record keeps its creation defaults; keys
// that no record member reads are ignored. A value of the wrong type, and a number outside its
// field's range (clamped to it), is noted with its path while a FieldProblems scope is alive.
using Json = nlohmann::ordered_json;

// Deepest nesting of arrays and objects a stored or imported record may have; real records stay far
// below it, and a deeper text is treated as corrupt before it is parsed.
inline constexpr int kMaxRecordDepth = 64;

// Whether the JSON text nests arrays and objects deeper than maxDepth (brackets in strings do not count).
inline bool NestsDeeperThan(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        }
        else if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            if (++depth > maxDepth)
                return true;
        }
        else if (c == ']' || c == '}')
            --depth;
    }
    return false;
}

// A stored or imported record's text as a JSON object; nullopt, with the reason in `why`, when it nests
// deeper than kMaxRecordDepth, does not parse or is no object.
inline std::optional<Json> ParseRecord(std::string_view text, std::string* why = nullptr)
{
    const auto refuse = [why](const char* reason)
    {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (NestsDeeperThan(text, kMaxRecordDepth))
        return refuse("nested too deep");
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded())
        return refuse("not JSON");
    if (!json.is_object())
        return refuse("no JSON object");
    return json;
}

// Counts, while alive on this thread, the entries that list readers dropped (repeats of a keyed entry,
// entries past a list's cap); the import refuses a record that had any.
class DroppedEntries
{
public:
    DroppedEntries() : previous_(current_) { current_ = this; }
    ~DroppedEntries() { current_ = previous_; }
    DroppedEntries(const DroppedEntries&) = delete;
    DroppedEntries& operator=(const DroppedEntries&) = delete;

    std::size_t count() const { return count_; }
    const std::string& firstList() const { return firstList_; } // the first list that lost entries

    static void Note(const char* list, std::size_t dropped)
    {
        for (DroppedEntries* scope = current_; scope != nullptr; scope = scope->previous_)
        {
            if (scope->count_ == 0)
                scope->firstList_ = list;
            scope->count_ += dropped;
        }
    }

private:
    static inline thread_local DroppedEntries* current_ = nullptr;
    DroppedEntries* previous_;
    std::size_t count_ = 0;
    std::string firstList_;
};

// Notes, while alive on this thread, the fields that readers could not take as stored: a value of the
// wrong type (the field keeps its default) or a number outside the field's range (clamped). Each is
// logged as "<record>: <path> ..." (e.g. "userdata_main: stone.level ..."); without a scope only the
// key is logged. The load keeps a record with any under its backup key before it can be overwritten.
class FieldProblems
{
public:
    explicit FieldProblems(std::string record) : record_(std::move(record)), previous_(current_)
    {
        current_ = this;
    }
    ~FieldProblems() { current_ = previous_; }
    FieldProblems(const FieldProblems&) = delete;
    FieldProblems& operator=(const FieldProblems&) = delete;

    std::size_t count() const { return count_; }

    // A stored value at `key` of the current path, and what became of it.
    static void Note(std::string_view key, const Json& value, std::string_view outcome)
    {
        std::string shown = value.is_structured() ? std::string(value.type_name()) : value.dump();
        if (shown.size() > 40)
            shown = shown.substr(0, 37) + "...";
        FieldProblems* scope = current_;
        if (scope == nullptr)
        {
            lumar::Log::Warning("saved record: {} holds {}; {}", key, shown, outcome);
            return;
        }
        ++scope->count_;
        const char* dot = scope->path_.empty() || key.empty() ? "" : ".";
        lumar::Log::Warning("{}: {}{}{} holds {}; {}", scope->record_, scope->path_, dot, key, shown,
                            outcome);
    }

    // Adds "key" (or "key[index]") to the path of the fields read while alive.
    class Within
    {
    public:
        explicit Within(std::string_view key) : Within(key, std::string_view()) {}
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
        Within(std::string_view key, std::size_t index) : Within(key, "[" + std::to_string(index) + "]") {}
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
        ~Within()
        {
            if (scope_ != nullptr)
                scope_->path_.resize(size_);
        }
        Within(const Within&) = delete;
        Within& operator=(const Within&) = delete;

    private:
        Within(std::string_view key, std::string_view suffix) : scope_(current_)
        {
            if (scope_ == nullptr)
                return;
            size_ = scope_->path_.size();
            if (size_ != 0)
                scope_->path_ += '.';
            scope_->path_.append(key).append(suffix);
        }
        FieldProblems* scope_;
        std::size_t size_ = 0;
    };

private:
    static inline thread_local FieldProblems* current_ = nullptr;
    std::string record_;
    std::string path_;
    FieldProblems* previous_;
    std::size_t count_ = 0;
};

// No cap on a list's length.
inline constexpr std::size_t kNoCap = std::numeric_limits<std::size_t>::max();

// Entries a keyed list keeps beyond its table's rows: rows that a table update removed stay in the
// record, up to this many.
inline constexpr std::size_t kSpareEntries = 64;

// The cap of a list with at most one entry per table row, plus the spare entries; no cap while the
// table is not loaded.
inline std::size_t TableCap(std::size_t rows)
{
    return rows == 0 ? kNoCap : rows + kSpareEntries;
}

inline void ReportDropped(const char* key, std::size_t repeats, std::size_t surplus, std::size_t maxCount)
{
    if (repeats == 0 && surplus == 0)
        return;
    lumar::Log::Warning("saved list {}: dropped {} repeated and {} entries past its cap of {}", key, repeats,
                        surplus, maxCount);
    DroppedEntries::Note(key, repeats + surplus);
}

// After a fix-up that adds an entry for every table row: drops entries without a row, last first,
// while the list is longer than its cap, so that what is saved reads back whole.
template <typename T, typename HasRow>
void TrimEntriesWithoutRow(const char* key, std::vector<T>& list, std::size_t maxCount, HasRow hasRow)
{
    std::size_t dropped = 0;
    for (std::size_t i = list.size(); i > 0 && list.size() > maxCount; --i)
    {
        if (!hasRow(list[i - 1]))
        {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i - 1));
            ++dropped;
        }
    }
    ReportDropped(key, 0, dropped, maxCount);
}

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

// Notes a stored value of the wrong type; the field keeps `kept`.
template <class V>
void NoteWrongType(std::string_view key, const Json& value, const char* wanted, const V& kept)
{
    FieldProblems::Note(key, value, fmt::format("{} belongs there; kept {}", wanted, kept));
}

// An integer in [min, max]: a number outside it is clamped (and noted); anything else that is no
// integer (in a number or a text) keeps the field (and is noted).
inline void ReadInt(const Json& json, const char* key, int64_t& field, int64_t min = INT64_MIN,
                    int64_t max = INT64_MAX)
{
    auto it = json.find(key);
    if (it == json.end())
        return;
    std::optional<int64_t> v = AsInt64(*it);
    if (!v && it->is_number())
        v = it->get<double>() < 0 ? INT64_MIN : INT64_MAX; // beyond 64 bits: clamped below
    if (!v)
        return NoteWrongType(key, *it, "an integer", field);
    field = std::clamp(*v, min, max);
    if (field != *v)
        FieldProblems::Note(key, *it, fmt::format("out of {}..{}; clamped to {}", min, max, field));
}

inline void ReadInt(const Json& json, const char* key, int32_t& field, int32_t min = INT32_MIN,
                    int32_t max = INT32_MAX)
{
    int64_t wide = field;
    ReadInt(json, key, wide, min, max);
    field = static_cast<int32_t>(wide);
}

// The highest level a table allows; no cap while the table is not loaded (0).
inline int32_t LevelCap(int32_t tableMax)
{
    return tableMax > 0 ? tableMax : INT32_MAX;
}

inline void Read(const Json& json, const char* key, int64_t& field)
{
    ReadInt(json, key, field);
}

inline void Read(const Json& json, const char* key, int32_t& field)
{
    ReadInt(json, key, field);
}

inline void Read(const Json& json, const char* key, bool& field)
{
    auto it = json.find(key);
    if (it == json.end())
        return;
    if (it->is_boolean())
        field = it->get<bool>();
    else
        NoteWrongType(key, *it, "true or false", field);
}

inline void Read(const Json& json, const char* key, float& field)
{
    auto it = json.find(key);
    if (it == json.end())
        return;
    if (!it->is_number())
        return NoteWrongType(key, *it, "a number", field);
    const double d = it->get<double>();
    constexpr double kMax = std::numeric_limits<float>::max();
    field = static_cast<float>(std::clamp(d, -kMax, kMax));
    if (d < -kMax || d > kMax)
        FieldProblems::Note(key, *it, fmt::format("beyond a float; clamped to {}", field));
}

inline void Read(const Json& json, const char* key, std::vector<int32_t>& field)
{
    auto it = json.find(key);
    if (it == json.end())
        return;
    if (!it->is_array())
        return NoteWrongType(key, *it, "a list", "the list");
    field.clear();
    for (std::size_t i = 0; i < it->size(); ++i)
    {
        const Json& item = (*it)[i];
        if (auto v = AsInt64(item); v && *v >= INT32_MIN && *v <= INT32_MAX)
            field.push_back(static_cast<int32_t>(*v));
        else
            FieldProblems::Note(fmt::format("{}[{}]", key, i), item, "no 32-bit integer; dropped");
    }
}

// Enumerations: the member name; a value that is no member is written as its number. Either is read.
template <class E>
requires std::is_enum_v<E>
inline void Read(const Json& json, const char* key, E& field)
{
    auto it = json.find(key);
    if (it == json.end())
        return;
    if (it->is_string())
    {
        if (auto member = EnumFromName<E>(it->get_ref<const std::string&>()))
            return void(field = *member);
    }
    if (!it->is_string())
    {
        if (auto v = AsInt64(*it))
            return void(field = static_cast<E>(*v));
    }
    const std::string_view name = EnumName(field);
    FieldProblems::Note(key, *it,
                        fmt::format("a member's name or number belongs there; kept {}",
                                    name.empty() ? std::to_string(static_cast<int64_t>(ToUnderlying(field)))
                                                 : std::string(name)));
}

template <class E>
requires std::is_enum_v<E>
inline Json EnumJson(E value)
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
    if (it == json.end())
        return;
    if (it->is_string())
    {
        if (auto parsed = lumar::compat::DateTime::ParseSortable(it->get_ref<const std::string&>()))
            return void(field = *parsed);
    }
    NoteWrongType(key, *it, "a date-time text", field.ToSortableText());
}

// Whether a stored big number has the members' types that read back as stored.
inline bool IsBigNumber(const Json& value)
{
    if (!value.is_object())
        return false;
    if (auto it = value.find("m_Length"); it != value.end())
    {
        const bool whole = it->is_number_integer() ||
                           (it->is_number_float() && std::floor(it->get<double>()) == it->get<double>() &&
                            std::fabs(it->get<double>()) < 1e15);
        if (!whole)
            return false;
    }
    if (auto it = value.find("m_Value"); it != value.end() && !it->is_number())
        return false;
    return true;
}

// A big number {"m_Length", "m_Value"}; a missing key keeps the field, a bad value reads as zero.
inline void ReadBig(const Json& json, const char* key, BigInteger& field)
{
    auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return;
    if (!IsBigNumber(*it))
    {
        field = BigInteger();
        if (it->is_object())
        {
            const auto typeOf = [&it](const char* member)
            {
                const auto m = it->find(member);
                return m == it->end() ? "missing" : m->type_name();
            };
            FieldProblems::Note(key, *it,
                                fmt::format("m_Length {}, m_Value {}: no big number; read as zero",
                                            typeOf("m_Length"), typeOf("m_Value")));
        }
        else
            FieldProblems::Note(key, *it, "no big number; read as zero");
        return;
    }
    from_json(*it, field);
}

// A list of records read with T::FromJson(json, T&); entries that are not objects are skipped.
template <class T> void ReadList(const Json& json, const char* key, std::vector<T>& field)
{
    auto it = json.find(key);
    if (it == json.end())
        return;
    if (!it->is_array())
        return NoteWrongType(key, *it, "a list", "the list");
    field.clear();
    for (std::size_t i = 0; i < it->size(); ++i)
    {
        const Json& item = (*it)[i];
        FieldProblems::Within within(key, i);
        if (!item.is_object())
        {
            FieldProblems::Note("", item, "no record; dropped");
            continue;
        }
        T record;
        T::FromJson(item, record);
        field.push_back(std::move(record));
    }
}

// A list of records with a key each (keyOf(record)): the first entry of each key is kept, repeats are
// dropped, and at most maxCount entries are read; dropped entries are logged and noted.
template <class T, class KeyOf>
void ReadKeyedList(const Json& json, const char* key, std::vector<T>& field, KeyOf keyOf,
                   std::size_t maxCount)
{
    auto it = json.find(key);
    if (it == json.end())
        return;
    if (!it->is_array())
        return NoteWrongType(key, *it, "a list", "the list");
    field.clear();
    std::set<std::decay_t<decltype(keyOf(std::declval<const T&>()))>> seen;
    std::size_t repeats = 0;
    std::size_t surplus = 0;
    for (std::size_t i = 0; i < it->size(); ++i)
    {
        const Json& item = (*it)[i];
        FieldProblems::Within within(key, i);
        if (!item.is_object())
        {
            FieldProblems::Note("", item, "no record; dropped");
            continue;
        }
        if (field.size() >= maxCount)
        {
            surplus = it->size() - i;
            break;
        }
        T record;
        T::FromJson(item, record);
        if (!seen.insert(keyOf(record)).second)
        {
            ++repeats;
            continue;
        }
        field.push_back(std::move(record));
    }
    ReportDropped(key, repeats, surplus, maxCount);
}

// A list of distinct ints: repeats are dropped and at most maxCount are read, as in ReadKeyedList.
inline void ReadDistinct(const Json& json, const char* key, std::vector<int32_t>& field, std::size_t maxCount)
{
    auto it = json.find(key);
    if (it == json.end())
        return;
    if (!it->is_array())
        return NoteWrongType(key, *it, "a list", "the list");
    field.clear();
    std::set<int32_t> seen;
    std::size_t repeats = 0;
    std::size_t surplus = 0;
    for (std::size_t i = 0; i < it->size(); ++i)
    {
        auto v = AsInt64((*it)[i]);
        if (!v || *v < INT32_MIN || *v > INT32_MAX)
        {
            FieldProblems::Note(fmt::format("{}[{}]", key, i), (*it)[i], "no 32-bit integer; dropped");
            continue;
        }
        if (field.size() >= maxCount)
        {
            surplus = it->size() - i;
            break;
        }
        if (!seen.insert(static_cast<int32_t>(*v)).second)
        {
            ++repeats;
            continue;
        }
        field.push_back(static_cast<int32_t>(*v));
    }
    ReportDropped(key, repeats, surplus, maxCount);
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
    if (it == json.end())
        return;
    if (!it->is_object())
        return NoteWrongType(key, *it, "a record", "the default record");
    FieldProblems::Within within(key);
    T::FromJson(*it, field);
}

} // namespace ExpansionMap::SaveJson
