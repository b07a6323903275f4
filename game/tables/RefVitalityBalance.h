#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/BalanceTableUtil.h"

namespace ExpansionMap
{

// One step of a vitality-balance table (tables "stone_vitality_balance", "coral_vitality_balance",
// "vitality_balance", per map).
class RefVitalityBalance
{
public:
    int32_t tier = 0;
    int32_t level = 0;
    float increase_rate = 0;
    int32_t bonus_term = 0;
    double log_base = 0;
    double frequency = 0;
    float min_c = 0;
    float upgrade_ratio = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefVitalityBalance FromJson(const TableJson::Json& row);

    // The row for that level: among the type's rows (of that tier when tier > 0), the last
    // in table order whose level is at or below it, else the first kept row; nullptr when the
    // type or tier has no rows.
    static const RefVitalityBalance* Find(BalanceTableUtil::OBJECT_TYPE type, int tier, int level);
    // The same without the tier filter.
    static const RefVitalityBalance* FindByLevel(BalanceTableUtil::OBJECT_TYPE type, int level);
    // Find by walking every row, without the index (the index is checked against it).
    static const RefVitalityBalance* FindByScan(BalanceTableUtil::OBJECT_TYPE type, int tier, int level);
};

} // namespace ExpansionMap
