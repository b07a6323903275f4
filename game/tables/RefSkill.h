#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/BoostEnums.h"
#include "game/tables/RefSkillLevel.h"

namespace ExpansionMap
{

// One skill (table "skill", per map); the first three rows are bound to the stone menu's buttons.
class RefSkill
{
public:
    int32_t idx = 0;
    SKILL_TYPE type{};
    int32_t unlock_level = 0;
    int32_t start_level = 0;
    std::string icon;
    std::string icon_activate_button;
    std::string textcode_name;
    std::string textcode_desc;
    std::string resource;
    std::string env_effect_key;
    std::string attribution_event;

    // Derived: the level rows of this skill, in table order.
    std::vector<const RefSkillLevel*> levels;

    // Reads one row; a key the row lacks keeps its default.
    static RefSkill FromJson(const TableJson::Json& row);

    static const RefSkill* Find(int idx);
    static const RefSkill* Find(SKILL_TYPE type);
    static const std::vector<RefSkill>& FindAll();
    // The first level row of skill idx with that level; nullptr for an absent skill or level.
    static const RefSkillLevel* FindLevel(int idx, int level);
    // The number of level rows of skill idx; 0 for an absent skill.
    static int MaxLevel(int idx);

    void LinkSkillLevel(std::vector<const RefSkillLevel*> refLevels) { levels = std::move(refLevels); }
};

} // namespace ExpansionMap
