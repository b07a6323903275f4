/*
 * Keeps a list of artifact levels and a map from idx to list position for lookups. PostLoad first
 * fits the list to the artifact table and then rebuilds the map, because trimming and sorting can
 * shift positions. Code that reorders or resizes the public list directly must have the map
 * rebuilt, since Find relies on it.
 */
#include "game/userdata/ArtifactManagement.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefArtifact.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

ArtifactManagement& ArtifactManagement::operator=(const ArtifactManagement& other)
{
    datas = other.datas;
    // The map is built from the copied list instead of being copied, so it fits datas even if the
    // source's map was out of date.
    PostDictionary();
    return *this;
}

void ArtifactManagement::PostLoad()
{
    PostList();
    PostDictionary();
}

void ArtifactManagement::PostList()
{
    for (const RefArtifact& row : CTableManager::Tables().artifacts)
    {
        auto it =
            std::find_if(datas.begin(), datas.end(), [&](const ArtifactData& d) { return d.idx == row.idx; });
        if (it == datas.end())
        {
            datas.emplace_back(row.idx, row.unlock_level == 0 ? 1 : 0);
            continue;
        }
        const int maxLevel = row.MaxLevel();
        // With a highest level of 8 a saved 10 becomes 8, while a lower level stays as it is.
        if (it->level > maxLevel)
        {
            lumar::Log::Error("artifact level is wrong. idx:{}, level:{}. changed level:{}", row.idx,
                              it->level, maxLevel);
            it->level = maxLevel;
        }
    }
    SaveJson::TrimEntriesWithoutRow(
        "datas", datas, SaveJson::TableCap(CTableManager::Tables().artifacts.size()),
        [](const ArtifactData& d) { return RefArtifact::Find(d.idx) != nullptr; });
    std::stable_sort(datas.begin(), datas.end(),
                     [](const ArtifactData& a, const ArtifactData& b) { return a.idx < b.idx; });
}

void ArtifactManagement::PostDictionary()
{
    idx_data.clear();
    // If an idx occurs twice, the later position wins.
    for (size_t i = 0; i < datas.size(); ++i)
        idx_data[datas[i].idx] = i;
}

ArtifactData* ArtifactManagement::Find(int idx)
{
    auto it = idx_data.find(idx);
    return it == idx_data.end() || it->second >= datas.size() ? nullptr : &datas[it->second];
}

nlohmann::ordered_json ArtifactManagement::ToJson() const
{
    auto json = SaveJson::Object(1);
    SaveJson::Put(json, "datas", SaveJson::ListJson(datas));
    return json;
}

void ArtifactManagement::FromJson(const nlohmann::ordered_json& json, ArtifactManagement& out)
{
    SaveJson::ReadKeyedList(
        json, "datas", out.datas, [](const ArtifactData& d) { return d.idx; },
        SaveJson::TableCap(CTableManager::Tables().artifacts.size()));
    // Makes Find usable straight after the load; the comparison with the table's rows waits for
    // PostLoad.
    out.PostDictionary();
}

} // namespace ExpansionMap
