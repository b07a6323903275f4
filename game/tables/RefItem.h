#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/SharedEnums.h"
#include "game/tables/ShopEnums.h"

namespace ExpansionMap
{

// One item; the tank presets (table "item", per map).
class RefItem
{
public:
    int32_t idx = 0;
    ITEM_TYPE item_type{};
    int32_t is_default = 0;
    int32_t capacity = 0;
    std::string textcode_name;
    std::string textcode_desc;
    std::string icon;
    SHOP_PURCHASE_CURRENCY purchase_type{};
    int32_t price = 0;
    int32_t purchase_limit = 0;
    std::string attribution_event;
    std::string _secret;

    // Reads one row; a key the row lacks keeps its default.
    static RefItem FromJson(const TableJson::Json& row);

    static const RefItem* Find(int idx);
    static std::vector<const RefItem*> FindAll(ITEM_TYPE itemType);
};

} // namespace ExpansionMap
