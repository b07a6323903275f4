#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/FishEnums.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

// One kind of fish (table "fish", per map).
class RefFish
{
public:
    int32_t idx = 0;
    int32_t list_order = 0;
    bool is_hidden = false;
    bool is_lineup = false;
    int32_t hidden_number = 0;
    HIDDEN_FISH_GRADE hidden_grade{};
    float hidden_chance = 0;
    FISH_CREATEION_TYPE creation_type{};
    FISH_PURCHASE_TYPE purchase_type{};
    SHOP_PURCHASE_CURRENCY purchase_currency{};
    bool visible_management = false;
    FISH_CLASS_TYPE class_type{};
    FISH_FAMILY_TYPE family_type{};
    FISH_MOVEMENT_TYPE movement_type{};
    FISH_SIZE_TYPE size{};
    std::string textcode_name;
    std::string icon;
    std::string resource;
    std::string fixed_walk_controller_name;
    std::string school_controller_name;
    std::string jumpout_controller_name;
    std::string breaching_controller_name;
    std::string divingpoint_name;
    float target_distance = 0;
    float creation_distance = 0;
    float ingame_scale = 0;
    float ingame_scale_min = 0;
    float ingame_scale_max = 0;
    float management_scale = 0;
    float management_speed = 0;
    float management_offset = 0;
    int32_t child_idx = 0;
    float walking_speed = 0;
    float walking_speed_min = 0;
    float walking_speed_max = 0;
    float turn_speed = 0;
    CREATION_TYPE creation_place{};

    // Reads one row; a key the row lacks keeps its default.
    static RefFish FromJson(const TableJson::Json& row);

    // The first fish of that idx (then of the other maps); logs and returns nullptr when none.
    static const RefFish* Find(int idx);
    // The first fish in list order that is not hidden and whose idx is above the argument.
    static const RefFish* FindNextNormalFish(int idx);
    static bool Exists(int idx);
    static const std::vector<RefFish>& FindAll();
    // The idx of every in-app-purchase fish, in list order.
    static std::vector<int> FindAllInAppProduct();
    // The fish that character packages give (reward_idx of CHARACTER package rewards).
    static std::vector<int> FindAllCharacterProduct();

    float GetIngameScale() const { return ingame_scale; }
    float GetRandomIngameScale() const;
    bool CanWalking() const;
    bool CanFlying() const;
    FISH_LOCATION GetInitialLocation() const;
    float GetRandomWalkigSpeed() const;
    float GetTurnSpeed() const { return turn_speed; }
};

} // namespace ExpansionMap
