#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

// One level of a skill (table "skill_level", per map).
class RefSkillLevel
{
public:
    int32_t idx = 0;
    int32_t level = 0;
    float multiplier = 0;
    float tapping = 0;
    float duration = 0;
    float cooltime = 0;
    float time_animation = 0;
    float time_getreward = 0;
    SHOP_PURCHASE_CURRENCY currency_type{};
    int32_t cost = 0;
    std::string _secret;

    // Reads one row; a key the row lacks keeps its default.
    static RefSkillLevel FromJson(const TableJson::Json& row);
};

} // namespace ExpansionMap
