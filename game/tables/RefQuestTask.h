#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/RewardEnums.h"
#include "game/base/BigInteger.h"

namespace ExpansionMap
{

// A quest task (table "task", per map); not read by the game.
class RefQuestTask
{
public:
    int32_t task_id = 0;
    int32_t quest_id = 0;
    int32_t prior_task_id1 = 0;
    int32_t prior_task_id2 = 0;
    TASK_CONDITION_TYPE condition_type{};
    std::string condition_text;
    std::string condition_text_for_fish;
    int32_t target_object_id = 0;
    int32_t target_fish_id = 0;
    int32_t target_skill_id = 0;
    double condition_amount_large = 0;

    // Derived by PostLoad: condition_amount_large as a big number, and its text (unit text
    // for the vitality and candy amounts, plain digits otherwise).
    BigInteger condition_amount;
    std::string condition_amount_str;
    TASK_REWARD_TYPE reward_type{};
    double reward_amount = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefQuestTask FromJson(const TableJson::Json& row);

    void PostLoad();
    static const RefQuestTask* Find(int idx);
    static bool Exists(int idx);
};

} // namespace ExpansionMap
