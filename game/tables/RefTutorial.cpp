/*
 * Turns JSON rows into tutorial steps and looks steps up by idx, by sequence and scene, or by
 * start condition. The lookups read containers held by CTableManager, so the tables have to be
 * loaded first. Each hands out a pointer instead of a copy and reports a miss as false with row
 * set to nullptr.
 */
#include "game/tables/RefTutorial.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefTutorial RefTutorial::FromJson(const TableJson::Json& row)
{
    RefTutorial r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "seq", r.seq);
    TableJson::Read(row, "scene", r.scene);
    TableJson::Read(row, "start_condition", r.start_condition);
    TableJson::Read(row, "end_condition", r.end_condition);
    TableJson::Read(row, "arrow_direction", r.arrow_direction);
    TableJson::Read(row, "arrow_relactive_x", r.arrow_relactive_x);
    TableJson::Read(row, "arrow_relactive_y", r.arrow_relactive_y);
    TableJson::Read(row, "msg_type", r.msg_type);
    TableJson::Read(row, "msg_x", r.msg_x);
    TableJson::Read(row, "msg_y", r.msg_y);
    TableJson::Read(row, "msg_anchor_min_x", r.msg_anchor_min_x);
    TableJson::Read(row, "msg_anchor_max_x", r.msg_anchor_max_x);
    TableJson::Read(row, "msg_anchor_min_y", r.msg_anchor_min_y);
    TableJson::Read(row, "msg_anchor_max_y", r.msg_anchor_max_y);
    TableJson::Read(row, "msg_tail_x", r.msg_tail_x);
    TableJson::Read(row, "msg_key", r.msg_key);
    return r;
}

bool RefTutorial::Find(int idx, const RefTutorial*& row)
{
    // The map holds pointers, so an entry that stores nullptr counts as a miss, just like an
    // absent idx.
    const auto& map = CTableManager::Tables().idxByTutorial;
    auto it = map.find(idx);
    row = it == map.end() ? nullptr : it->second;
    return row != nullptr;
}

bool RefTutorial::Find(int seq, int scene, const RefTutorial*& row)
{
    // Cleared before the search, so both failing exits leave no pointer from an earlier call in
    // row.
    row = nullptr;
    const auto& map = CTableManager::Tables().seqByTutorials;
    auto it = map.find(seq);
    if (it == map.end())
        return false;
    // Steps are tried in stored order; if two share a scene number, the earlier one wins.
    for (const RefTutorial* step : it->second)
    {
        if (step->scene == scene)
        {
            row = step;
            return true;
        }
    }
    return false;
}

bool RefTutorial::FindByStartCondition(TutorialDefine::START_CONDITION condition, const RefTutorial*& row)
{
    // The match ignores seq, so the row found can belong to a sequence other than the one in
    // progress.
    row = TableLookup::First(CTableManager::Tables().tutorials,
                             [condition](const RefTutorial& t) { return t.start_condition == condition; });
    return row != nullptr;
}

} // namespace ExpansionMap
