#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace ExpansionMap
{

// The kind of animal a scene object stands for (scene data; no code tells the values apart).
enum class ANIMAL_TYPE : int32_t
{
    NONE = 0,
};

// Behaviour values authored on scene objects (seconds and units per second).
class CFishProperty : public lumar::Component
{
public:
    // Registers the component for prefabs under its class name with its fields.
    static void RegisterComponent();

    float idleTimeMin = 0.0f;
    float idleTimeMax = 0.0f;
    ANIMAL_TYPE animalType = ANIMAL_TYPE::NONE;
    bool canDiving = true;
    bool canDeepDiving = true;
    float divingSpeedMin = 0.0f;
    float divingSpeedMax = 0.0f;
    float jumpoutSpeedMin = 0.0f;
    float jumpoutSpeedMax = 0.0f;
    float divingDuration = 1.0f;
};

} // namespace ExpansionMap
