/*
 * Handles boosters as windows of start and end ticks: a run, a cool-down and a separate trial
 * cool-down. Activation writes its windows from one clock reading, and the checks compare the
 * clock with the end times. Both kinds of activation write the same run window, so a new one
 * replaces the run in progress. The start times serve FixEndTime, which takes end minus start as
 * the time granted.
 */
#include "game/userdata/Booster.h"

#include "engine/core/Log.h"
#include "game/tables/RefBooster.h"
#include "game/userdata/CUser.h"
#include "game/userdata/RecordTime.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

namespace
{
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

// One window's repair; see FixEndTime.
bool FixWindow(int idx, const char* name, int64_t& start, int64_t& end, int64_t now)
{
    bool changed = false;
    // The range check comes before the subtractions below, so damaged values cannot overflow them.
    for (int64_t* t : {&start, &end})
    {
        if (*t < 0 || *t > kMaxTicks)
        {
            lumar::Log::Warning("booster {}: saved {} time {} is out of range; cleared", idx, name, *t);
            *t = 0;
            changed = true;
        }
    }
    // A window that has ended needs no clamp, but a time cleared above must still be reported as a
    // change.
    if (end <= now)
        return changed;
    // A start cleared to 0 makes the granted time enormous, so maxAhead bounds it as well. A start
    // later than the end makes it negative, which counts as 0.
    const int64_t granted = end - start;
    const int64_t maxAhead = Booster::kMaxSavedAheadSeconds * RecordTime::kTicksPerSecond;
    int64_t limit = granted < maxAhead ? granted : maxAhead;
    if (limit < 0)
        limit = 0;
    // A one-hour run from 12:00 ends at 13:00. With the clock set back to 10:00 three hours would
    // remain although one was granted, so the end becomes 11:00. At 12:30 the half hour left is
    // within the limit and nothing changes.
    if (end - now > limit)
    {
        lumar::Log::Warning("booster {}: saved {} end is {} s ahead, more than the {} s granted; clamped",
                            idx, name, (end - now) / RecordTime::kTicksPerSecond,
                            limit / RecordTime::kTicksPerSecond);
        end = now + limit;
        changed = true;
    }
    return changed;
}
} // namespace

// The pointer leads into the user's booster list and holds only until that list is resized.
Booster* Booster::Find(int idx)
{
    CUser* user = CUser::Current();
    if (user == nullptr)
        return nullptr;
    for (auto& booster : user->userData().boosters)
    {
        if (booster.idx == idx)
            return &booster;
    }
    return nullptr;
}

// An empty result stands for no user as well as for no match. The pointers are bound to the user's
// list as in Find.
std::vector<Booster*> Booster::FindAll(BOOSTER_TYPE boosterType)
{
    std::vector<Booster*> found;
    if (CUser* user = CUser::Current())
    {
        for (auto& booster : user->userData().boosters)
        {
            if (booster.type == boosterType)
                found.push_back(&booster);
        }
    }
    return found;
}

bool Booster::FixEndTime()
{
    const int64_t now = RecordTime::Now();
    bool changed = FixWindow(idx, "run", startDurationTime, endDurationTime, now);
    // The |= makes each repair run even when an earlier one changed something; a short-circuiting
    // || would skip the remaining windows.
    changed |= FixWindow(idx, "cool-down", startCooldownTime, endCooldownTime, now);
    changed |= FixWindow(idx, "trial cool-down", startCooldownTime_Trial, endCooldownTime_Trial, now);
    return changed;
}

void Booster::ActivateBooster(const RefBooster& refBooster, float cooltime_decrease)
{
    const int64_t now = RecordTime::Now();
    type = refBooster.booster_type;
    // Run and cool-down start together. With a duration of 600, a cool-time of 1,800 and
    // cooltime_decrease 0.5, the run ends after 600 seconds and the cool-down after 900. The
    // factor is the share of the cool-time that remains, so 1 leaves it whole.
    startDurationTime = startCooldownTime = now;
    endDurationTime = now + RecordTime::Seconds(refBooster.duration);
    endCooldownTime = now + RecordTime::Seconds(refBooster.cooltime * cooltime_decrease);
}

void Booster::ActivateBoosterTrial(const RefBooster& refBooster, float cooltime_decrease)
{
    const int64_t now = RecordTime::Now();
    // The trial cool-down starts with the run although its cool-time is added to the run's end. A
    // 60-second trial with 300 seconds of cool-time at factor 1 ends after 360 seconds, and
    // FixEndTime counts all 360 as granted.
    startDurationTime = startCooldownTime_Trial = now;
    endDurationTime = now + RecordTime::Seconds(refBooster.duration_trial);
    endCooldownTime_Trial =
        endDurationTime + RecordTime::Seconds(refBooster.cooltime_trial * cooltime_decrease);
}

void Booster::AddDurationBooster(const RefBooster& refBooster)
{
    // Extends the old end and keeps the start, so the granted time seen by FixEndTime grows too:
    // 600 plus 600 gives 1,200 seconds. The caller needs a run still in progress, since an end in
    // the past swallows part or all of the added time.
    endDurationTime += RecordTime::Seconds(refBooster.duration);
}

bool Booster::IsDuration() const
{
    // At the end tick itself the run is already over.
    return RecordTime::Now() < endDurationTime;
}
bool Booster::IsCooldown() const
{
    return RecordTime::Now() < endCooldownTime;
}
bool Booster::IsCooldown_Trial() const
{
    return RecordTime::Now() < endCooldownTime_Trial;
}
float Booster::GetRemainDurationTime() const
{
    return RecordTime::Remaining(endDurationTime);
}

nlohmann::ordered_json Booster::ToJson() const
{
    auto json = SaveJson::Object(9);
    SaveJson::Put(json, "idx", idx);
    SaveJson::Put(json, "type", SaveJson::EnumJson(type));
    SaveJson::Put(json, "level", level);
    SaveJson::Put(json, "startDurationTime", SaveJson::Int64Json(startDurationTime));
    SaveJson::Put(json, "endDurationTime", SaveJson::Int64Json(endDurationTime));
    SaveJson::Put(json, "startCooldownTime", SaveJson::Int64Json(startCooldownTime));
    SaveJson::Put(json, "endCooldownTime", SaveJson::Int64Json(endCooldownTime));
    SaveJson::Put(json, "startCooldownTime_Trial", SaveJson::Int64Json(startCooldownTime_Trial));
    SaveJson::Put(json, "endCooldownTime_Trial", SaveJson::Int64Json(endCooldownTime_Trial));
    return json;
}

void Booster::FromJson(const nlohmann::ordered_json& json, Booster& out)
{
    // Times are taken over as saved; FixEndTime is the step that checks their range and length.
    SaveJson::Read(json, "idx", out.idx);
    SaveJson::Read(json, "type", out.type);
    SaveJson::Read(json, "level", out.level);
    SaveJson::Read(json, "startDurationTime", out.startDurationTime);
    SaveJson::Read(json, "endDurationTime", out.endDurationTime);
    SaveJson::Read(json, "startCooldownTime", out.startCooldownTime);
    SaveJson::Read(json, "endCooldownTime", out.endCooldownTime);
    SaveJson::Read(json, "startCooldownTime_Trial", out.startCooldownTime_Trial);
    SaveJson::Read(json, "endCooldownTime_Trial", out.endCooldownTime_Trial);
}

} // namespace ExpansionMap
