#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

// Watches the UI while two or more fingers are down: every UI element under a finger is listed once
// (OnMultiTouchBegan) until no finger is down any more, when each listed element gets
// OnMultiTouchEnded, in listing order, and the list empties.
class MultiTouchDetector : public lumar::Component
{
public:
    // The element may be null for OnMultiTouchEnded when it was destroyed meanwhile.
    virtual void OnMultiTouchBegan(lumar::GameObject* element) = 0;
    virtual void OnMultiTouchEnded(lumar::GameObject* element) = 0;

    void OnEnable() override;
    void Update() override;

    // The elements touched during the current multi-finger touch, in the order they were first met.
    std::vector<lumar::Weak<lumar::GameObject>> multiTouchedObjects;

private:
    bool Listed(const lumar::GameObject* element) const;
    // Ends the multi-finger touch once every finger is up (runs once a frame while enabled).
    lumar::Routine WatchForRelease();
};

} // namespace ExpansionMap
