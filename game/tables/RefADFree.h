#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

// One rewarded-video offer (table "ad_free", per map).
class RefADFree
{
public:
    int32_t idx = 0;
    float cooltime = 0;
    REWARD_TYPE reward_type{};
    int32_t reward_value = 0;
    std::string icon_name;
    std::string name_key;
    std::string desc_key;
    std::string attribution_event;
    std::string _secret;

    // Reads one row; a key the row lacks keeps its default.
    static RefADFree FromJson(const TableJson::Json& row);

    static const RefADFree* Find(int idx);
    static const RefADFree* Find(REWARD_TYPE rewardType);
};

} // namespace ExpansionMap
