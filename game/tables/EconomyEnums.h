/*
 * Pairs the coral-unlock condition values with their text names, in one enum and its EnumNames
 * table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"

namespace ExpansionMap
{

enum class CORAL_UNLOCK_CONDITION_TYPE : int32_t
{
    NONE = 0,
    STONE_LEVEL = 1,
    // 2 here but 5 in FISH_UNLOCK_CONDITION_TYPE, so the two enums' numbers can't be exchanged.
    TOTAL_FISH_COUNT = 2,
};

} // namespace ExpansionMap

namespace ExpansionMap
{

template <> struct EnumNames<ExpansionMap::CORAL_UNLOCK_CONDITION_TYPE>
{
    // The 3 must grow with the enum.
    static constexpr std::array<std::pair<ExpansionMap::CORAL_UNLOCK_CONDITION_TYPE, std::string_view>, 3>
        kNames{{
            {ExpansionMap::CORAL_UNLOCK_CONDITION_TYPE::NONE, "NONE"},
            {ExpansionMap::CORAL_UNLOCK_CONDITION_TYPE::STONE_LEVEL, "STONE_LEVEL"},
            {ExpansionMap::CORAL_UNLOCK_CONDITION_TYPE::TOTAL_FISH_COUNT, "TOTAL_FISH_COUNT"},
        }};
};

} // namespace ExpansionMap
