#pragma once

#include <vector>

namespace ExpansionMap
{

class RefFish;

// The weighted draw of a hidden-fish target: each fish weighs its hidden_chance x 1000 cut to an
// integer; the roll, from 1 to the total weight (both included), picks the first fish whose running
// sum of weights reaches it. A fish of weight 0 is never picked.
class CHiddenFishSelector
{
public:
    CHiddenFishSelector() = delete;

    struct TempFish
    {
        int refFishIdx = 0;
        int chance = 0; // the running sum of weights up to and including this fish
    };

    static int Weight(const RefFish& fish);
    // The fish in list order with their running sums (null entries skipped).
    static std::vector<TempFish> RunningSums(const std::vector<const RefFish*>& fishes);
    // The idx of the first fish whose running sum is at least the roll; 0 when none is.
    static int Pick(const std::vector<TempFish>& sums, int roll);
    // Draws the roll from the shared table random source; 0 when the list weighs nothing.
    static int SelectOne(const std::vector<const RefFish*>& fishes);
};

} // namespace ExpansionMap
