#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <utility>

#include "game/tables/TableJson.h"
#include "game/tables/RewardEnums.h"
#include "game/tables/RefQuestTask.h"

namespace ExpansionMap
{

// A quest (table "quest", per map); not read by the game.
class RefQuest
{
public:
    int32_t quest_id = 0;
    int32_t sequence_fish_id = 0;
    int32_t sequence_object_id = 0;
    std::string icon_name;
    std::string title_text;
    std::string start_text;
    std::string end_text;
    int32_t reward_object_id = 0;
    int32_t reward_fish_id = 0;
    int32_t reward_card_id = 0;
    QUEST_FISH_REWARD_TYPE fish_reward_type{};

    // Derived: the tasks of this quest, in table order.
    std::vector<const RefQuestTask*> tasks;

    // Reads one row; a key the row lacks keeps its default.
    static RefQuest FromJson(const TableJson::Json& row);

    static const RefQuest* Find(int idx);
    static bool Exists(int idx);
    static const RefQuest* FindByRewardId(int idx);
    static const RefQuest* FindByRewardCardId(int idx);

    void LinkQuestTask(std::vector<const RefQuestTask*> refTasks) { tasks = std::move(refTasks); }
};

} // namespace ExpansionMap
