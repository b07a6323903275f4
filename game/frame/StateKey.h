#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "game/base/EnumNames.h"

namespace ExpansionMap
{

// A boxed enumeration value: keys of the state machine and its messages. Two keys are equal when
// they hold the same member of the same enumeration (LOGIN of one enumeration is not 3 of another).
class StateKey
{
public:
    // The empty key (no state yet).
    StateKey() = default;

    template <class E>
    requires std::is_enum_v<E>
    StateKey(E value) // NOLINT: implicit, so enum members pass where a key is expected
        : type_(&typeid(E)), value_(static_cast<std::int64_t>(value)), name_(&MemberName<E>)
    {
    }

    bool empty() const { return type_ == nullptr; }
    // The member's name ("LOGIN"); its number when the enumeration has no name table; "" when empty.
    std::string name() const { return name_ ? name_(value_) : std::string(); }
    std::int64_t value() const { return value_; }

    template <class E> bool Is(E value) const { return *this == StateKey(value); }

    friend bool operator==(const StateKey& a, const StateKey& b)
    {
        if (a.type_ == nullptr || b.type_ == nullptr)
        {
            return a.type_ == b.type_;
        }
        return *a.type_ == *b.type_ && a.value_ == b.value_;
    }

    struct Hash
    {
        std::size_t operator()(const StateKey& key) const
        {
            const std::size_t typeHash = key.type_ ? key.type_->hash_code() : 0;
            return typeHash ^ (std::hash<std::int64_t>()(key.value_) * 0x9E3779B97F4A7C15ull);
        }
    };

private:
    template <class E> static std::string MemberName(std::int64_t value)
    {
        if constexpr (HasEnumNames<E>::value)
        {
            const auto name = EnumName(static_cast<E>(value));
            if (!name.empty())
            {
                return std::string(name);
            }
        }
        return std::to_string(value);
    }

    const std::type_info* type_ = nullptr;
    std::int64_t value_ = 0;
    std::string (*name_)(std::int64_t) = nullptr;
};

} // namespace ExpansionMap
