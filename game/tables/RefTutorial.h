#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <functional>

#include "game/tables/TableJson.h"
#include "game/tables/WorldEnums.h"

namespace ExpansionMap
{

// One step of a tutorial sequence (common table "tutorial").
class RefTutorial
{
public:
    int32_t idx = 0;
    int32_t seq = 0;
    int32_t scene = 0;
    TutorialDefine::START_CONDITION start_condition{};
    TutorialDefine::END_CONDITION end_condition{};
    TutorialDefine::ARROW_DIRECTION arrow_direction{};
    float arrow_relactive_x = 0;
    float arrow_relactive_y = 0;
    TutorialDefine::MESSAGE_TYPE msg_type{};
    float msg_x = 0;
    float msg_y = 0;
    float msg_anchor_min_x = 0;
    float msg_anchor_max_x = 0;
    float msg_anchor_min_y = 0;
    float msg_anchor_max_y = 0;
    float msg_tail_x = 0;
    std::string msg_key;

    // Not columns: called when the step starts and when the overlay's lock is touched, when set.
    std::function<void()> on_scene_start;
    std::function<void()> on_lockbtn_touched;

    // Reads one row; a key the row lacks keeps its default.
    static RefTutorial FromJson(const TableJson::Json& row);

    // The row of that idx among rows of seq 1 or more.
    static bool Find(int idx, const RefTutorial*& row);
    // The first row of that sequence with that scene number.
    static bool Find(int seq, int scene, const RefTutorial*& row);
    // The first row of the whole table (any seq) with that start condition.
    static bool FindByStartCondition(TutorialDefine::START_CONDITION condition, const RefTutorial*& row);
};

} // namespace ExpansionMap
