// The growth-record cache: what each clear removes.
#include <gtest/gtest.h>

#include <vector>

#include "game/economy/GrowthObjectSearchEngine.h"

namespace ExpansionMap
{
namespace
{
// Reduces the cached corals to their row indexes in cache order, so that one vector comparison
// checks both which corals are left and their order.
std::vector<int> CoralIdx(const GrowthObjectSearchEngine& engine)
{
    std::vector<int> idx;
    for (const Coral& coral : engine.cachedCorals)
        idx.push_back(coral.idx);
    return idx;
}

// Builds a cache with two default stones and one coral per given index; duplicates are kept.
GrowthObjectSearchEngine Filled(const std::vector<int>& coralIdx)
{
    GrowthObjectSearchEngine engine;
    engine.cachedStones.resize(2);
    for (int idx : coralIdx)
    {
        Coral coral;
        coral.idx = idx;
        // Taken before the push, so levels run 1, 2, 3 and mark each coral's original position
        // even where indexes repeat.
        coral.level = static_cast<int>(engine.cachedCorals.size()) + 1;
        engine.cachedCorals.push_back(coral);
    }
    return engine;
}

TEST(GrowthObjectSearchEngineTests, ClearEmptiesOnlyTheStones)
{
    GrowthObjectSearchEngine engine = Filled({3, 4});
    engine.Clear();
    EXPECT_TRUE(engine.cachedStones.empty());
    EXPECT_EQ(CoralIdx(engine), (std::vector<int>{3, 4}));
}

TEST(GrowthObjectSearchEngineTests, ClearCoralsRemovesEveryCoralOfThatRowOnly)
{
    struct Case
    {
        std::vector<int> cached;
        int removed;
        std::vector<int> left;
    };
    // Adjacent matches matter because erasing while stepping forward can skip the element that
    // moves into the gap.
    const Case cases[] = {
        {{5, 6, 5, 5, 7}, 5, {6, 7}}, // adjacent and scattered matches
        {{5, 6}, 9, {5, 6}},          // no match
        {{5, 5}, 5, {}},              // all match
        {{}, 5, {}},
    };
    for (const Case& c : cases)
    {
        GrowthObjectSearchEngine engine = Filled(c.cached);
        engine.ClearCorals(c.removed);
        EXPECT_EQ(CoralIdx(engine), c.left) << c.removed;
        // Removing corals must leave both stones in place.
        EXPECT_EQ(engine.cachedStones.size(), 2u);
    }
    // the remaining corals keep their order and their own data
    GrowthObjectSearchEngine engine = Filled({5, 6, 5, 7});
    engine.ClearCorals(5);
    ASSERT_EQ(engine.cachedCorals.size(), 2u);
    // Levels 2 and 4 belong to the second and fourth corals put in, so the survivors kept their
    // data when the two with index 5 went.
    EXPECT_EQ(engine.cachedCorals[0].level, 2);
    EXPECT_EQ(engine.cachedCorals[1].level, 4);
}

} // namespace
} // namespace ExpansionMap
