#pragma once

#include <string_view>

namespace ExpansionMap
{

// Whether there is something new behind the HUD's mail and achievement buttons (their new icons).
class IHudNews
{
public:
    static constexpr std::string_view kServiceName = "IHudNews";
    virtual ~IHudNews() = default;

    virtual bool HasNewMail() = 0;        // CMailboxManager::IsHasNewMail
    virtual bool HasNewAchievement() = 0; // CAchievementManager::IsHasNewReceive
};

} // namespace ExpansionMap
