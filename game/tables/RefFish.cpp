/*
 * Loads fish definitions and answers questions about them: lookups over the table, and per-fish
 * choices of scale, speed, start location and way of moving. The static lookups read the shared
 * tables, while the member methods use only the row's own fields and the random source. Lookups
 * hand out pointers or references into those tables, so the results live no longer than the loaded
 * rows. Two lists serve the lookups, the current map's fishes and externalFishes, and only Find
 * consults the second.
 */
#include "game/tables/RefFish.h"

#include <spdlog/spdlog.h>

#include "game/tables/CTableManager.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/tables/TableRandom.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefFish RefFish::FromJson(const TableJson::Json& row)
{
    RefFish r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "list_order", r.list_order);
    TableJson::Read(row, "is_hidden", r.is_hidden);
    TableJson::Read(row, "is_lineup", r.is_lineup);
    TableJson::Read(row, "hidden_number", r.hidden_number);
    TableJson::Read(row, "hidden_grade", r.hidden_grade);
    TableJson::Read(row, "hidden_chance", r.hidden_chance);
    TableJson::Read(row, "creation_type", r.creation_type);
    TableJson::Read(row, "purchase_type", r.purchase_type);
    TableJson::Read(row, "purchase_currency", r.purchase_currency);
    TableJson::Read(row, "visible_management", r.visible_management);
    TableJson::Read(row, "class_type", r.class_type);
    TableJson::Read(row, "family_type", r.family_type);
    TableJson::Read(row, "movement_type", r.movement_type);
    TableJson::Read(row, "size", r.size);
    TableJson::Read(row, "textcode_name", r.textcode_name);
    TableJson::Read(row, "icon", r.icon);
    TableJson::Read(row, "resource", r.resource);
    TableJson::Read(row, "fixed_walk_controller_name", r.fixed_walk_controller_name);
    TableJson::Read(row, "school_controller_name", r.school_controller_name);
    TableJson::Read(row, "jumpout_controller_name", r.jumpout_controller_name);
    TableJson::Read(row, "breaching_controller_name", r.breaching_controller_name);
    TableJson::Read(row, "divingpoint_name", r.divingpoint_name);
    TableJson::Read(row, "target_distance", r.target_distance);
    TableJson::Read(row, "creation_distance", r.creation_distance);
    TableJson::Read(row, "ingame_scale", r.ingame_scale);
    TableJson::Read(row, "ingame_scale_min", r.ingame_scale_min);
    TableJson::Read(row, "ingame_scale_max", r.ingame_scale_max);
    TableJson::Read(row, "management_scale", r.management_scale);
    TableJson::Read(row, "management_speed", r.management_speed);
    TableJson::Read(row, "management_offset", r.management_offset);
    TableJson::Read(row, "child_idx", r.child_idx);
    TableJson::Read(row, "walking_speed", r.walking_speed);
    TableJson::Read(row, "walking_speed_min", r.walking_speed_min);
    TableJson::Read(row, "walking_speed_max", r.walking_speed_max);
    TableJson::Read(row, "turn_speed", r.turn_speed);
    TableJson::Read(row, "creation_place", r.creation_place);
    return r;
}

const RefFish* RefFish::Find(int idx)
{
    // The current map's list is searched first, so its row wins when the same idx also stands in
    // externalFishes.
    const auto& tm = CTableManager::Tables();
    auto byIdx = [idx](const RefFish& f) { return f.idx == idx; };
    if (const RefFish* f = TableLookup::First(tm.fishes, byIdx))
        return f;
    if (const RefFish* f = TableLookup::First(tm.externalFishes, byIdx))
        return f;
    // A miss is logged on each call, so code that merely wants to test for an idx of this map is
    // better served by Exists, which is silent.
    spdlog::info("<color=red>Cannot find fish!! fishId : {}</color>", idx);
    return nullptr;
}

// The result follows table order, not the smallest idx. With visible rows 5, 9, 7 and the argument
// 5 it returns 9, because that row comes before 7. Past the last match it returns nullptr.
const RefFish* RefFish::FindNextNormalFish(int idx)
{
    return TableLookup::First(CTableManager::Tables().fishes,
                              [idx](const RefFish& f) { return !f.is_hidden && f.idx > idx; });
}

// Looks at the current map only. An idx found only in externalFishes gives false here although
// Find returns a row for it.
bool RefFish::Exists(int idx)
{
    return TableLookup::First(CTableManager::Tables().fishes,
                              [idx](const RefFish& f) { return f.idx == idx; }) != nullptr;
}

const std::vector<RefFish>& RefFish::FindAll()
{
    return CTableManager::Tables().fishes;
}

std::vector<int> RefFish::FindAllInAppProduct()
{
    std::vector<int> out;
    for (const RefFish& f : CTableManager::Tables().fishes)
    {
        if (f.purchase_type == FISH_PURCHASE_TYPE::IAP)
            out.push_back(f.idx);
    }
    return out;
}

// Built from the package rewards and not from the fish table. A fish given by two packages is
// listed twice, and no idx is checked against the fish rows.
std::vector<int> RefFish::FindAllCharacterProduct()
{
    std::vector<int> out;
    for (const auto& reward : CTableManager::Tables().shop_package_rewards)
    {
        if (reward.reward_type == REWARD_TYPE::CHARACTER)
            out.push_back(reward.reward_idx);
    }
    return out;
}

float RefFish::GetRandomIngameScale() const
{
    // A minimum of 0 or less, which includes a row without that key, switches the random range
    // off, and the fixed scale is used even if a maximum is set. With 0.8 and 1.2 the scale is
    // drawn between those two.
    if (ingame_scale_min <= 0.0f)
        return ingame_scale;
    return TableRandom::RangeFloat(ingame_scale_min, ingame_scale_max);
}

bool RefFish::CanWalking() const
{
    // The flying land types are left out on purpose of this test: CanWalking and CanFlying are
    // never both true, and for the remaining movement types both are false.
    return movement_type == FISH_MOVEMENT_TYPE::Land || movement_type == FISH_MOVEMENT_TYPE::Land_Ocean ||
           movement_type == FISH_MOVEMENT_TYPE::Land_Surface;
}

bool RefFish::CanFlying() const
{
    return movement_type == FISH_MOVEMENT_TYPE::Land_Fly ||
           movement_type == FISH_MOVEMENT_TYPE::Land_Fly_Surface;
}

FISH_LOCATION RefFish::GetInitialLocation() const
{
    // Decided by creation_place alone; movement_type and the similarly named creation_type play no
    // part. Each place other than Fly and Land starts the fish in the sea.
    switch (creation_place)
    {
    case CREATION_TYPE::Fly:
        return FISH_LOCATION::SKY;
    case CREATION_TYPE::Land:
        return FISH_LOCATION::LAND;
    default:
        return FISH_LOCATION::SEA;
    }
}

float RefFish::GetRandomWalkigSpeed() const
{
    // Same rule as for the scale: a range applies only when its minimum is above 0, otherwise
    // walking_speed is returned unchanged.
    if (walking_speed_min <= 0.0f)
        return walking_speed;
    return TableRandom::RangeFloat(walking_speed_min, walking_speed_max);
}

} // namespace ExpansionMap
