#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"

namespace ExpansionMap
{

// Flies its object from where it is to a target along an arc below the two points, in journeyTime
// seconds of game time, and hides the object 1 s after it came within 0.1 of the target.
class CLifeEffectControl : public lumar::Component
{
public:
    // Starts the flight now from the current position to the target's position.
    void SetTarget(const lumar::Transform& target);
    void Act() { isActive = true; }

    void OnEnable() override;
    void Update() override;

    glm::vec3 sunrise{0.0f};
    glm::vec3 sunset{0.0f};
    float journeyTime = 2.0f; // s
    float startTime = 0.0f;   // game time of SetTarget
    bool isActive = false;
    bool isDone = false;
    float dem = 0.0f; // how far below the two points' sum the arc's centre lies
    int effectIndex = 0;
    bool isRelicSound = false;

    // How close to the target counts as arrived.
    static constexpr float kArrivalDistance = 0.1f;
    // Seconds of game time between arrival and hiding.
    static constexpr float kHideDelay = 1.0f;

private:
    lumar::Routine HideLater();

    bool hasTarget = false;
};

} // namespace ExpansionMap
