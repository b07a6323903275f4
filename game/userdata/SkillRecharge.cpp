/*
 * Keeps the recharge cool-down as two saved stamps, start and end, and derives the remaining,
 * elapsed and total times from that pair. Activate writes both stamps; ChangeCoolTime moves the
 * end and leaves the start alone.
 */
#include "game/userdata/SkillRecharge.h"

#include "game/tables/RefSkillRecharge.h"
#include "game/userdata/CUser.h"
#include "game/userdata/RecordTime.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

namespace
{
float RechargeCooltime()
{
    // Without a table row the length is 0, so Activate puts the end on the start and no cool-down
    // runs.
    const RefSkillRecharge* row = RefSkillRecharge::Find();
    return row ? row->cooltime : 0.0f;
}
} // namespace

SkillRecharge* SkillRecharge::Find()
{
    CUser* user = CUser::Current();
    return user ? &user->userData().skillRecharge : nullptr;
}

// The argument is a multiplier, not an amount to subtract: a 60 s row with 0.8 ends 48 s after the
// start.
void SkillRecharge::Activate(float cooltime_decrease)
{
    startCooldownTime = RecordTime::Now();
    endCooldownTime = startCooldownTime + RecordTime::Seconds(RechargeCooltime() * cooltime_decrease);
}

void SkillRecharge::ChangeCoolTime(float cooltime_decrease)
{
    // Measured again from the old start, so time already waited counts: with a 60 s row, a factor
    // of 0.5 given after 40 s puts the end at 30 s and the cool-down is over at once. A finished
    // cool-down is not reopened.
    if (IsCooldown())
        endCooldownTime = startCooldownTime + RecordTime::Seconds(RechargeCooltime() * cooltime_decrease);
}

bool SkillRecharge::IsCooldown() const
{
    return RecordTime::HasServerTime() && RecordTime::Now() < endCooldownTime;
}

float SkillRecharge::GetRemainCooldownTime() const
{
    return RecordTime::HasServerTime() ? RecordTime::Remaining(endCooldownTime) : 0.0f;
}

float SkillRecharge::GetElapseCooldownTime() const
{
    return RecordTime::ToSeconds(RecordTime::Now() - startCooldownTime);
}

float SkillRecharge::GetCooldownMaxTime() const
{
    return RecordTime::ToSeconds(endCooldownTime - startCooldownTime);
}

float SkillRecharge::GetElapseCooldownPercent() const
{
    // The result is a fraction, not 0 to 100: 15 s into 60 s gives 0.25. The test keeps an empty
    // span from dividing by zero.
    const float whole = GetCooldownMaxTime();
    return whole > 0.0f ? GetElapseCooldownTime() / whole : 0.0f;
}

nlohmann::ordered_json SkillRecharge::ToJson() const
{
    auto json = SaveJson::Object(3);
    SaveJson::Put(json, "idx", idx);
    SaveJson::Put(json, "startCooldownTime", SaveJson::Int64Json(startCooldownTime));
    SaveJson::Put(json, "endCooldownTime", SaveJson::Int64Json(endCooldownTime));
    return json;
}

void SkillRecharge::FromJson(const nlohmann::ordered_json& json, SkillRecharge& out)
{
    SaveJson::Read(json, "idx", out.idx);
    SaveJson::Read(json, "startCooldownTime", out.startCooldownTime);
    SaveJson::Read(json, "endCooldownTime", out.endCooldownTime);
}

} // namespace ExpansionMap
