#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// The gift box (table "giftbox", per map).
class RefGiftbox
{
public:
    int32_t idx = 0;
    std::string resorce;
    int64_t init_wait_time = 0;
    int64_t wait_time = 0;
    int32_t is_default = 0;
    float duration = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefGiftbox FromJson(const TableJson::Json& row);

    static const RefGiftbox* Find(int idx);
    static const RefGiftbox* FindDefault();
};

} // namespace ExpansionMap
