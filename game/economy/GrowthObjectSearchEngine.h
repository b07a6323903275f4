#pragma once

#include <vector>

#include "game/economy/Coral.h"
#include "game/economy/Stone.h"

namespace ExpansionMap
{

// A cache of growth records looked up by the balance tools.
class GrowthObjectSearchEngine
{
public:
    std::vector<Stone> cachedStones;
    std::vector<Coral> cachedCorals;

    // Empties the stone list; the corals stay.
    void Clear() { cachedStones.clear(); }
    // Removes every cached coral of that coral row.
    void ClearCorals(int refCoralIdx);
};

} // namespace ExpansionMap
