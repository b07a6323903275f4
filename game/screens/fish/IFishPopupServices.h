#pragma once

#include <string_view>

namespace ExpansionMap
{

// What the fish unlocked popup asks of higher floors (the server client, the tutorials and the
// entry-popup sequence).
class IFishPopupServices
{
public:
    static constexpr std::string_view kServiceName = "IFishPopupServices";
    virtual ~IFishPopupServices() = default;

    // Whether the game plays offline (CApiManager::IsOffline).
    virtual bool IsOffline() = 0;
    // Whether the hidden-fish tutorial (201) must still play; prepares it to start when so.
    virtual bool IsNeedToPlayHiddenFishTutorial() = 0;
    // Starts the prepared tutorial (CTutorialManager::StartTutorial).
    virtual void StartTutorial() = 0;
    // An unlocked popup closed: NEXT_TIMING_CONTROL with the step INITIALIZE_ATTENDANCE, so the
    // first-launch attendance step can go on.
    virtual void SendNextTimingControl() = 0;
};

} // namespace ExpansionMap
