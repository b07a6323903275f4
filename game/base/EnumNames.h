#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ExpansionMap
{

// Name table of an enumeration: specialise with `static constexpr std::array<std::pair<E,
// std::string_view>, N> kNames` listing the members in ascending value order.
template <class E> struct EnumNames;

template <class E, class = void> struct HasEnumNames : std::false_type
{
};
template <class E> struct HasEnumNames<E, std::void_t<decltype(EnumNames<E>::kNames)>> : std::true_type
{
};

// The member name of a value; empty for a value that is no member.
template <class E> std::string_view EnumName(E value)
{
    for (const auto& [member, name] : EnumNames<E>::kNames)
    {
        if (member == value)
            return name;
    }
    return {};
}

// The first member, in ascending value order, whose name equals the text exactly.
template <class E> std::optional<E> EnumFromName(std::string_view name)
{
    for (const auto& [member, memberName] : EnumNames<E>::kNames)
    {
        if (memberName == name)
            return member;
    }
    return std::nullopt;
}

template <class E> constexpr auto ToUnderlying(E value)
{
    return static_cast<std::underlying_type_t<E>>(value);
}

} // namespace ExpansionMap
