#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// The Midas tap (common table "midas_tap").
class RefMidasTap
{
public:
    int32_t idx = 0;
    int32_t shop_idx = 0;
    float value = 0;
    std::string icon_name;
    std::string name_key;
    std::string desc_key;
    float duration_trial = 0;
    float cooltime_trial = 0;
    bool is_default = false;

    // Reads one row; a key the row lacks keeps its default.
    static RefMidasTap FromJson(const TableJson::Json& row);

    // The first row whose is_default is true, or nullptr.
    static const RefMidasTap* Find();
};

} // namespace ExpansionMap
