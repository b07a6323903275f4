/*
 * Tracks a skill's run and the cool-down that follows it as absolute ticks of the game clock.
 * ActivateSkill lays out both spans, ChangeCoolTime and FixEndTime adjust their ends later, and
 * the queries derive state and progress from the stored times when asked. Find and FindAll hand
 * out pointers to the player's saved records themselves, so changes made through them are changes
 * to the save data.
 */
#include "game/userdata/Skill.h"

#include "game/tables/RefSkill.h"
#include "game/tables/RefSkillLevel.h"
#include "game/userdata/CUser.h"
#include "game/userdata/RecordTime.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

namespace
{
constexpr int64_t kMaxRunAhead = 180;

// The guard covers spans of length zero, such as those of a new or reset skill, which would
// otherwise divide by zero.
float Ratio(float part, float whole)
{
    return whole > 0.0f ? part / whole : 0.0f;
}
} // namespace

Skill* Skill::Find(int idx)
{
    CUser* user = CUser::Current();
    if (user == nullptr)
        return nullptr;
    for (auto& skill : user->userData().skills)
    {
        if (skill.idx == idx)
            return &skill;
    }
    return nullptr;
}

// Gives an empty list without a player, so callers can loop over it without a check.
std::vector<Skill*> Skill::FindAll(SKILL_TYPE skillType)
{
    std::vector<Skill*> found;
    if (CUser* user = CUser::Current())
    {
        for (auto& skill : user->userData().skills)
        {
            if (skill.type == skillType)
                found.push_back(&skill);
        }
    }
    return found;
}

void Skill::IncreaseLevel(int addLevel)
{
    const int m = RefSkill::MaxLevel(idx);
    // Summed in 64 bits so that a large addLevel cannot overflow before the comparison. With a
    // highest level of 10, level 8 plus 5 becomes 10.
    if (static_cast<int64_t>(level) + addLevel <= m)
        level += addLevel;
    else
        level = m;
}

void Skill::FixEndTime()
{
    const int64_t now = RecordTime::Now();
    // Subtracted as integers first: whole tick counts are far too large for a float to keep
    // seconds apart. The cool-down's times stay as they are.
    if (RecordTime::ToSeconds(endDurationTime - now) > static_cast<float>(kMaxRunAhead))
        endDurationTime = now + kMaxRunAhead * RecordTime::kTicksPerSecond;
}

// The cool-down begins where the run ends. A duration of 30 s, a cooltime of 100 s and a factor of
// 0.5 give a run until now + 30 s and a cool-down until now + 80 s. The factor applies before the
// cut to whole seconds, so 15 s x 0.5 counts as 7 s.
void Skill::ActivateSkill(const RefSkill& refData, const RefSkillLevel& refDataLevel, float cooltime_decrease)
{
    const int64_t now = RecordTime::Now();
    type = refData.type;
    startDurationTime = now;
    startCooldownTime = endDurationTime = now + RecordTime::Seconds(refDataLevel.duration);
    endCooldownTime = endDurationTime + RecordTime::Seconds(refDataLevel.cooltime * cooltime_decrease);
}

void Skill::ChangeCoolTime(float cooltime_decrease)
{
    // A cool-down that is already over must not come back to life through a larger factor.
    if (!IsCooldown() && !IsDuration())
        return;
    const RefSkillLevel* row = RefSkill::FindLevel(idx, level);
    if (row == nullptr)
        return;
    // Counts from the cool-down's start with the table's value, so repeated changes replace each
    // other instead of piling up. A smaller factor can put the end in the past, which finishes the
    // cool-down at once.
    endCooldownTime = startCooldownTime + RecordTime::Seconds(row->cooltime * cooltime_decrease);
}

void Skill::Reset()
{
    startDurationTime = startCooldownTime = endDurationTime = endCooldownTime = 0;
}

bool Skill::IsDuration() const
{
    return RecordTime::HasServerTime() && RecordTime::Now() < endDurationTime;
}

// Looks at the end alone, so it is also true during the run that precedes the cool-down.
bool Skill::IsCooldown() const
{
    return RecordTime::HasServerTime() && RecordTime::Now() < endCooldownTime;
}

float Skill::GetRemainDurationTime() const
{
    return RecordTime::Remaining(endDurationTime);
}
float Skill::GetRemainCooldownTime() const
{
    return RecordTime::Remaining(endCooldownTime);
}
// Not clamped: negative while the run still lasts, and growing past the cool-down's length once
// that is over.
float Skill::GetElapseCooldownTime() const
{
    return RecordTime::ToSeconds(RecordTime::Now() - startCooldownTime);
}
float Skill::GetDurationMaxTime() const
{
    return RecordTime::ToSeconds(endDurationTime - startDurationTime);
}
float Skill::GetCooldownMaxTime() const
{
    return RecordTime::ToSeconds(endCooldownTime - startCooldownTime);
}
// A fraction rather than a percentage: 15 s left of a 30 s run give 0.5.
float Skill::GetRemainDurationPercent() const
{
    return Ratio(GetRemainDurationTime(), GetDurationMaxTime());
}
// Follows the unclamped elapsed time, so it lies between 0 and 1 only during the cool-down proper.
float Skill::GetElapseCooldownPercent() const
{
    return Ratio(GetElapseCooldownTime(), GetCooldownMaxTime());
}

nlohmann::ordered_json Skill::ToJson() const
{
    auto json = SaveJson::Object(7);
    SaveJson::Put(json, "idx", idx);
    SaveJson::Put(json, "type", SaveJson::EnumJson(type));
    SaveJson::Put(json, "level", level);
    SaveJson::Put(json, "startDurationTime", SaveJson::Int64Json(startDurationTime));
    SaveJson::Put(json, "startCooldownTime", SaveJson::Int64Json(startCooldownTime));
    SaveJson::Put(json, "endDurationTime", SaveJson::Int64Json(endDurationTime));
    SaveJson::Put(json, "endCooldownTime", SaveJson::Int64Json(endCooldownTime));
    return json;
}

// The type is restored from the save and not looked up in the tables; ActivateSkill takes it from
// the table again.
void Skill::FromJson(const nlohmann::ordered_json& json, Skill& out)
{
    SaveJson::Read(json, "idx", out.idx);
    SaveJson::Read(json, "type", out.type);
    SaveJson::Read(json, "level", out.level);
    SaveJson::Read(json, "startDurationTime", out.startDurationTime);
    SaveJson::Read(json, "startCooldownTime", out.startCooldownTime);
    SaveJson::Read(json, "endDurationTime", out.endDurationTime);
    SaveJson::Read(json, "endCooldownTime", out.endCooldownTime);
}

} // namespace ExpansionMap
