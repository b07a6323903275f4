#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <memory>

#include "game/tables/TableJson.h"
#include "game/tables/RefStatisticsList.h"

namespace ExpansionMap
{

// A statistics page (table "statistic", per map); not read by the game.
class RefStatistics
{
public:
    int32_t statistic_id = 0;
    std::string icon_name;
    std::string local_key;

    // Derived: the page's lines, in the order of their first entries.
    std::vector<std::shared_ptr<RefStatisticsList>> lists;

    // Reads one row; a key the row lacks keeps its default.
    static RefStatistics FromJson(const TableJson::Json& row);

    // The first line holding an entry of that group, or nullptr.
    RefStatisticsList* FindList(int list_group_id) const;
    // Appends the line unless the page holds that very line.
    void AddList(std::shared_ptr<RefStatisticsList> list);
};

} // namespace ExpansionMap
