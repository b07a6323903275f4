#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/BoostEnums.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

// One booster (table "booster", per map).
class RefBooster
{
public:
    int32_t idx = 0;
    BOOSTER_TYPE booster_type{};
    SHOP_PURCHASE_CURRENCY currency_type{};
    bool is_show = false;
    int32_t cost = 0;
    float value = 0;
    float duration = 0;
    float cooltime = 0;
    std::string icon_name;
    std::string name_key;
    std::string desc_key;
    std::string resource;
    float duration_trial = 0;
    float cooltime_trial = 0;
    std::string env_effect_key;
    WEATHER_TYPE weather_type{};
    std::string attribution_event;
    std::string _secret;

    // Reads one row; a key the row lacks keeps its default.
    static RefBooster FromJson(const TableJson::Json& row);

    static const RefBooster* Find(int idx);
    static const RefBooster* Find(BOOSTER_TYPE type);
    static const std::vector<RefBooster>& FindAll();
    // A new list of the rows whose is_show is true.
    static std::vector<const RefBooster*> FindShowList();
    // A new row with the columns idx through cooltime_trial of the given row; the effect key,
    // weather, attribution event and secret stay empty.
    static RefBooster Copy(const RefBooster& refBooster);

    // Overwrites duration and cooltime; only ever called on a copy.
    void SetAnotherValue(float newDuration, float newCooltime)
    {
        duration = newDuration;
        cooltime = newCooltime;
    }
};

} // namespace ExpansionMap
