#pragma once

#include <string_view>

namespace ExpansionMap
{

// The announcements of unlocked fish wait while a creation scene, a camera flight or the stone's
// evolution scene plays (CFishUnlockManager::DisableFishPopup / EnableFishPopup).
class IFishUnlockPopups
{
public:
    static constexpr std::string_view kServiceName = "IFishUnlockPopups";
    virtual ~IFishUnlockPopups() = default;

    // Popups wait (a creation scene, a camera focus or the evolution scene starts).
    virtual void DisableFishPopup() = 0;
    // Popups may show again (back on the stone, or the scene ended).
    virtual void EnableFishPopup() = 0;
};

} // namespace ExpansionMap
