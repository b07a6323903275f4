#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

// One day of the consecutive-attendance cycle (table "attendance_continuity", per map).
class RefAttendanceContinuity
{
public:
    int32_t idx = 0;
    int32_t day = 0;
    REWARD_TYPE type{};
    std::string sub_type;
    int64_t value = 0;
    std::string icon_name;
    std::string key_desc;
    std::string attribution_event;
    std::string _secret;

    // Reads one row; a key the row lacks keeps its default.
    static RefAttendanceContinuity FromJson(const TableJson::Json& row);

    // The first row of that day, or nullptr.
    static const RefAttendanceContinuity* Find(int day);
    static const RefAttendanceContinuity* FindIdx(int idx);
    // The last row; nullptr on an empty table.
    static const RefAttendanceContinuity* FindLast();
    static const std::vector<RefAttendanceContinuity>& FindAll();
};

} // namespace ExpansionMap
