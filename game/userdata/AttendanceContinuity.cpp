/*
 * Tracks a login streak through a day counter, the rows already taken and two deadlines.
 * IncreaseDay, ResetDay and a newly taken row all call SetNewTime, which restarts both deadlines.
 * The time checks only report and leave the change of day to the caller. Past the later deadline
 * both are true, so a caller has to ask IsResetDay first to notice a broken streak.
 */
#include "game/userdata/AttendanceContinuity.h"

#include <algorithm>

#include "game/tables/RefAttendanceContinuity.h"
#include "game/userdata/RecordTime.h"
#include "game/frame/SaveJson.h"
#include "game/tables/CTableManager.h"

namespace ExpansionMap
{

void AttendanceContinuity::SetNewTime()
{
    const int64_t now = RecordTime::Now();
    // Both deadlines use the same clock reading: a call on Monday at 10:00 gives Tuesday 10:00 and
    // Wednesday 10:00.
    reward_target_time = now + reward_gap_time * RecordTime::kTicksPerSecond;
    limit_target_time = now + limit_gap_time * RecordTime::kTicksPerSecond;
}

bool AttendanceContinuity::IsResetDay() const
{
    return RecordTime::Now() >= limit_target_time;
}

bool AttendanceContinuity::IsIncreasDay() const
{
    return RecordTime::Now() >= reward_target_time;
}

bool AttendanceContinuity::Has(int idx) const
{
    return std::find(list_reward.begin(), list_reward.end(), idx) != list_reward.end();
}

AttendanceContinuity::STATE AttendanceContinuity::GetState(int idx, int day) const
{
    // Being taken outranks the day test, so a row stays DONE even after ResetDay lowers cur_day.
    if (Has(idx))
        return STATE::DONE;
    return cur_day < day ? STATE::LOCK : STATE::UNLOCK;
}

bool AttendanceContinuity::EnableGetReward() const
{
    for (const auto& row : RefAttendanceContinuity::FindAll())
    {
        // The first untaken row in table order decides alone. With cur_day 2 and the day-1 row
        // taken, an untaken day-2 row gives true; once that is taken too, the day-3 row is locked
        // and the result is false.
        if (!Has(row.idx))
            return GetState(row.idx, row.day) == STATE::UNLOCK;
    }
    return false;
}

void AttendanceContinuity::IncreaseDay()
{
    ++cur_day;
    SetNewTime();
}

void AttendanceContinuity::GetReward(int idx)
{
    if (Has(idx))
        return;
    list_reward.push_back(idx);
    SetNewTime();
}

void AttendanceContinuity::ResetDay()
{
    // The taken rows stay in list_reward; clearing them is the separate step ResetReward.
    cur_day = 1;
    SetNewTime();
}

nlohmann::ordered_json AttendanceContinuity::ToJson() const
{
    auto json = SaveJson::Object(5);
    SaveJson::Put(json, "cur_day", cur_day);
    SaveJson::Put(json, "list_reward", list_reward);
    SaveJson::Put(json, "start_time", SaveJson::Int64Json(start_time));
    SaveJson::Put(json, "reward_target_time", SaveJson::Int64Json(reward_target_time));
    SaveJson::Put(json, "limit_target_time", SaveJson::Int64Json(limit_target_time));
    return json;
}

void AttendanceContinuity::FromJson(const nlohmann::ordered_json& json, AttendanceContinuity& out)
{
    SaveJson::Read(json, "cur_day", out.cur_day);
    SaveJson::ReadDistinct(json, "list_reward", out.list_reward,
                           SaveJson::TableCap(CTableManager::Tables().attendanceContinuity.size()));
    SaveJson::Read(json, "start_time", out.start_time);
    SaveJson::Read(json, "reward_target_time", out.reward_target_time);
    SaveJson::Read(json, "limit_target_time", out.limit_target_time);
}

} // namespace ExpansionMap
