#pragma once

#include <vector>

namespace ExpansionMap
{

class RefStatisticsData;

// One line of a statistics page: the entries shown together.
class RefStatisticsList
{
public:
    std::vector<const RefStatisticsData*> datas;

    explicit RefStatisticsList(const RefStatisticsData* first) { datas.push_back(first); }

    // Appends the entry unless the line holds that very entry.
    void AddData(const RefStatisticsData* data)
    {
        for (const RefStatisticsData* held : datas)
        {
            if (held == data)
                return;
        }
        datas.push_back(data);
    }
};

} // namespace ExpansionMap
