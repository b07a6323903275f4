/*
 * Reads artifact rows and resolves an artifact's levels. The level rows live in their own table
 * and are attached through LinkArtifactLevel; until that happens the level queries act as if the
 * artifact had no levels. The static overloads find the artifact by idx and then hand over to the
 * member overloads.
 */
#include "game/tables/RefArtifact.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefArtifact RefArtifact::FromJson(const TableJson::Json& row)
{
    // The levels list is not a column and stays empty here.
    RefArtifact r;
    TableJson::Read(row, "stone_idx", r.stone_idx);
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "skill_type", r.skill_type);
    TableJson::Read(row, "skill_kind", r.skill_kind);
    TableJson::Read(row, "effect_type", r.effect_type);
    TableJson::Read(row, "unlock_level", r.unlock_level);
    TableJson::Read(row, "start_level", r.start_level);
    TableJson::Read(row, "currency_type", r.currency_type);
    TableJson::Read(row, "obj_name", r.obj_name);
    TableJson::Read(row, "icon", r.icon);
    TableJson::Read(row, "textcode_unlock", r.textcode_unlock);
    TableJson::Read(row, "textcode_name", r.textcode_name);
    TableJson::Read(row, "textcode_desc", r.textcode_desc);
    TableJson::Read(row, "attribution_event", r.attribution_event);
    TableJson::Read(row, "_secret", r._secret);
    return r;
}

const RefArtifact* RefArtifact::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().artifacts,
                              [idx](const RefArtifact& a) { return a.idx == idx; });
}

const RefArtifactLevel* RefArtifact::FindLevel(int idx, int level)
{
    const RefArtifact* artifact = Find(idx);
    return artifact ? artifact->FindLevel(level) : nullptr;
}

const RefArtifactLevel* RefArtifact::FindLevel(int level) const
{
    // Matches on the level field rather than the position, so gaps or a different row order do not
    // matter here.
    for (const RefArtifactLevel* row : levels)
    {
        if (row->level == level)
            return row;
    }
    return nullptr;
}

int RefArtifact::MaxLevel(int idx)
{
    const RefArtifact* artifact = Find(idx);
    return artifact ? artifact->MaxLevel() : 0;
}

int RefArtifact::MaxLevel() const
{
    // Counts rows instead of reading their level, so it holds only while levels run from 0 without
    // gaps: six rows, 0 to 5, give 5. The empty check keeps the result from becoming -1.
    return levels.empty() ? 0 : static_cast<int>(levels.size()) - 1;
}

} // namespace ExpansionMap
