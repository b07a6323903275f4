#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"

namespace ExpansionMap
{

class RefVitalityBalance;

// Entry of the formulas and managers into the vitality-balance tables.
class BalanceTableUtil
{
public:
    // The key of the balance tables.
    enum class OBJECT_TYPE : int32_t
    {
        stone = 0,
        coral = 1,
        building = 2,
    };

    // The balance row for that level (RefVitalityBalance::Find).
    static const RefVitalityBalance* Find(OBJECT_TYPE type, int tier, int level);
};

template <> struct EnumNames<BalanceTableUtil::OBJECT_TYPE>
{
    static constexpr std::array<std::pair<BalanceTableUtil::OBJECT_TYPE, std::string_view>, 3> kNames{{
        {BalanceTableUtil::OBJECT_TYPE::stone, "stone"},
        {BalanceTableUtil::OBJECT_TYPE::coral, "coral"},
        {BalanceTableUtil::OBJECT_TYPE::building, "building"},
    }};
};

} // namespace ExpansionMap
