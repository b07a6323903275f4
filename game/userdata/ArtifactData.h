/*
 * Holds an artifact's idx and level as a plain copyable record, which ArtifactManagement keeps in
 * a list and finds by idx.
 */
#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

// One artifact's level: 0 while locked (saved).
class ArtifactData
{
public:
    int32_t idx = 0;
    int32_t level = 0;

    ArtifactData() = default;
    ArtifactData(int artifactIdx, int artifactLevel) : idx(artifactIdx), level(artifactLevel) {}

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, ArtifactData& out);
};

} // namespace ExpansionMap
