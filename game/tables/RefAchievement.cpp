/*
 * Builds achievement tiers from table rows and answers progress questions about one mission type.
 * A row is read by FromJson, then PostLoad turns its goal text into a number. The queries go
 * through achievementsByType, a per-type index of row pointers in CTableManager, and treat a type
 * without rows as having no tiers.
 */
#include "game/tables/RefAchievement.h"

#include <spdlog/spdlog.h>

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefAchievement RefAchievement::FromJson(const TableJson::Json& row)
{
    RefAchievement r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "mission_type", r.mission_type);
    TableJson::Read(row, "step", r.step);
    TableJson::Read(row, "goal_bigint", r.goal_bigint);
    TableJson::Read(row, "reward_type", r.reward_type);
    TableJson::Read(row, "reward_value", r.reward_value);
    TableJson::Read(row, "instantly_complete_cost", r.instantly_complete_cost);
    TableJson::Read(row, "icon", r.icon);
    TableJson::Read(row, "textcode_name", r.textcode_name);
    TableJson::Read(row, "textcode_explain", r.textcode_explain);
    TableJson::Read(row, "attribution_event", r.attribution_event);
    TableJson::Read(row, "_secret", r._secret);
    return r;
}

// Must run after FromJson has filled goal_bigint; until then goal is a default number and the
// comparisons in GetUnderCount mean nothing.
void RefAchievement::PostLoad()
{
    goal = BigInteger(goal_bigint);
}

namespace
{
const std::vector<const RefAchievement*>* TypeRows(MISSION_TYPE type)
{
    const auto& map = CTableManager::Tables().achievementsByType;
    auto it = map.find(type);
    // An empty list is reported like a missing type, which lets FindNextReward call back() without
    // a further check.
    return it == map.end() || it->second.empty() ? nullptr : &it->second;
}
} // namespace

const RefAchievement* RefAchievement::FindNextReward(MISSION_TYPE type, int rewardedTier)
{
    const auto* rows = TypeRows(type);
    if (!rows)
        return nullptr;
    // Relies on rows in ascending step order. With steps 1, 2, 3 and rewardedTier 1 this returns
    // step 2.
    for (const RefAchievement* row : *rows)
    {
        if (row->step > rewardedTier)
            return row;
    }
    // With steps 1 to 3 and rewardedTier 3 the result is step 3 again, so a non-null result does
    // not prove that a reward is left.
    return rows->back();
}

int RefAchievement::GetUnderCount(MISSION_TYPE type, const BigInteger& progress)
{
    const auto* rows = TypeRows(type);
    if (!rows)
        return 0;
    int count = 0;
    for (const RefAchievement* row : *rows)
    {
        // Goals 10, 50 and 100 with progress 60 give 2; a goal equal to the progress counts as
        // reached.
        if (row->goal <= progress)
            ++count;
    }
    return count;
}

BigInteger RefAchievement::GetPreviousGoal(const RefAchievement& row)
{
    if (row.step <= 1)
        return BigInteger();
    if (const auto* rows = TypeRows(row.mission_type))
    {
        for (const RefAchievement* other : *rows)
        {
            if (other->step == row.step - 1)
                return other->goal;
        }
    }
    spdlog::error("Cannot find previous achievement. mission type {},  step {}", EnumName(row.mission_type),
                  row.step);
    return BigInteger();
}

} // namespace ExpansionMap
