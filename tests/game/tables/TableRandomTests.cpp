/*
 * Checks that TableRandom's draws stay in range, reach each value and repeat after reseeding.
 */
#include "game/tables/TableRandom.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace ExpansionMap
{
namespace
{

TEST(TableRandom, IndexCoversZeroToCountMinusOneAndNothingElse)
{
    TableRandom::Seed(5);
    for (const int count : {2, 3, 7})
    {
        std::map<int, int> seen;
        // With 400 draws over at most 7 values, missing one is practically impossible, and the
        // fixed seed keeps the result the same on each run.
        for (int i = 0; i < 400; ++i)
            ++seen[TableRandom::Index(count)];
        EXPECT_EQ(static_cast<int>(seen.size()), count) << count;
        EXPECT_EQ(seen.begin()->first, 0) << count;
        EXPECT_EQ(seen.rbegin()->first, count - 1) << count;
    }
}

TEST(TableRandom, IndexOfOneOrFewerIsZero)
{
    for (const int count : {1, 0, -4})
        EXPECT_EQ(TableRandom::Index(count), 0) << count;
}

TEST(TableRandom, TheSameSeedGivesTheSameDraws)
{
    auto draws = []
    {
        std::vector<float> out;
        for (int i = 0; i < 20; ++i)
        {
            // Mixing the three kinds of draw shows that one seed governs them all, in call order.
            out.push_back(static_cast<float>(TableRandom::Index(10)));
            out.push_back(TableRandom::RangeFloat(-1.0f, 1.0f));
            out.push_back(static_cast<float>(TableRandom::RangeInt(1, 100)));
        }
        return out;
    };
    TableRandom::Seed(42);
    const auto first = draws();
    TableRandom::Seed(42);
    EXPECT_EQ(draws(), first);
}

} // namespace
} // namespace ExpansionMap
