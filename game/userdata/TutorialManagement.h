#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/tables/WorldEnums.h"

namespace ExpansionMap
{

// The scene reached in each tutorial sequence (saved).
class TutorialManagement
{
public:
    class Progress
    {
    public:
        int32_t seq = 0;
        int32_t scene = 0;

        nlohmann::ordered_json ToJson() const;
        static void FromJson(const nlohmann::ordered_json& json, Progress& out);
    };

    std::vector<Progress> tutorialProgress;

    // Adds the sequence (at scene 1) when it has no entry, then sets its scene.
    void SetProgress(int seq, int scene);
    Progress* GetProgressOrNull(int seq);
    // The entry of the first tutorial sequence whose start condition matches; nullptr when none.
    Progress* GetProgressOrNull(TutorialDefine::START_CONDITION condition);

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, TutorialManagement& out);
};

} // namespace ExpansionMap
