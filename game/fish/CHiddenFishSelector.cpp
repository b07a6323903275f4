/*
 * Turns the fishes' weights into running sums, then finds the one a random roll lands on.
 * SelectOne chains the steps, and nothing is kept between calls.
 */
#include "game/fish/CHiddenFishSelector.h"

#include "game/tables/RefFish.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{

int CHiddenFishSelector::Weight(const RefFish& fish)
{
    return static_cast<int>(fish.hidden_chance * 1000.0f);
}

std::vector<CHiddenFishSelector::TempFish>
CHiddenFishSelector::RunningSums(const std::vector<const RefFish*>& fishes)
{
    std::vector<TempFish> sums;
    sums.reserve(fishes.size());
    int total = 0;
    for (const RefFish* fish : fishes)
    {
        if (fish == nullptr)
            continue;
        total += Weight(*fish);
        sums.push_back({fish->idx, total});
    }
    return sums;
}

// The sums must not decrease. Weights 2, 0, 3 give sums 2, 2, 5: rolls 1 and 2 take the first
// fish, 3 to 5 the third.
int CHiddenFishSelector::Pick(const std::vector<TempFish>& sums, int roll)
{
    for (const TempFish& entry : sums)
        if (entry.chance >= roll)
            return entry.refFishIdx;
    return 0;
}

int CHiddenFishSelector::SelectOne(const std::vector<const RefFish*>& fishes)
{
    const std::vector<TempFish> sums = RunningSums(fishes);
    const int total = sums.empty() ? 0 : sums.back().chance;
    // Without this check the roll would be asked for from the empty range 1 to 0.
    if (total <= 0)
        return 0;
    return Pick(sums, TableRandom::RangeInt(1, total));
}

} // namespace ExpansionMap
