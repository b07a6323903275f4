#pragma once

namespace ExpansionMap
{

// The scene-wide values the diving state reads.
struct CGlobalFishProperty
{
    float forwardSpeed = 2.0f;   // units per second
    float divingDuration = 0.5f; // seconds

    // The one instance of the scene.
    static CGlobalFishProperty& Instance()
    {
        static CGlobalFishProperty instance;
        return instance;
    }
};

} // namespace ExpansionMap
