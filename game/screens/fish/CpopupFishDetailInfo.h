#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace ExpansionMap
{

class RefFish;

// The fish detail popup: not built yet.
class CpopupFishDetailInfo : public lumar::Component
{
public:
    // Shows the popup for the fish; callbackExit runs when it closes.
    static void Show(const RefFish& refFish, std::function<void()> callbackExit = {});
};

} // namespace ExpansionMap
