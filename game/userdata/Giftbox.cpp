/*
 * Sets and tests the moment of the next gift box as a tick count on the RecordTime clock.
 */
#include "game/userdata/Giftbox.h"

#include "game/userdata/CUser.h"
#include "game/userdata/RecordTime.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

void Giftbox::SetNewTime(int64_t gap, float factor)
{
    const int64_t now = RecordTime::Now();
    // Testers wait 5 seconds whatever the arguments are. For others a gap of 60 with a factor of
    // 0.5 gives 30 seconds.
    if (CUser::IsTesterAccount())
        target_time = now + 5 * RecordTime::kTicksPerSecond;
    else
        target_time = now + RecordTime::Seconds(static_cast<float>(gap) * factor);
}

bool Giftbox::IsTarget() const
{
    // The first test keeps a time that was never set from counting as reached.
    return target_time > 0 && RecordTime::Now() >= target_time;
}

nlohmann::ordered_json Giftbox::ToJson() const
{
    auto json = SaveJson::Object(1);
    SaveJson::Put(json, "target_time", SaveJson::Int64Json(target_time));
    return json;
}

void Giftbox::FromJson(const nlohmann::ordered_json& json, Giftbox& out)
{
    SaveJson::Read(json, "target_time", out.target_time);
}

} // namespace ExpansionMap
