#pragma once

#include <string_view>

namespace ExpansionMap
{

// Holding back the announcements of unlocked fish while a scene plays.
class IUnlockAnnouncements
{
public:
    static constexpr std::string_view kServiceName = "IUnlockAnnouncements";
    virtual ~IUnlockAnnouncements() = default;

    // CFishUnlockManager::DisableFishPopup as a creation scene starts, EnableFishPopup as it ends.
    virtual void DisableFishPopup() = 0;
    virtual void EnableFishPopup() = 0;
};

} // namespace ExpansionMap
