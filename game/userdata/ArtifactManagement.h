#pragma once

#include <map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/userdata/ArtifactData.h"

namespace ExpansionMap
{

// The artifact levels of one map (saved): one entry per artifact row after PostLoad, sorted by idx.
class ArtifactManagement
{
public:
    std::vector<ArtifactData> datas;

    ArtifactManagement() = default;
    ArtifactManagement(const ArtifactManagement& other) : datas(other.datas) { PostDictionary(); }
    ArtifactManagement& operator=(const ArtifactManagement& other);

    // Adds missing rows (level 1 when unlocked from the start, else 0), clamps levels above a row's
    // highest level (logged), sorts by idx and rebuilds the index.
    void PostLoad();
    // The entry of that idx; nullptr when none.
    ArtifactData* Find(int idx);

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, ArtifactManagement& out);

private:
    void PostList();
    void PostDictionary();
    std::map<int, size_t> idx_data; // idx -> position in datas (not saved)
};

} // namespace ExpansionMap
