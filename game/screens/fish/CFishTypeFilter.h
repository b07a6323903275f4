#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

// An ordered set of values of one fish type enumeration (class, family or movement), used to pick the
// fish the list tab shows.
template <class T> class CFishTypeFilter
{
public:
    std::vector<T> filterList;

    // Empty.
    CFishTypeFilter() = default;
    // A copy of the list, duplicates and order kept.
    explicit CFishTypeFilter(std::vector<T> list) : filterList(std::move(list)) {}
    // Every value of the enumeration in declaration order when `all` is set; empty otherwise.
    explicit CFishTypeFilter(bool all)
    {
        if (!all)
            return;
        for (const auto& [value, name] : EnumNames<T>::kNames)
            filterList.push_back(value);
    }
    // That value alone.
    explicit CFishTypeFilter(T e) : filterList{e} {}

    // Appends the value unless it is in the list already.
    void Add(T e)
    {
        if (!Contains(e))
            filterList.push_back(e);
    }
    void Add(const std::vector<T>& list)
    {
        for (T e : list)
            Add(e);
    }
    bool Contains(T e) const
    {
        return std::find(filterList.begin(), filterList.end(), e) != filterList.end();
    }
};

} // namespace ExpansionMap
