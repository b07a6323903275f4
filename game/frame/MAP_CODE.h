#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ExpansionMap
{

// The map identifier: selects the map's tables ("Table/main/main_..."), its save key and camera
// presets. `none` stands for the account-wide shared record.
enum class MAP_CODE : std::int32_t
{
    main = 0,
    none = 1,
};

// The member name ("main", "none"); "" for a value outside the enumeration.
constexpr std::string_view MapCodeName(MAP_CODE code)
{
    switch (code)
    {
    case MAP_CODE::main:
        return "main";
    case MAP_CODE::none:
        return "none";
    }
    return {};
}

// The member with that name; none for any other text.
constexpr std::optional<MAP_CODE> MapCodeFromName(std::string_view name)
{
    if (name == "main")
    {
        return MAP_CODE::main;
    }
    if (name == "none")
    {
        return MAP_CODE::none;
    }
    return std::nullopt;
}

} // namespace ExpansionMap
