/*
 * Keeps the hidden-fish target and the moment of its next change, held as a packed date. AddTime
 * packs the game clock plus a delay; GetRemainSpan unpacks it and subtracts the same clock, and
 * GetRemainTime turns the ticks into seconds. FromJson replaces unusable saved values.
 */
#include "game/userdata/HiddenFishTarget.h"

#include "engine/compat/DateTime.h"
#include "engine/compat/TimeSpan.h"
#include "engine/core/Log.h"
#include "game/frame/SaveJson.h"
#include "game/userdata/ServerTime.h"

namespace ExpansionMap
{

namespace
{
lumar::compat::DateTime Unpacked(int64_t packed)
{
    return lumar::compat::DateTime::FromBinary(packed).value_or(lumar::compat::DateTime{});
}
} // namespace

void HiddenFishTarget::AddTime(int sec)
{
    nextTime = ServerTime::CurrentTime().AddSeconds(sec).ToBinary();
}

double HiddenFishTarget::GetRemainTime() const
{
    // This 0 stands for an unknown time, so a caller that must tell it from a time just reached
    // has to ask HasServerTime.
    if (!ServerTime::HasServerTime())
        return 0.0;
    return lumar::compat::TimeSpan(GetRemainSpan()).TotalSeconds();
}

int64_t HiddenFishTarget::GetRemainSpan() const
{
    return (Unpacked(nextTime) - ServerTime::CurrentTime()).Ticks();
}

nlohmann::ordered_json HiddenFishTarget::ToJson() const
{
    auto json = SaveJson::Object(2);
    SaveJson::Put(json, "refFishIdx", refFishIdx);
    SaveJson::Put(json, "nextTime", SaveJson::Int64Json(nextTime));
    return json;
}

void HiddenFishTarget::FromJson(const nlohmann::ordered_json& json, HiddenFishTarget& out)
{
    SaveJson::Read(json, "refFishIdx", out.refFishIdx);
    SaveJson::Read(json, "nextTime", out.nextTime);
    // Index and time are checked separately, so one bad value does not cost the other.
    if (out.refFishIdx < 0)
    {
        lumar::Log::Warning("saved hidden-fish target {} is not a fish index; a new one is drawn",
                            out.refFishIdx);
        out.refFishIdx = 0;
    }
    // A time of 0 unpacks to the earliest date, which makes the remaining time negative.
    if (!lumar::compat::DateTime::FromBinary(out.nextTime))
    {
        lumar::Log::Warning("saved hidden-fish next time {} is not a date; the target may change at once",
                            out.nextTime);
        out.nextTime = 0;
    }
}

} // namespace ExpansionMap
