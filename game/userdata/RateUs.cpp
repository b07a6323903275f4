/*
 * Decides when the rate-us prompt may appear, from a checked flag and an absolute target time in
 * ticks. SetTargetTime pushes the target ahead, while SetChecked turns the prompt off whatever the
 * time is.
 */
#include "game/userdata/RateUs.h"

#include "game/userdata/CUser.h"
#include "game/userdata/RecordTime.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

RateUs::RateUs()
{
    start_time = target_time = RecordTime::Now();
}

RateUs* RateUs::Find()
{
    CUser* user = CUser::Current();
    return user ? &user->sharingData().rateUs : nullptr;
}

// The comparison includes the target tick, so a new record, whose target is its creation time,
// allows the prompt at once.
bool RateUs::EnableShowPopup() const
{
    return !is_checked && RecordTime::Now() >= target_time;
}

void RateUs::SetTargetTime()
{
    start_time = RecordTime::Now();
    // 86,400 s become 864,000,000,000 ticks, past the 32-bit range; the 64-bit kTicksPerSecond
    // makes the product 64-bit.
    target_time = start_time + gap_time * RecordTime::kTicksPerSecond;
}

nlohmann::ordered_json RateUs::ToJson() const
{
    auto json = SaveJson::Object(3);
    SaveJson::Put(json, "is_checked", is_checked);
    SaveJson::Put(json, "start_time", SaveJson::Int64Json(start_time));
    SaveJson::Put(json, "target_time", SaveJson::Int64Json(target_time));
    return json;
}

void RateUs::FromJson(const nlohmann::ordered_json& json, RateUs& out)
{
    SaveJson::Read(json, "is_checked", out.is_checked);
    SaveJson::Read(json, "start_time", out.start_time);
    SaveJson::Read(json, "target_time", out.target_time);
}

} // namespace ExpansionMap
