#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

// An unordered pair of fish ids (0, 0 when there is no pair).
class DuoFish
{
public:
    int32_t fish_id1 = 0;
    int32_t fish_id2 = 0;

    DuoFish() = default;
    DuoFish(int id1, int id2) : fish_id1(id1), fish_id2(id2) {}

    void Overwirte(const DuoFish& target)
    {
        fish_id1 = target.fish_id1;
        fish_id2 = target.fish_id2;
    }
    // The same two ids in either order.
    bool IsSame(const DuoFish& target) const
    {
        return (fish_id1 == target.fish_id1 && fish_id2 == target.fish_id2) ||
               (fish_id1 == target.fish_id2 && fish_id2 == target.fish_id1);
    }

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, DuoFish& out);
};

} // namespace ExpansionMap
