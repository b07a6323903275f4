/*
 * Checks the grid's radius search against a plain comparison with every point, over several cell
 * sizes, point spreads and radii. Each test inserts points with ids, calls Build and only then
 * queries; after Clear, Build is called again before the next query. Found ids are sorted before
 * they are compared with more than one expected id, so the order in which the grid reports them is
 * left open. Separate tests cover the exact radius, non-finite input and clearing.
 */
#include "game/fish/ai/flock/SpatialGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace ExpansionMap
{
namespace
{

// The reference answer. Ids are the indices in `points` and come out in ascending order, so they
// can be compared directly with a sorted query result. A point exactly at the radius counts.
std::vector<int> AllPairs(const std::vector<glm::vec3>& points, const glm::vec3& center, float radius)
{
    std::vector<int> ids;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (glm::length(points[i] - center) <= radius)
            ids.push_back(static_cast<int>(i));
    return ids;
}

struct GridCase
{
    // Becomes part of the generated test name, so it must be unique and made only of letters,
    // digits and underscores.
    const char* name;
    float cellSize;
    float spread;     // points drawn in [-spread, spread] per axis
    float clusterBox; // half of them packed into a box of this half size around (7, -3, 2)
    float radius;
};

class SpatialGridMatchesAllPairs : public ::testing::TestWithParam<GridCase>
{
};

TEST_P(SpatialGridMatchesAllPairs, EveryQueryFindsExactlyThePointsWithinTheRadius)
{
    const GridCase& c = GetParam();
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> wide(-c.spread, c.spread);
    std::uniform_real_distribution<float> packed(-c.clusterBox, c.clusterBox);
    std::vector<glm::vec3> points;
    // Even indices are spread wide and odd ones packed together, which gives nearly empty and
    // crowded cells in the same grid.
    for (int i = 0; i < 600; ++i)
    {
        if (i % 2 == 0)
            points.emplace_back(wide(rng), wide(rng), wide(rng));
        else
            points.push_back(glm::vec3(7.0f, -3.0f, 2.0f) + glm::vec3(packed(rng), packed(rng), packed(rng)));
    }
    // points exactly on a cell boundary and duplicates
    points.emplace_back(0.0f, 0.0f, 0.0f);
    points.emplace_back(c.cellSize, -c.cellSize, 2.0f * c.cellSize);
    // Index 3 belongs to the packed half. Its copy gets id 602, and a query around that place has
    // to return both ids.
    points.push_back(points[3]);

    SpatialGrid grid(c.cellSize);
    for (std::size_t i = 0; i < points.size(); ++i)
        grid.Insert(static_cast<int>(i), points[i]);
    grid.Build();

    std::vector<int> found;
    // Every seventh point is enough. As 7 is odd, the centres alternate between the wide and the
    // packed half, and the last one, 602, is the duplicate.
    for (std::size_t q = 0; q < points.size(); q += 7)
    {
        found.clear();
        grid.Query(points[q], c.radius, found);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, AllPairs(points, points[q], c.radius)) << "query around point " << q;
    }
    // a centre away from every point
    found.clear();
    // Three times the spread on each axis lies beyond all the points in each case, so the expected
    // list is empty.
    grid.Query(glm::vec3(c.spread * 3.0f), c.radius, found);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, AllPairs(points, glm::vec3(c.spread * 3.0f), c.radius));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpatialGridMatchesAllPairs,
    ::testing::Values(GridCase{"CellEqualToTwiceTheRadius", 2.0f, 20.0f, 1.5f, 1.0f},
                      GridCase{"CellsMuchSmallerThanTheRadius", 0.25f, 10.0f, 1.0f, 3.0f},
                      GridCase{"CellsMuchLargerThanTheRadius", 50.0f, 30.0f, 2.0f, 0.75f},
                      GridCase{"InvalidCellSizeFallsBackToOne", -4.0f, 8.0f, 1.0f, 1.5f},
                      GridCase{"RadiusZeroFindsCoincidentPointsOnly", 1.0f, 5.0f, 0.5f, 0.0f},
                      GridCase{"FarFromTheOrigin", 3.0f, 90000.0f, 2.0f, 2.5f}),
    [](const ::testing::TestParamInfo<GridCase>& param) { return param.param.name; });

TEST(SpatialGrid, PointAtExactlyTheRadiusIsANeighbour)
{
    SpatialGrid grid(1.0f);
    grid.Insert(1, glm::vec3(0.0f));
    grid.Insert(2, glm::vec3(2.0f, 0.0f, 0.0f));
    grid.Build();
    std::vector<int> found;
    grid.Query(glm::vec3(0.0f), 2.0f, found);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int>{1, 2}));
}

TEST(SpatialGrid, NonFinitePositionsNeitherCrashNorShowUpInFiniteQueries)
{
    SpatialGrid grid(1.0f);
    grid.Insert(1, glm::vec3(std::numeric_limits<float>::quiet_NaN()));
    grid.Insert(2, glm::vec3(std::numeric_limits<float>::infinity(), 0.0f, 0.0f));
    grid.Insert(3, glm::vec3(0.5f));
    grid.Build();
    std::vector<int> found;
    // Id 1 is NaN, which compares false with any radius, and id 2 is infinitely far away. Id 3 is
    // sqrt(0.75), about 0.87, from the centre and is the only one within 1.
    grid.Query(glm::vec3(0.0f), 1.0f, found);
    EXPECT_EQ(found, (std::vector<int>{3}));
    found.clear();
    grid.Query(glm::vec3(0.0f), std::numeric_limits<float>::quiet_NaN(), found);
    EXPECT_TRUE(found.empty());
}

TEST(SpatialGrid, ClearForgetsEveryPoint)
{
    SpatialGrid grid(1.0f);
    grid.Insert(1, glm::vec3(0.0f));
    grid.Build();
    grid.Clear(2.0f);
    grid.Build();
    std::vector<int> found;
    // The radius easily covers the place of the removed point, so an empty result can only come
    // from Clear.
    grid.Query(glm::vec3(0.0f), 10.0f, found);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(grid.cellSize(), 2.0f);
}

} // namespace
} // namespace ExpansionMap
