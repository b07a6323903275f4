#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// The skill recharge (table "skill_recharge", per map); only the first row is used.
class RefSkillRecharge
{
public:
    int32_t idx = 0;
    float cooltime = 0;
    std::string icon;
    std::string textcode_name;

    // Reads one row; a key the row lacks keeps its default.
    static RefSkillRecharge FromJson(const TableJson::Json& row);

    // The first row, or nullptr on an empty table.
    static const RefSkillRecharge* Find();
};

} // namespace ExpansionMap
