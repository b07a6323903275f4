#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

// One condition line of the fish unlocked popup: its text with the check "On" shown (every
// condition of an unlocked fish is met).
class CPopupFishUnlockedCell : public lumar::Component
{
public:
    bool isInitialized = false;
    lumar::ui::Text* textCondition = nullptr;
    lumar::ui::Image* imageOff = nullptr;
    lumar::ui::Image* imageOn = nullptr;

    // Finds the parts, once.
    void Initialize();
    void Refresh(const std::string& text);
};

} // namespace ExpansionMap
