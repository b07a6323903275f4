#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/base/BigInteger.h"

namespace ExpansionMap
{

// One coral kind (table "coral", per map).
class RefCoral
{
public:
    int32_t idx = 0;
    int32_t tier = 0;
    std::string icon;
    std::string resource;
    std::string textcode_name;
    std::string textcode_explain;
    int32_t unlock_stone_level = 0;
    int32_t max_fish_count = 0;
    int32_t add_fish_count = 0;
    int32_t visible = 0;
    double init_cost_value = 0;
    int32_t init_cost_length = 0;
    double init_vitality_value = 0;
    int32_t init_vitality_length = 0;

    // Derived by PostLoad: the purchase price (also the base and first upgrade cost) and the
    // vitality at level 1.
    BigInteger initialCost;
    BigInteger initialVitality;

    // Reads one row; a key the row lacks keeps its default.
    static RefCoral FromJson(const TableJson::Json& row);

    static const RefCoral* Find(int idx);
    static const std::vector<RefCoral>& FindAll();

    void PostLoad();
};

} // namespace ExpansionMap
