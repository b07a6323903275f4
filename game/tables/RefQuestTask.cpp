/*
 * Turns one row of the task table into a task and answers lookups by task id. FromJson copies the
 * columns, PostLoad then derives the big-number amount and its display text, and Find scans the
 * shared tables held by CTableManager.
 */
#include "game/tables/RefQuestTask.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableText.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefQuestTask RefQuestTask::FromJson(const TableJson::Json& row)
{
    RefQuestTask r;
    TableJson::Read(row, "task_id", r.task_id);
    TableJson::Read(row, "quest_id", r.quest_id);
    TableJson::Read(row, "prior_task_id1", r.prior_task_id1);
    TableJson::Read(row, "prior_task_id2", r.prior_task_id2);
    TableJson::Read(row, "condition_type", r.condition_type);
    TableJson::Read(row, "condition_text", r.condition_text);
    TableJson::Read(row, "condition_text_for_fish", r.condition_text_for_fish);
    TableJson::Read(row, "target_object_id", r.target_object_id);
    TableJson::Read(row, "target_fish_id", r.target_fish_id);
    TableJson::Read(row, "target_skill_id", r.target_skill_id);
    TableJson::Read(row, "condition_amount_large", r.condition_amount_large);
    TableJson::Read(row, "reward_type", r.reward_type);
    TableJson::Read(row, "reward_amount", r.reward_amount);
    return r;
}

// Call after FromJson has filled condition_type and condition_amount_large; until then
// condition_amount_str stays empty. Calling it again simply rebuilds both values from the columns.
void RefQuestTask::PostLoad()
{
    condition_amount = BigInteger(condition_amount_large);
    switch (condition_type)
    {
    case TASK_CONDITION_TYPE::VITALITY_COLLECT:
    case TASK_CONDITION_TYPE::VITALITY_AMOUNT:
    case TASK_CONDITION_TYPE::CANDY_AMOUNT:
        // An amount of 1500 for CANDY_AMOUNT goes through the unit formatter, while the same 1500
        // under a type not listed here comes out as its plain digits.
        condition_amount_str = TableText::UnitText(condition_amount);
        break;
    default:
        condition_amount_str = condition_amount.ToString();
        break;
    }
}

const RefQuestTask* RefQuestTask::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().questTasks,
                              [idx](const RefQuestTask& t) { return t.task_id == idx; });
}

bool RefQuestTask::Exists(int idx)
{
    return Find(idx) != nullptr;
}

} // namespace ExpansionMap
