#pragma once

#include <string_view>

namespace ExpansionMap
{

// What the title screen's button starts.
class IPlayStart
{
public:
    static constexpr std::string_view kServiceName = "IPlayStart";
    virtual ~IPlayStart() = default;

    // The title was tapped once its guard passed: play starts (CGameManager::StartPlay).
    virtual void StartPlay() = 0;
};

} // namespace ExpansionMap
