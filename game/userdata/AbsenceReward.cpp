/*
 * Turns the time since last_time into a reward amount and a progress share. The queries take the
 * moment of the check from the caller, measure it through ElapsedSeconds and leave last_time
 * unchanged.
 */
#include "game/userdata/AbsenceReward.h"

#include <algorithm>

#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

void AbsenceReward::InitTime(const DateTime& current)
{
    if (last_time.Ticks() <= 0)
        last_time = current;
    // A stored time later than current is kept, so this step never moves last_time backwards.
    if (last_time < current)
        last_time = current;
}

double AbsenceReward::ElapsedSeconds(const DateTime& current) const
{
    // A tick is 100 ns. The result is negative when current lies before last_time.
    return static_cast<double>(current.Ticks() - last_time.Ticks()) / 10'000'000.0;
}

bool AbsenceReward::IsGetReward(const DateTime& current) const
{
    return ElapsedSeconds(current) >= pivot_sec;
}

BigInteger AbsenceReward::GetRewardValue(const DateTime& current, const BigInteger& coralValueAll) const
{
    const double elapsed = ElapsedSeconds(current);
    if (elapsed < pivot_sec)
        return BigInteger();
    // The cap comes before the cast, so a long absence cannot overflow int: ten hours give 28,800,
    // and 200.9 seconds count as 200.
    const int seconds = static_cast<int>(std::min<double>(elapsed, static_cast<double>(kMaxSeconds)));
    return coralValueAll * BigInteger(seconds);
}

float AbsenceReward::GetRewardProcess(const DateTime& current) const
{
    return static_cast<float>(ElapsedSeconds(current) / static_cast<double>(kMaxSeconds));
}

nlohmann::ordered_json AbsenceReward::ToJson() const
{
    auto json = SaveJson::Object(1);
    SaveJson::Put(json, "last_time", SaveJson::DateTimeJson(last_time));
    return json;
}

void AbsenceReward::FromJson(const nlohmann::ordered_json& json, AbsenceReward& out)
{
    SaveJson::Read(json, "last_time", out.last_time);
}

} // namespace ExpansionMap
