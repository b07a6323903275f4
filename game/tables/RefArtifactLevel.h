#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// One level of an artifact (table "artifact_level", per map; level 0 is the locked state).
class RefArtifactLevel
{
public:
    int32_t idx = 0;
    int32_t level = 0;
    float duration = 0;
    int32_t tap_speed = 0;
    float increase_amount = 0;
    int32_t tap_amount = 0;
    float cooltime_decrease = 0;
    std::string anim_levelup;
    std::string anim_idle;
    float popup_view_scale = 0;
    float popup_view_pos_y = 0;
    int32_t cost = 0;
    std::string _secret;

    // Reads one row; a key the row lacks keeps its default.
    static RefArtifactLevel FromJson(const TableJson::Json& row);
};

} // namespace ExpansionMap
