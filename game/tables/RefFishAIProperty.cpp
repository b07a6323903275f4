/*
 * Loads fish behaviour profiles and makes weighted random choices from them. FromJson fills the
 * raw weights, PostLoad turns them into running totals, and GetRandomState draws a number that
 * GetStateForDraw maps to a state. PostLoad must therefore run after the weights are read and
 * before a state is drawn.
 */
#include "game/tables/RefFishAIProperty.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableRandom.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefFishAIProperty RefFishAIProperty::FromJson(const TableJson::Json& row)
{
    RefFishAIProperty r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "independent", r.independent);
    TableJson::Read(row, "ignore_group_ai", r.ignore_group_ai);
    TableJson::Read(row, "deployment_threshold", r.deployment_threshold);
    TableJson::Read(row, "groupsize_max", r.groupsize_max);
    TableJson::Read(row, "transfer_rate_min", r.transfer_rate_min);
    TableJson::Read(row, "transfer_rate_max", r.transfer_rate_max);
    TableJson::Read(row, "frequency_group_change", r.frequency_group_change);
    TableJson::Read(row, "frequency_state_change", r.frequency_state_change);
    TableJson::Read(row, "state_idle", r.state_idle);
    TableJson::Read(row, "state_walk", r.state_walk);
    TableJson::Read(row, "state_sit", r.state_sit);
    TableJson::Read(row, "state_swim", r.state_swim);
    TableJson::Read(row, "state_breaching", r.state_breaching);
    TableJson::Read(row, "activity_power", r.activity_power);
    return r;
}

const RefFishAIProperty* RefFishAIProperty::Find(int idx)
{
    const auto& list = CTableManager::Tables().fishAIProperties;
    if (const auto* row =
            TableLookup::First(list, [idx](const RefFishAIProperty& p) { return p.idx == idx; }))
        return row;
    // A fish without its own profile shares the first row, so the order of rows in the table
    // matters.
    return TableLookup::FrontOrNull(list);
}

void RefFishAIProperty::PostLoad()
{
    // The list is replaced as a whole and the sum restarts at 0, so a second call does not add the
    // weights twice. Weights 10, 20, 0, 5, 0 become 10, 30, 30, 35, 35 with a sum of 35.
    state_chance = {{ANIMAL_AI_STATE::IDLE, state_idle},
                    {ANIMAL_AI_STATE::MOVE, state_walk},
                    {ANIMAL_AI_STATE::SIT, state_sit},
                    {ANIMAL_AI_STATE::SWIM, state_swim},
                    {ANIMAL_AI_STATE::BREACHING, state_breaching}};
    chance_sum = 0;
    for (auto& entry : state_chance)
    {
        chance_sum += entry.second;
        entry.second = chance_sum;
    }
}

ANIMAL_AI_STATE RefFishAIProperty::GetStateForDraw(int r) const
{
    for (const auto& [state, cumulative] : state_chance)
    {
        // With those totals, draws 1 to 10 give IDLE, 11 to 30 MOVE and 31 to 35 SWIM. A state of
        // weight 0 repeats the total before it and is never reached by a draw of 1 or more.
        if (cumulative >= r)
            return state;
    }
    return ANIMAL_AI_STATE::IDLE;
}

ANIMAL_AI_STATE RefFishAIProperty::GetRandomState() const
{
    // Also covers a profile whose PostLoad has not run, and keeps the range 1..chance_sum from
    // being empty.
    if (chance_sum <= 0)
        return ANIMAL_AI_STATE::IDLE;
    return GetStateForDraw(TableRandom::RangeInt(1, chance_sum));
}

float RefFishAIProperty::GetTransferRatio() const
{
    // The upper bound is lowered by one to exclude it: 20 and 50 draw 20 to 49, giving 0.20 to
    // 0.49. Equal or reversed bounds skip the draw and use the minimum.
    const int value = transfer_rate_max <= transfer_rate_min
                          ? transfer_rate_min
                          : TableRandom::RangeInt(transfer_rate_min, transfer_rate_max - 1);
    return static_cast<float>(value) * 0.01f;
}

} // namespace ExpansionMap
