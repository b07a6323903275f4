#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <string_view>

#include "game/tables/TableJson.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

// An instant product: a lump of vitality worth some hours of income (table "instant_product", per map).
class RefInstantProduct
{
public:
    int32_t idx = 0;
    bool is_show = false;
    int32_t cost = 0;
    int32_t duration = 0;
    int32_t coral_multiply = 0;
    int32_t stone_multiply = 0;
    REWARD_TYPE reward_type{};
    SHOP_PURCHASE_CURRENCY currency_type{};
    std::string icon_name;
    std::string name_key;
    std::string desc_key;
    std::string attribution_event;
    std::string _secret;

    // Reads one row; a key the row lacks keeps its default.
    static RefInstantProduct FromJson(const TableJson::Json& row);

    static const RefInstantProduct* Find(int idx);
    static const std::vector<RefInstantProduct>& FindAll();
    static std::vector<const RefInstantProduct*> FindShowList();

    // The whole hours of duration (rounded down).
    int GetHours() const { return duration / 3600; }
    // The localised title format of name_key with {0} the whole hours followed by "H".
    std::string GetTitleText(std::string_view localizedNameFormat) const;
    // The localised description format of desc_key with {0} the vitality reward text (unit
    // text with three decimals, computed by the instant-product manager) and {1} the hours.
    std::string GetDescText(std::string_view localizedDescFormat, std::string_view vitalityRewardText) const;
};

} // namespace ExpansionMap
