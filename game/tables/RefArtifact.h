#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/BoostEnums.h"
#include "game/tables/SharedEnums.h"
#include "game/tables/RefArtifactLevel.h"

namespace ExpansionMap
{

// One artifact (table "artifact", per map).
class RefArtifact
{
public:
    int32_t stone_idx = 0;
    int32_t idx = 0;
    Artifact::Define::SKILL_TYPE skill_type{};
    Artifact::Define::SKILL_KIND skill_kind{};
    int32_t effect_type = 0;
    int32_t unlock_level = 0;
    int32_t start_level = 0;
    SHOP_PURCHASE_CURRENCY currency_type{};
    std::string obj_name;
    std::string icon;
    std::string textcode_unlock;
    std::string textcode_name;
    std::string textcode_desc;
    std::string attribution_event;

    // Derived: the level rows of this artifact, in table order.
    std::vector<const RefArtifactLevel*> levels;
    std::string _secret;

    // Reads one row; a key the row lacks keeps its default.
    static RefArtifact FromJson(const TableJson::Json& row);

    static const RefArtifact* Find(int idx);
    // The first level row of artifact idx with that level; nullptr for an absent artifact or level.
    static const RefArtifactLevel* FindLevel(int idx, int level);
    const RefArtifactLevel* FindLevel(int level) const;
    // The highest level: the number of level rows minus 1 (levels start at 0); 0 for an absent
    // artifact or one without level rows.
    static int MaxLevel(int idx);
    int MaxLevel() const;

    void LinkArtifactLevel(std::vector<const RefArtifactLevel*> refLevels) { levels = std::move(refLevels); }
};

} // namespace ExpansionMap
