#pragma once

namespace ExpansionMap
{

class RefFish;

// One pair found by the duo-fish check: the photographed fish, a fish near it and their distance.
class CDuoFish
{
public:
    CDuoFish(const RefFish* focused, const RefFish* near, float pairDistance)
        : refFocusedFish(focused), refNearFish(near), distance(pairDistance)
    {
    }

    // The same two fish idx, in the same order or crosswise.
    bool IsAlreadyContains(const CDuoFish& target) const;

    const RefFish* refFocusedFish = nullptr;
    const RefFish* refNearFish = nullptr;
    float distance = 0.0f;
};

} // namespace ExpansionMap
