#pragma once

#include <vector>

namespace ExpansionMap::TableLookup
{

// The first row of the list, in list order, that matches; nullptr when none does.
template <class T, class Pred> const T* First(const std::vector<T>& list, Pred pred)
{
    for (const T& row : list)
    {
        if (pred(row))
            return &row;
    }
    return nullptr;
}

// A new list of every matching row, in list order.
template <class T, class Pred> std::vector<const T*> All(const std::vector<T>& list, Pred pred)
{
    std::vector<const T*> out;
    for (const T& row : list)
    {
        if (pred(row))
            out.push_back(&row);
    }
    return out;
}

template <class T> const T* FrontOrNull(const std::vector<T>& list)
{
    return list.empty() ? nullptr : &list.front();
}

template <class T> const T* BackOrNull(const std::vector<T>& list)
{
    return list.empty() ? nullptr : &list.back();
}

} // namespace ExpansionMap::TableLookup
