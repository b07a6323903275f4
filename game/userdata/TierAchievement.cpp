/*
 * Compares one mission's running progress with the tiered goals of the achievement table. Mission
 * type and last rewarded tier together select the row that decides each answer. Received does not
 * test the goal itself, so a caller checks IsCanReceiveReward first.
 */
#include "game/userdata/TierAchievement.h"

#include "game/tables/RefAchievement.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

void TierAchievement::Overwrite(const BigInteger& val)
{
    if (val > progressBigInt)
        progressBigInt = val;
}

bool TierAchievement::IsCanReceiveReward() const
{
    const RefAchievement* next = RefAchievement::FindNextReward(missionType, rewardedTier);
    // A row whose step equals the tier already rewarded means that nothing is left to claim.
    // IsAllReceived relies on the same sign; with no row at all, both answers are false.
    if (next == nullptr || rewardedTier == next->step)
        return false;
    return progressBigInt >= next->goal;
}

bool TierAchievement::IsAllReceived() const
{
    const RefAchievement* next = RefAchievement::FindNextReward(missionType, rewardedTier);
    return next != nullptr && rewardedTier == next->step;
}

void TierAchievement::Received()
{
    // Only the tier moves; progress is not spent. With goals of 50 and 100, a progress of 120 can
    // satisfy both, one claim after the other.
    if (const RefAchievement* next = RefAchievement::FindNextReward(missionType, rewardedTier))
        rewardedTier = next->step;
}

nlohmann::ordered_json TierAchievement::ToJson() const
{
    auto json = SaveJson::Object(3);
    SaveJson::Put(json, "missionType", SaveJson::EnumJson(missionType));
    SaveJson::Put(json, "progressBigInt", progressBigInt);
    SaveJson::Put(json, "rewardedTier", rewardedTier);
    return json;
}

void TierAchievement::FromJson(const nlohmann::ordered_json& json, TierAchievement& out)
{
    SaveJson::Read(json, "missionType", out.missionType);
    SaveJson::ReadBig(json, "progressBigInt", out.progressBigInt);
    SaveJson::Read(json, "rewardedTier", out.rewardedTier);
}

} // namespace ExpansionMap
