/*
 * Defines the shop's menu categories, effects and item kinds with fixed numbers and, in EnumNames
 * specialisations, the text of their values. A new enumerator needs a row in its table and a
 * larger array size.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"

namespace ExpansionMap
{

// Stored in one byte, unlike the two enums below, so values have to stay within 0 to 255.
enum class MENU_CATEOGRY : uint8_t
{
    CATEGORY_PEARL = 0,
    CATEGORY_PACKAGE = 1,
    CATEGORY_CHARACTER = 2,
};

enum class SHOP_EFFECT_TYPE : int32_t
{
    NONE = 0,
    DROP_HEART = 1,
};

enum class ITEM_TYPE : int32_t
{
    NONE = 0,
    TANK_PRESET = 1,
};

} // namespace ExpansionMap

namespace ExpansionMap
{

template <> struct EnumNames<ExpansionMap::MENU_CATEOGRY>
{
    // Fewer rows than the stated size still compile, but leave pairs with an empty name.
    static constexpr std::array<std::pair<ExpansionMap::MENU_CATEOGRY, std::string_view>, 3> kNames{{
        {ExpansionMap::MENU_CATEOGRY::CATEGORY_PEARL, "CATEGORY_PEARL"},
        {ExpansionMap::MENU_CATEOGRY::CATEGORY_PACKAGE, "CATEGORY_PACKAGE"},
        {ExpansionMap::MENU_CATEOGRY::CATEGORY_CHARACTER, "CATEGORY_CHARACTER"},
    }};
};

template <> struct EnumNames<ExpansionMap::SHOP_EFFECT_TYPE>
{
    static constexpr std::array<std::pair<ExpansionMap::SHOP_EFFECT_TYPE, std::string_view>, 2> kNames{{
        {ExpansionMap::SHOP_EFFECT_TYPE::NONE, "NONE"},
        {ExpansionMap::SHOP_EFFECT_TYPE::DROP_HEART, "DROP_HEART"},
    }};
};

template <> struct EnumNames<ExpansionMap::ITEM_TYPE>
{
    static constexpr std::array<std::pair<ExpansionMap::ITEM_TYPE, std::string_view>, 2> kNames{{
        {ExpansionMap::ITEM_TYPE::NONE, "NONE"},
        {ExpansionMap::ITEM_TYPE::TANK_PRESET, "TANK_PRESET"},
    }};
};

} // namespace ExpansionMap
