#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// Settings of the heart bubbles over live fish (table "bubble", per map).
class RefBubble
{
public:
    int32_t idx = 0;
    std::string resource;
    int16_t total_count = 0;
    float interval = 0;
    float duration = 0;
    float multiple = 0;
    int32_t is_default = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefBubble FromJson(const TableJson::Json& row);

    // The first row whose is_default is 1, or nullptr.
    static const RefBubble* FindDefualt();
};

} // namespace ExpansionMap
