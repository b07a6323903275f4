#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"

namespace ExpansionMap
{

// The map whose tables, save key and camera presets are used; its name is part of every per-map table path.
enum class MAP_CODE : int32_t
{
    main = 0,
    none = 1,
};

} // namespace ExpansionMap

namespace ExpansionMap
{

template <> struct EnumNames<ExpansionMap::MAP_CODE>
{
    static constexpr std::array<std::pair<ExpansionMap::MAP_CODE, std::string_view>, 2> kNames{{
        {ExpansionMap::MAP_CODE::main, "main"},
        {ExpansionMap::MAP_CODE::none, "none"},
    }};
};

} // namespace ExpansionMap
