#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

class RefFish;

// One animation choice for a family, size and behaviour state (table "fish_animation", per map).
class RefFishAnimation
{
public:
    FISH_FAMILY_TYPE family_type{};
    ANIMAL_AI_STATE ai_state{};
    std::string animation_name;
    int32_t chance = 0;
    float speed = 0;
    FISH_SIZE_TYPE size{};

    // Reads one row; a key the row lacks keeps its default.
    static RefFishAnimation FromJson(const TableJson::Json& row);

    // A new list of the rows of that family, size and state, in list order.
    static std::vector<const RefFishAnimation*>
    FindAnmationNames(FISH_FAMILY_TYPE family_type, FISH_SIZE_TYPE size, ANIMAL_AI_STATE ai_state);
    // A row of the fish's family (else of family None) for its size and the state, drawn by
    // chance; logs an error and returns nullptr when neither family has a row.
    static const RefFishAnimation* GetRandomAnimation(const RefFish& refFish, ANIMAL_AI_STATE ai_state);
    // The row a draw r (1..last chance) selects among rows: the first whose chance is r or more.
    static const RefFishAnimation* PickForDraw(const std::vector<const RefFishAnimation*>& rows, int r);

    void UpdateChance(int value) { chance = value; }
};

} // namespace ExpansionMap
