#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// A daily-mission setting (common table "dailymission_config"); not read by the game.
class RefDailyMissionConfig
{
public:
    std::string key;
    int32_t value = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefDailyMissionConfig FromJson(const TableJson::Json& row);

    // The first row of that key, or nullptr.
    static const RefDailyMissionConfig* Find(const std::string& key);
};

} // namespace ExpansionMap
