/*
 * Keeps the Midas tap's purchase flag and trial times and turns them into answers about the
 * present moment. ActivateTrial stores absolute end ticks, and the queries compare them with the
 * game clock, so nothing has to count down between calls. The record lives inside the player's
 * sharing data, which Find reaches, and travels to and from the save through ToJson and FromJson.
 */
#include "game/userdata/MidasTap.h"

#include "game/tables/RefMidasTap.h"
#include "game/userdata/CUser.h"
#include "game/userdata/RecordTime.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

MidasTap* MidasTap::Find()
{
    CUser* user = CUser::Current();
    return user ? &user->sharingData().midasTap : nullptr;
}

// Both spans start at the same moment, so the cool-down runs alongside the trial instead of after
// it. With a trial of 60 s and a cool-down of 300 s, the trial ends at now + 600,000,000 ticks and
// the cool-down at now + 3,000,000,000, which leaves 240 s of waiting after the trial.
void MidasTap::ActivateTrial(const RefMidasTap& refData)
{
    const int64_t now = RecordTime::Now();
    startDurationTime_Trial = startCooldownTime_Trial = now;
    endDurationTime_Trial = now + RecordTime::Seconds(refData.duration_trial);
    endCooldownTime_Trial = now + RecordTime::Seconds(refData.cooltime_trial);
}

// The end tick itself already counts as over.
bool MidasTap::IsDuration_Tiral() const
{
    return RecordTime::HasServerTime() && RecordTime::Now() < endDurationTime_Trial;
}

bool MidasTap::IsCooldown_Trial() const
{
    return RecordTime::HasServerTime() && RecordTime::Now() < endCooldownTime_Trial;
}

// Does not ask for a synchronised clock, unlike the two checks above: before the first
// synchronisation it measures against the device's time. Once the end has passed it stays at 0.
float MidasTap::GetRemainDurationTime_Trial() const
{
    return RecordTime::Remaining(endDurationTime_Trial);
}
float MidasTap::GetRemainCooldownTime_Trial() const
{
    return RecordTime::Remaining(endCooldownTime_Trial);
}

nlohmann::ordered_json MidasTap::ToJson() const
{
    auto json = SaveJson::Object(6);
    SaveJson::Put(json, "idx", idx);
    SaveJson::Put(json, "is_bought", is_bought);
    SaveJson::Put(json, "startDurationTime_Trial", SaveJson::Int64Json(startDurationTime_Trial));
    SaveJson::Put(json, "endDurationTime_Trial", SaveJson::Int64Json(endDurationTime_Trial));
    SaveJson::Put(json, "startCooldownTime_Trial", SaveJson::Int64Json(startCooldownTime_Trial));
    SaveJson::Put(json, "endCooldownTime_Trial", SaveJson::Int64Json(endCooldownTime_Trial));
    return json;
}

// The keys must stay equal to those ToJson writes, or a saved value would not find its way back.
void MidasTap::FromJson(const nlohmann::ordered_json& json, MidasTap& out)
{
    SaveJson::Read(json, "idx", out.idx);
    SaveJson::Read(json, "is_bought", out.is_bought);
    SaveJson::Read(json, "startDurationTime_Trial", out.startDurationTime_Trial);
    SaveJson::Read(json, "endDurationTime_Trial", out.endDurationTime_Trial);
    SaveJson::Read(json, "startCooldownTime_Trial", out.startCooldownTime_Trial);
    SaveJson::Read(json, "endCooldownTime_Trial", out.endCooldownTime_Trial);
}

} // namespace ExpansionMap
