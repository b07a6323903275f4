/*
 * Reads weighted rewards and draws one by comparing a random number with running sums. FromJson
 * leaves probability_sum at 0, so the sums must be set in table order before drawing.
 */
#include "game/tables/RefChristmasGiftboxRandomReward.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableRandom.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefChristmasGiftboxRandomReward RefChristmasGiftboxRandomReward::FromJson(const TableJson::Json& row)
{
    RefChristmasGiftboxRandomReward r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "reward_type", r.reward_type);
    TableJson::Read(row, "multiple", r.multiple);
    TableJson::Read(row, "amount", r.amount);
    TableJson::Read(row, "booster_id", r.booster_id);
    TableJson::Read(row, "probability", r.probability);
    return r;
}

const RefChristmasGiftboxRandomReward* RefChristmasGiftboxRandomReward::FindDefault()
{
    return TableLookup::FrontOrNull(CTableManager::Tables().christmasGiftboxRandomRewards);
}

const RefChristmasGiftboxRandomReward* RefChristmasGiftboxRandomReward::PickForDraw(float draw)
{
    // Weights 20, 30 and 50 give sums 20, 50 and 100, so a draw of 35 picks the second row and
    // exactly 20 the first. A draw above the last sum falls back to row 0, and an empty table
    // gives nullptr.
    const auto& list = CTableManager::Tables().christmasGiftboxRandomRewards;
    if (const auto* row = TableLookup::First(list, [draw](const RefChristmasGiftboxRandomReward& r)
                                             { return r.probability_sum >= draw; }))
        return row;
    return TableLookup::FrontOrNull(list);
}

const RefChristmasGiftboxRandomReward* RefChristmasGiftboxRandomReward::GetRandom()
{
    return PickForDraw(TableRandom::RangeFloat(0.0f, 100.0f));
}

} // namespace ExpansionMap
