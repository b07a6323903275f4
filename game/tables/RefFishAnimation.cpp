/*
 * Chooses which animation a fish plays in a given behaviour state. GetRandomAnimation collects the
 * candidate rows, falls back to the generic family if needed, and lets PickForDraw select one by a
 * random number. The selection treats chance as a running total within each group of rows, so
 * those values must rise in list order.
 */
#include "game/tables/RefFishAnimation.h"

#include <spdlog/spdlog.h>

#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/TableRandom.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefFishAnimation RefFishAnimation::FromJson(const TableJson::Json& row)
{
    RefFishAnimation r;
    TableJson::Read(row, "family_type", r.family_type);
    TableJson::Read(row, "ai_state", r.ai_state);
    TableJson::Read(row, "animation_name", r.animation_name);
    TableJson::Read(row, "chance", r.chance);
    TableJson::Read(row, "speed", r.speed);
    TableJson::Read(row, "size", r.size);
    return r;
}

std::vector<const RefFishAnimation*> RefFishAnimation::FindAnmationNames(FISH_FAMILY_TYPE family_type,
                                                                         FISH_SIZE_TYPE size,
                                                                         ANIMAL_AI_STATE ai_state)
{
    return TableLookup::All(
        CTableManager::Tables().fishAnimations, [&](const RefFishAnimation& a)
        { return a.family_type == family_type && a.size == size && a.ai_state == ai_state; });
}

const RefFishAnimation* RefFishAnimation::PickForDraw(const std::vector<const RefFishAnimation*>& rows, int r)
{
    if (rows.empty())
        return nullptr;
    // With totals 30, 70, 100, a draw of 30 takes the first row, 31 the second and 71 the third.
    for (const RefFishAnimation* row : rows)
    {
        if (row->chance >= r)
            return row;
    }
    // Reached only when r exceeds each row's chance, which a draw made by GetRandomAnimation
    // cannot do.
    return rows.front();
}

const RefFishAnimation* RefFishAnimation::GetRandomAnimation(const RefFish& refFish, ANIMAL_AI_STATE ai_state)
{
    auto rows = FindAnmationNames(refFish.family_type, refFish.size, ai_state);
    // The generic rows replace an empty result and are never mixed with the family's own, so a
    // single family row is enough to shut them out.
    if (rows.empty())
        rows = FindAnmationNames(FISH_FAMILY_TYPE::None, refFish.size, ai_state);
    if (rows.empty())
    {
        spdlog::error("Cannot find animation! fish idx : {}, name : {}, AI_STATE : {}", refFish.idx,
                      refFish.textcode_name, EnumName(ai_state));
        return nullptr;
    }
    if (rows.size() == 1)
        return rows.front();
    // The last row holds the group's total, which is the upper end of the draw. A total below 1
    // leaves nothing to draw from, so the first row is taken.
    const int top = rows.back()->chance;
    if (top < 1)
        return rows.front();
    return PickForDraw(rows, TableRandom::RangeInt(1, top));
}

} // namespace ExpansionMap
