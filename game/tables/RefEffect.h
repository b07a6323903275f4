#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/WorldEnums.h"

namespace ExpansionMap
{

// One pooled visual effect (table "effect", per map).
class RefEffect
{
public:
    EFFECT_TYPE type{};
    std::string resource;
    int16_t count = 0;
    float duration = 0;
    int32_t is_on_ui = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefEffect FromJson(const TableJson::Json& row);

    static const RefEffect* Find(EFFECT_TYPE type);
    static const std::vector<RefEffect>& FindAll();
};

} // namespace ExpansionMap
