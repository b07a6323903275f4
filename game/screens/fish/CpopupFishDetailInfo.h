#pragma once

#include <functional>

#include "engine/core/Log.h"

namespace ExpansionMap
{

class RefFish;

// The fish detail popup (POPUP_FISH_DETAIL_INFO): not built yet.
class CpopupFishDetailInfo
{
public:
    // Shows the popup for the fish; callbackExit runs after it closes.
    static void Show(const RefFish& refFish, std::function<void()> callbackExit = {})
    {
        (void)refFish;
        (void)callbackExit;
        lumar::Log::Info("CpopupFishDetailInfo::Show: not built yet");
    }
};

} // namespace ExpansionMap
