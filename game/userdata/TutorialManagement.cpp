/*
 * Remembers the scene reached in each tutorial sequence as a small list searched from the front.
 * The sequence number is the key throughout: a start condition is first turned into one through
 * the tutorial table, and loading identifies entries by it too.
 */
#include "game/userdata/TutorialManagement.h"

#include "game/tables/RefTutorial.h"
#include "game/frame/SaveJson.h"
#include "game/tables/CTableManager.h"

namespace ExpansionMap
{

void TutorialManagement::SetProgress(int seq, int scene)
{
    Progress* entry = GetProgressOrNull(seq);
    if (entry == nullptr)
    {
        // Growing the vector can move its entries, so pointers obtained earlier from
        // GetProgressOrNull must not be used after this. The new entry's address is therefore
        // taken after the push.
        tutorialProgress.push_back(Progress{seq, 1});
        entry = &tutorialProgress.back();
    }
    entry->scene = scene;
}

TutorialManagement::Progress* TutorialManagement::GetProgressOrNull(int seq)
{
    for (auto& entry : tutorialProgress)
    {
        if (entry.seq == seq)
            return &entry;
    }
    return nullptr;
}

TutorialManagement::Progress* TutorialManagement::GetProgressOrNull(TutorialDefine::START_CONDITION condition)
{
    const RefTutorial* row = nullptr;
    // The caller gets nullptr both when no tutorial has this condition and when its sequence has
    // no progress yet.
    if (!RefTutorial::FindByStartCondition(condition, row) || row == nullptr)
        return nullptr;
    return GetProgressOrNull(row->seq);
}

nlohmann::ordered_json TutorialManagement::Progress::ToJson() const
{
    auto json = SaveJson::Object(2);
    SaveJson::Put(json, "seq", seq);
    SaveJson::Put(json, "scene", scene);
    return json;
}

void TutorialManagement::Progress::FromJson(const nlohmann::ordered_json& json, Progress& out)
{
    SaveJson::Read(json, "seq", out.seq);
    SaveJson::Read(json, "scene", out.scene);
}

nlohmann::ordered_json TutorialManagement::ToJson() const
{
    auto json = SaveJson::Object(1);
    SaveJson::Put(json, "tutorialProgress", SaveJson::ListJson(tutorialProgress));
    return json;
}

void TutorialManagement::FromJson(const nlohmann::ordered_json& json, TutorialManagement& out)
{
    // The cap comes from the size of the tutorial table, so the tables must be loaded before the
    // save is read.
    SaveJson::ReadKeyedList(
        json, "tutorialProgress", out.tutorialProgress, [](const Progress& p) { return p.seq; },
        SaveJson::TableCap(CTableManager::Tables().tutorials.size()));
}

} // namespace ExpansionMap
