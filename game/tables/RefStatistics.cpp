/*
 * Loads statistics pages and manages the lines that each page shares ownership of.
 */
#include "game/tables/RefStatistics.h"

#include "game/tables/RefStatisticsData.h"

namespace ExpansionMap
{

RefStatistics RefStatistics::FromJson(const TableJson::Json& row)
{
    RefStatistics r;
    TableJson::Read(row, "statistic_id", r.statistic_id);
    TableJson::Read(row, "icon_name", r.icon_name);
    TableJson::Read(row, "local_key", r.local_key);
    return r;
}

RefStatisticsList* RefStatistics::FindList(int list_group_id) const
{
    for (const auto& list : lists)
    {
        for (const RefStatisticsData* data : list->datas)
        {
            // One matching entry is enough to select the line; the returned pointer is borrowed
            // and remains owned by the page.
            if (data->list_group_id == list_group_id)
                return list.get();
        }
    }
    return nullptr;
}

void RefStatistics::AddList(std::shared_ptr<RefStatisticsList> list)
{
    for (const auto& held : lists)
    {
        // Compares pointers, so two separate lines with equal entries are both kept.
        if (held == list)
            return;
    }
    lists.push_back(std::move(list));
}

} // namespace ExpansionMap
