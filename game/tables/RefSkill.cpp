/*
 * Loads skills and finds them, their levels and their level count. Level queries first find the
 * skill in the shared tables and then read its linked level rows, so LinkSkillLevel must have run;
 * before that a skill appears to have no levels.
 */
#include "game/tables/RefSkill.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefSkill RefSkill::FromJson(const TableJson::Json& row)
{
    RefSkill r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "type", r.type);
    TableJson::Read(row, "unlock_level", r.unlock_level);
    TableJson::Read(row, "start_level", r.start_level);
    TableJson::Read(row, "icon", r.icon);
    TableJson::Read(row, "icon_activate_button", r.icon_activate_button);
    TableJson::Read(row, "textcode_name", r.textcode_name);
    TableJson::Read(row, "textcode_desc", r.textcode_desc);
    TableJson::Read(row, "resource", r.resource);
    TableJson::Read(row, "env_effect_key", r.env_effect_key);
    TableJson::Read(row, "attribution_event", r.attribution_event);
    return r;
}

const RefSkill* RefSkill::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().skills,
                              [idx](const RefSkill& s) { return s.idx == idx; });
}

const RefSkill* RefSkill::Find(SKILL_TYPE type)
{
    // Several skills may share a type; the first in table order wins.
    return TableLookup::First(CTableManager::Tables().skills,
                              [type](const RefSkill& s) { return s.type == type; });
}

const std::vector<RefSkill>& RefSkill::FindAll()
{
    return CTableManager::Tables().skills;
}

const RefSkillLevel* RefSkill::FindLevel(int idx, int level)
{
    const RefSkill* skill = Find(idx);
    if (!skill)
        return nullptr;
    for (const RefSkillLevel* row : skill->levels)
    {
        // Matches the level column rather than the position, so gaps or an unusual row order do no
        // harm.
        if (row->level == level)
            return row;
    }
    return nullptr;
}

int RefSkill::MaxLevel(int idx)
{
    const RefSkill* skill = Find(idx);
    // This is a count of rows, which equals the highest level when levels run from 1 without gaps:
    // rows 1 to 5 give 5.
    return skill ? static_cast<int>(skill->levels.size()) : 0;
}

} // namespace ExpansionMap
