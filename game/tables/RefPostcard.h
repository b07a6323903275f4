#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// A postcard (table "postcard", per map); not read by the game.
class RefPostcard
{
public:
    int32_t idx = 0;
    int32_t is_default = 0;
    std::string icon;
    std::string resource;
    std::string textcode_name;
    std::string textcode_year;
    std::string background_color;
    std::string text_color;

    // Reads one row; a key the row lacks keeps its default.
    static RefPostcard FromJson(const TableJson::Json& row);

    static const RefPostcard* Find(int idx);
    // The first row, or nullptr on an empty table.
    static const RefPostcard* FindFirst();
    static const RefPostcard* FindDefault();
};

} // namespace ExpansionMap
