/*
 * Checks NavMesh directly, without game objects: point sampling, path status and corners, and what
 * building again or failing to build does to the stored mesh. The fixture tests share one layout,
 * the test island, and tell ground, pier and sea apart by position and area mask; the plain tests
 * build their own meshes.
 */
#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include "tests/engine/nav/TestIsland.h"

namespace lumar::nav
{
namespace
{

// An area mask holds one bit per area number, so this one admits plain ground and shuts out the
// pier's kAreaJump.
constexpr AreaMask kWalkableOnly = 1u << kAreaWalkable;

class IslandMesh : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mesh.Build(test::Island())); }
    NavMesh mesh;
};

TEST_F(IslandMesh, SamplePositionFindsTheGroundWithinTheDistanceOnly)
{
    // The shore cases follow from the ground's edge at z = 10, which erosion moves in to about
    // 9.5. From z = 13 that is 3.5 units away: inside a reach of 5, outside a reach of 1.
    struct Case
    {
        glm::vec3 query;
        float maxDistance;
        AreaMask mask;
        bool found;
    } cases[] = {
        {{0, 3, 0}, 5, kAllAreas, true},       // above the middle
        {{0, 0, 13}, 5, kAllAreas, true},      // 3.5 off the shore (edge eroded by the agent radius)
        {{0, 0, 13}, 1, kAllAreas, false},     // same point, too short a reach
        {{30, 0, 30}, 5, kAllAreas, false},    // far out at sea
        {{0, -0.5f, 30}, 5, kAllAreas, false}, // on the sea plane itself: not walkable
        {{14, 0, 0}, 1, kAllAreas, true},      // on the pier
        {{14, 0, 0}, 1, kWalkableOnly, false}, // the pier is not plain walkable ground
    };
    for (const Case& c : cases)
    {
        auto hit = mesh.SamplePosition(c.query, c.maxDistance, c.mask);
        ASSERT_EQ(hit.has_value(), c.found) << c.query.x << "," << c.query.y << "," << c.query.z;
        if (hit)
        {
            EXPECT_NEAR(hit->position.y, 0.0f, 0.2f);
            EXPECT_LE(hit->distance, c.maxDistance);
            EXPECT_NEAR(hit->distance, glm::distance(hit->position, c.query), 1e-4f);
        }
    }
    EXPECT_EQ(mesh.SamplePosition({14, 0, 0}, 1)->area, kAreaJump);
    EXPECT_EQ(mesh.SamplePosition({0, 1, 0}, 2)->area, kAreaWalkable);
}

TEST_F(IslandMesh, PathAcrossTheIslandIsCompleteAndEndsAtTheTarget)
{
    const NavMeshPath path = mesh.CalculatePath({-8, 0, -8}, {8, 0, 8});
    ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 2u);
    EXPECT_NEAR(glm::distance(path.corners.front(), glm::vec3(-8, 0, -8)), 0.0f, 0.2f);
    EXPECT_NEAR(glm::distance(path.corners.back(), glm::vec3(8, 0, 8)), 0.0f, 0.2f);
    // Nothing stands in the way, so the corners must add up to the straight diagonal: the root of
    // 16² + 16², about 22.6.
    EXPECT_NEAR(path.Length(), glm::distance(glm::vec3(-8, 0, -8), glm::vec3(8, 0, 8)), 0.3f);
}

TEST_F(IslandMesh, PathIntoTheSeaIsPartialAndStopsAtTheShore)
{
    const NavMeshPath path = mesh.CalculatePath({0, 0, 0}, {0, 0, 30});
    ASSERT_EQ(path.status, NavMeshPathStatus::PathPartial);
    // The path ends at the eroded shore near z = 9.5, so the bounds fail both a path that gives up
    // inland and one that runs past the ground.
    EXPECT_GT(path.corners.back().z, 8.5f);
    EXPECT_LT(path.corners.back().z, 10.0f);
}

TEST_F(IslandMesh, PathStatusFollowsTheAreaMask)
{
    EXPECT_EQ(mesh.CalculatePath({0, 0, 0}, {15, 0, 0}).status, NavMeshPathStatus::PathComplete);
    const NavMeshPath walkOnly = mesh.CalculatePath({0, 0, 0}, {15, 0, 0}, kWalkableOnly);
    EXPECT_EQ(walkOnly.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(walkOnly.corners.back().x, 10.0f);
}

TEST_F(IslandMesh, PathFromOffTheMeshIsInvalid)
{
    // Here the start is off the mesh, not the target. That leaves no path at all, whereas an
    // unreachable target still gives a partial one with corners.
    const NavMeshPath path = mesh.CalculatePath({0, 0, 40}, {0, 0, 0});
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST(NavMesh, RebuildReplacesTheMeshAndAFailedBuildLeavesItEmpty)
{
    NavMesh mesh;
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 5));
    EXPECT_EQ(mesh.CalculatePath({0, 0, 0}, {1, 0, 0}).status, NavMeshPathStatus::PathInvalid);

    ASSERT_TRUE(mesh.Build(test::Island()));
    const auto first = mesh.version();
    // The moved ground covers x 90 to 110, so a hit at the origin could only come from the first
    // build.
    ASSERT_TRUE(mesh.Build(test::Island({100, 0, 0})));
    EXPECT_NE(mesh.version(), first);
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 5));
    EXPECT_TRUE(mesh.SamplePosition({100, 0, 0}, 5));

    // Only unwalkable ground, broken indices, then nothing at all.
    EXPECT_FALSE(mesh.Build({test::Grid(10, 1, 0, kAreaNotWalkable)}));
    EXPECT_FALSE(mesh.IsBuilt());
    NavMeshSource broken = test::Grid(10, 1, 0, kAreaWalkable);
    // A one-cell grid has four vertices, 0 to 3, so index 99 points past the end.
    broken.indices = {0, 1, 99};
    EXPECT_FALSE(mesh.Build({broken}));
    EXPECT_FALSE(mesh.Build({}));
    EXPECT_FALSE(mesh.SamplePosition({100, 0, 0}, 5));
}

TEST(NavMesh, SteepGroundIsNotWalkable)
{
    NavMesh mesh;
    NavMeshSource wall;
    wall.vertices = {{-5, 0, 0}, {5, 0, 0}, {5, 10, 1}, {-5, 10, 1}}; // about 84 degrees
    wall.indices = {0, 2, 1, 0, 3, 2};
    EXPECT_FALSE(mesh.Build({wall}));
}

} // namespace
} // namespace lumar::nav
