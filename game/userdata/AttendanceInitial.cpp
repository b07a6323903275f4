/*
 * Counts login days and remembers the rows taken. IsIncreaseDay compares the clock with
 * target_time, and IncreaseDay adds one day and sets the next target from the current time. Days
 * away are therefore not made up: after three days' absence one call adds a single day and the
 * next check is false.
 */
#include "game/userdata/AttendanceInitial.h"

#include <algorithm>

#include "engine/compat/TimeSpan.h"
#include "game/tables/RefAttendanceInitial.h"
#include "game/userdata/CUser.h"
#include "game/userdata/RecordTime.h"
#include "game/frame/SaveJson.h"
#include "game/tables/CTableManager.h"

namespace ExpansionMap
{

AttendanceInitial::AttendanceInitial()
{
    // Left at 0, target_time would already be past and IsIncreaseDay would be true at once.
    SetTargetTime();
}

void AttendanceInitial::SetTargetTime()
{
    if (CUser::IsTesterAccount())
    {
        target_time = RecordTime::Now() + 40 * RecordTime::kTicksPerSecond;
        return;
    }
    const auto now = ServerTime::CurrentTime();
    // Date() drops the time of day, so 15:30 on the 4th gives 00:00 on the 5th.
    target_time = now.Date().Ticks() + lumar::compat::TimeSpan::kTicksPerDay;
}

bool AttendanceInitial::IsAllCleared(const std::vector<RefAttendanceInitial>& rows) const
{
    // An empty row list counts as all cleared, since all_of finds no row that fails.
    return std::all_of(
        rows.begin(), rows.end(),
        [this](const RefAttendanceInitial& row)
        { return std::find(list_reward.begin(), list_reward.end(), row.idx) != list_reward.end(); });
}

bool AttendanceInitial::EnableGetReward(int idx) const
{
    // Tells only that the row is not taken yet. The row's day is not compared with cur_day, so
    // that test rests with the caller.
    return std::find(list_reward.begin(), list_reward.end(), idx) == list_reward.end();
}

bool AttendanceInitial::IsIncreaseDay() const
{
    return RecordTime::Now() >= target_time;
}

void AttendanceInitial::IncreaseDay()
{
    ++cur_day;
    SetTargetTime();
}

void AttendanceInitial::GetReward(int idx)
{
    if (EnableGetReward(idx))
        list_reward.push_back(idx);
}

nlohmann::ordered_json AttendanceInitial::ToJson() const
{
    auto json = SaveJson::Object(3);
    SaveJson::Put(json, "cur_day", cur_day);
    SaveJson::Put(json, "list_reward", list_reward);
    SaveJson::Put(json, "target_time", SaveJson::Int64Json(target_time));
    return json;
}

void AttendanceInitial::FromJson(const nlohmann::ordered_json& json, AttendanceInitial& out)
{
    SaveJson::Read(json, "cur_day", out.cur_day);
    SaveJson::ReadDistinct(json, "list_reward", out.list_reward,
                           SaveJson::TableCap(CTableManager::Tables().attendanceInitial.size()));
    SaveJson::Read(json, "target_time", out.target_time);
}

} // namespace ExpansionMap
