#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// One day of the first-days attendance (table "attendance_initial", per map).
class RefAttendanceInitial
{
public:
    int32_t idx = 0;
    int32_t day = 0;
    int32_t fish_id = 0;
    bool is_create = false;
    std::string key_desc;

    // Reads one row; a key the row lacks keeps its default.
    static RefAttendanceInitial FromJson(const TableJson::Json& row);

    // The first row whose day is at or above the day, else the last row; nullptr when empty.
    static const RefAttendanceInitial* Find(int day);
    // The last row; nullptr on an empty table.
    static const RefAttendanceInitial* FindLast();
    static const RefAttendanceInitial* FindIdx(int idx);
    static const std::vector<RefAttendanceInitial>& FindAll();
};

} // namespace ExpansionMap
