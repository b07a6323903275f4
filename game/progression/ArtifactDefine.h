/*
 * Names the states an artifact's cell can show, and gives each a text form through the EnumNames
 * specialization.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"
#include "game/tables/BoostEnums.h"

namespace ExpansionMap::Artifact::Define
{

// The state of an artifact's cell.
enum class ACTIVATE_STATE : int32_t
{
    NONE = 0,
    LOCKED = 1,
    // Still level 0, but the stone level already allows the purchase.
    UNLOCK = 2,
    LEVELUP = 3,
    MAXLEVEL = 4,
};

} // namespace ExpansionMap::Artifact::Define

namespace ExpansionMap
{

template <> struct EnumNames<Artifact::Define::ACTIVATE_STATE>
{
    // Keep the 5 equal to the number of entries: a larger count would append NONE pairs with empty
    // names.
    static constexpr std::array<std::pair<Artifact::Define::ACTIVATE_STATE, std::string_view>, 5> kNames{{
        {Artifact::Define::ACTIVATE_STATE::NONE, "NONE"},
        {Artifact::Define::ACTIVATE_STATE::LOCKED, "LOCKED"},
        {Artifact::Define::ACTIVATE_STATE::UNLOCK, "UNLOCK"},
        {Artifact::Define::ACTIVATE_STATE::LEVELUP, "LEVELUP"},
        {Artifact::Define::ACTIVATE_STATE::MAXLEVEL, "MAXLEVEL"},
    }};
};

} // namespace ExpansionMap
