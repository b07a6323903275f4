/*
 * Fills quest rows from JSON and finds a quest either by its own id or backwards from the object
 * or card it rewards. The lookups all take a parameter called idx, but each compares it with a
 * different column, so the ids are not interchangeable.
 */
#include "game/tables/RefQuest.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefQuest RefQuest::FromJson(const TableJson::Json& row)
{
    RefQuest r;
    TableJson::Read(row, "quest_id", r.quest_id);
    TableJson::Read(row, "sequence_fish_id", r.sequence_fish_id);
    TableJson::Read(row, "sequence_object_id", r.sequence_object_id);
    TableJson::Read(row, "icon_name", r.icon_name);
    TableJson::Read(row, "title_text", r.title_text);
    TableJson::Read(row, "start_text", r.start_text);
    TableJson::Read(row, "end_text", r.end_text);
    TableJson::Read(row, "reward_object_id", r.reward_object_id);
    TableJson::Read(row, "reward_fish_id", r.reward_fish_id);
    TableJson::Read(row, "reward_card_id", r.reward_card_id);
    TableJson::Read(row, "fish_reward_type", r.fish_reward_type);
    return r;
}

const RefQuest* RefQuest::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().quests,
                              [idx](const RefQuest& q) { return q.quest_id == idx; });
}

// Runs the same scan as Find, so a caller that needs the row as well should call Find once and
// test the pointer.
bool RefQuest::Exists(int idx)
{
    return Find(idx) != nullptr;
}

const RefQuest* RefQuest::FindByRewardId(int idx)
{
    // A quest without reward_object_id holds 0, so searching for 0 finds the first such quest, not
    // nullptr.
    return TableLookup::First(CTableManager::Tables().quests,
                              [idx](const RefQuest& q) { return q.reward_object_id == idx; });
}

const RefQuest* RefQuest::FindByRewardCardId(int idx)
{
    return TableLookup::First(CTableManager::Tables().quests,
                              [idx](const RefQuest& q) { return q.reward_card_id == idx; });
}

} // namespace ExpansionMap
