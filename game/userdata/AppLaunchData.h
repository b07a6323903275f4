#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

// Game starts that came from a local notification (saved).
class AppLaunchData
{
public:
    int32_t launchCountByLocalNoti = 0;

    // +1, saturating at 2,147,483,647.
    void IncreaseLaunchCount()
    {
        if (launchCountByLocalNoti != 2147483647)
            ++launchCountByLocalNoti;
    }

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, AppLaunchData& out);
};

} // namespace ExpansionMap
