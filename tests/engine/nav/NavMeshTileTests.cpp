#include <map>
#include <utility>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/TestIsland.h"

namespace lumar::nav
{
namespace
{

// Land in steps, as a map grows: 20 x 20 squares side by side (sharing their edges) over a
// not-walkable sea, on 8-unit tiles so that every square spans several.
NavMeshSource Square(float x, float z, int area = kAreaWalkable)
{
    NavMeshSource s = test::Grid(20.0f, 4, 0.0f, area);
    s.localToWorld = glm::translate(glm::mat4(1.0f), {x, 0, z});
    return s;
}
const NavMeshSource kSea = test::Grid(120.0f, 3, -0.5f, kAreaNotWalkable);
const NavMeshSource kStep0 = Square(0, 0);
const NavMeshSource kStep1 = Square(20, 0);
const NavMeshSource kStep2 = Square(20, 20, kAreaJump);
const NavMeshSource kFar = Square(-40, -40);

NavMeshBuildSettings TileSettings()
{
    NavMeshBuildSettings s;
    s.tileSize = 32;
    return s;
}

dtPolyRef PolyAt(const NavMesh& mesh, glm::vec3 p)
{
    const float extents[3] = {1.0f, 1.0f, 1.0f};
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    float nearest[3];
    mesh.detourQuery()->findNearestPoly(&p.x, extents, &filter, &ref, nearest);
    return ref;
}

// Both meshes answer point and path queries alike over the whole map.
void ExpectSameAnswers(const NavMesh& updated, const NavMesh& fresh)
{
    EXPECT_EQ(updated.TileCount(), fresh.TileCount());
    EXPECT_EQ(updated.PolygonCount(), fresh.PolygonCount());
    const glm::vec3 start(-5, 0, -5);
    for (float z = -52; z <= 40; z += 2.5f)
    {
        for (float x = -52; x <= 40; x += 2.5f)
        {
            const glm::vec3 p(x, 0.5f, z);
            const auto a = updated.SamplePosition(p, 2.0f), b = fresh.SamplePosition(p, 2.0f);
            ASSERT_EQ(a.has_value(), b.has_value()) << x << "," << z;
            if (a)
            {
                EXPECT_LT(glm::distance(a->position, b->position), 1e-4f) << x << "," << z;
                EXPECT_EQ(a->area, b->area) << x << "," << z;
            }
            const NavMeshPath pa = updated.CalculatePath(start, p), pb = fresh.CalculatePath(start, p);
            ASSERT_EQ(pa.status, pb.status) << x << "," << z;
            ASSERT_EQ(pa.corners.size(), pb.corners.size()) << x << "," << z;
            for (std::size_t i = 0; i < pa.corners.size(); ++i)
                EXPECT_LT(glm::distance(pa.corners[i], pb.corners[i]), 1e-4f) << x << "," << z;
        }
    }
}

TEST(NavMeshTiles, AnUpdateGivesTheMeshOfAFreshBuild)
{
    NavMeshSource moved = kStep1;
    moved.localToWorld = glm::translate(glm::mat4(1.0f), {20, 0, 3});
    struct Case
    {
        const char* name;
        std::vector<NavMeshSource> from, to;
        bool everyTile; // the change reaches every tile
    } cases[] = {
        {"a step switched on", {kSea, kStep0}, {kSea, kStep0, kStep1}, false},
        {"two steps switched on", {kSea, kStep0}, {kSea, kStep0, kStep1, kStep2}, false},
        {"a step switched off", {kSea, kStep0, kStep1, kStep2}, {kSea, kStep0, kStep2}, false},
        {"one on, one off", {kSea, kStep0, kStep1}, {kSea, kStep0, kStep2}, false},
        {"a piece moved", {kSea, kStep0, kStep1}, {kSea, kStep0, moved}, false},
        {"a piece far away", {kStep0, kStep1}, {kFar, kStep1, kStep0}, false},
        {"the sea under all taken away", {kSea, kStep0, kStep1}, {kStep0, kStep1}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NavMesh updated, fresh;
        ASSERT_TRUE(updated.Build(c.from, TileSettings()));
        ASSERT_TRUE(updated.Update(c.to));
        ASSERT_TRUE(fresh.Build(c.to, TileSettings()));
        EXPECT_GT(updated.lastRebuiltTileCount(), 0);
        if (c.everyTile)
            EXPECT_GE(updated.lastRebuiltTileCount(), fresh.TileCount());
        else
            EXPECT_LT(updated.lastRebuiltTileCount(), fresh.TileCount());
        ExpectSameAnswers(updated, fresh);
    }
}

TEST(NavMeshTiles, AnUpdateRebuildsOnlyTheTilesThePieceTouches)
{
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build({kSea, kStep0}, TileSettings()));
    const auto detour = mesh.detourVersion();
    const auto version = mesh.version();
    const dtPolyRef west = PolyAt(mesh, {-8, 0, 0}); // two tiles away from the new step
    const dtPolyRef shore = PolyAt(mesh, {8, 0, 0}); // its tile reads the new step's edge
    ASSERT_TRUE(west && shore);

    std::map<std::pair<int, int>, dtTileRef> before;
    for (int tz = -8; tz < 8; ++tz)
        for (int tx = -8; tx < 8; ++tx)
            before[{tx, tz}] = mesh.detourMesh()->getTileRefAt(tx, tz, 0);

    ASSERT_TRUE(mesh.Update({kSea, kStep0, kStep1}));
    // The new step covers x 10..30, z -10..10: tiles 1..3 by -2..1 of 8 units. Its edges lie
    // 2 units or more from any other tile, further than a tile reads past its edge, so exactly
    // the tiles under it are new and every other tile is the one built before.
    for (const auto& [at, ref] : before)
    {
        const bool under = at.first >= 1 && at.first <= 3 && at.second >= -2 && at.second <= 1;
        const dtTileRef now = mesh.detourMesh()->getTileRefAt(at.first, at.second, 0);
        if (under)
            EXPECT_TRUE(now && now != ref) << at.first << "," << at.second;
        else
            EXPECT_EQ(now, ref) << at.first << "," << at.second;
    }
    EXPECT_EQ(mesh.lastRebuiltTileCount(), 12);
    EXPECT_NE(mesh.version(), version);
    EXPECT_EQ(mesh.detourVersion(), detour); // the same Detour mesh, changed in place
    EXPECT_TRUE(mesh.detourMesh()->isValidPolyRef(west));
    EXPECT_FALSE(mesh.detourMesh()->isValidPolyRef(shore));
    EXPECT_TRUE(mesh.SamplePosition({25, 0, 0}, 1.0f));
    EXPECT_EQ(mesh.CalculatePath({-8, 0, 0}, {28, 0, 0}).status, NavMeshPathStatus::PathComplete);
}

TEST(NavMeshTiles, ASwitchedOffPieceIsNoLongerWalkable)
{
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build({kSea, kStep0, kStep1, kStep2}, TileSettings()));
    ASSERT_EQ(mesh.SamplePosition({20, 0, 20}, 1.0f)->area, kAreaJump);
    ASSERT_TRUE(mesh.Update({kSea, kStep0, kStep2}));
    EXPECT_FALSE(mesh.SamplePosition({22, 0, 0}, 1.0f));
    EXPECT_FALSE(mesh.SamplePosition({20, 0, -6}, 2.0f));
    EXPECT_TRUE(mesh.SamplePosition({0, 0, 0}, 1.0f));
    EXPECT_TRUE(mesh.SamplePosition({20, 0, 20}, 1.0f)); // the other step stays
    const NavMeshPath path = mesh.CalculatePath({0, 0, 0}, {25, 0, 0});
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().x, 10.0f);
}

TEST(NavMeshTiles, AnUpdateWithTheSameSourcesChangesNothing)
{
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build({kSea, kStep0, kStep1}, TileSettings()));
    const auto version = mesh.version();
    const dtPolyRef ref = PolyAt(mesh, {8, 0, 0});
    const NavMeshPath before = mesh.CalculatePath({-8, 0, -8}, {28, 0, 7});
    ASSERT_EQ(before.status, NavMeshPathStatus::PathComplete);
    for (const auto& same : {std::vector{kSea, kStep0, kStep1}, std::vector{kStep1, kSea, kStep0}})
    {
        ASSERT_TRUE(mesh.Update(same));
        EXPECT_EQ(mesh.version(), version);
        EXPECT_EQ(mesh.lastRebuiltTileCount(), 0);
        EXPECT_TRUE(mesh.detourMesh()->isValidPolyRef(ref));
        const NavMeshPath after = mesh.CalculatePath({-8, 0, -8}, {28, 0, 7});
        EXPECT_EQ(after.status, before.status);
        EXPECT_EQ(after.corners, before.corners);
    }
}

TEST(NavMeshTiles, UpdateBuildsInFullWhenItMustAndEmptiesWithTheLastPiece)
{
    NavMesh mesh;
    ASSERT_TRUE(mesh.Update({kStep0}, TileSettings())); // nothing built yet
    EXPECT_TRUE(mesh.SamplePosition({0, 0, 0}, 1.0f));
    EXPECT_EQ(mesh.lastRebuiltTileCount(), mesh.TileCount());

    const auto detour = mesh.detourVersion();
    NavMeshBuildSettings wider = TileSettings();
    wider.agentRadius = 1.0f;
    ASSERT_TRUE(mesh.Update({kStep0}, wider)); // other settings: a new mesh
    EXPECT_NE(mesh.detourVersion(), detour);
    EXPECT_EQ(mesh.settings(), wider);

    // Without a walkable piece the mesh ends up empty, as a build of nothing would.
    EXPECT_FALSE(mesh.Update({kSea}));
    EXPECT_FALSE(mesh.IsBuilt());
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 1.0f));
    ASSERT_TRUE(mesh.Update({kStep0}));
    EXPECT_TRUE(mesh.SamplePosition({0, 0, 0}, 1.0f));
}

TEST(NavMeshTiles, BrokenPiecesAreDroppedNotBuilt)
{
    NavMeshSource nan = kStep1;
    nan.vertices[0].x = std::numeric_limits<float>::quiet_NaN();
    NavMeshSource huge = Square(0, 0);
    huge.localToWorld = glm::scale(glm::mat4(1.0f), {1e5f, 1.0f, 1e5f});
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build({kStep0, nan}, TileSettings()));
    EXPECT_TRUE(mesh.SamplePosition({25, 0, 5}, 1.0f)); // its other triangles still count
    EXPECT_FALSE(mesh.Update({kStep0, huge}));          // would need millions of tiles
    EXPECT_FALSE(mesh.IsBuilt());
}

// Crowd agents on a mesh whose tiles change under them.
class TiledCrowd : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mesh.Build({kSea, kStep0, kStep1, kFar}, TileSettings())); }
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 0.05f)
            crowd.Update(0.05f);
    }
    NavMesh mesh;
    NavCrowd crowd{mesh, 8};
};

TEST_F(TiledCrowd, AgentsAwayFromTheRebuiltTilesWalkOnUndisturbed)
{
    NavMesh refMesh;
    ASSERT_TRUE(refMesh.Build({kSea, kStep0, kStep1, kFar}, TileSettings()));
    NavCrowd reference(refMesh, 8);
    const AgentId a = crowd.Add({-8, 0, -8}), r = reference.Add({-8, 0, -8});
    ASSERT_TRUE(crowd.SetDestination(a, {-8, 0, 8}));
    ASSERT_TRUE(reference.SetDestination(r, {-8, 0, 8}));
    for (int i = 0; i < 10; ++i)
    {
        crowd.Update(0.05f);
        reference.Update(0.05f);
    }
    ASSERT_TRUE(mesh.Update({kSea, kStep0, kStep1, kStep2})); // far from the walk
    for (int i = 0; i < 60; ++i)
    {
        crowd.Update(0.05f);
        reference.Update(0.05f);
        ASSERT_LT(glm::distance(crowd.GetState(a).position, reference.GetState(r).position), 1e-5f) << i;
    }
}

TEST_F(TiledCrowd, AgentsOnRebuiltTilesKeepTheirLimitsAndArrive)
{
    AgentParams p;
    p.speed = 3.0f;
    p.acceleration = 6.0f;
    p.stoppingDistance = 1.5f;
    const AgentId walker = crowd.Add({-8, 0, 2}, p);
    ASSERT_TRUE(crowd.SetDestination(walker, {26, 0, 2}));
    Run(2.0f);
    const float pace = glm::length(crowd.GetState(walker).velocity);
    ASSERT_GT(pace, 2.5f);

    // Taking the sea away changes every tile, the walker's own and those of its way.
    ASSERT_TRUE(mesh.Update({kStep0, kStep1, kFar}));
    crowd.Update(0.05f);
    AgentState s = crowd.GetState(walker);
    EXPECT_TRUE(s.isOnNavMesh);
    EXPECT_TRUE(s.hasPath);
    EXPECT_GT(glm::length(s.velocity), pace - 6.0f * 0.05f - 1e-3f); // no stop at the switch
    for (int i = 0; i < 400; ++i)
    {
        crowd.Update(0.05f);
        ASSERT_LE(glm::length(crowd.GetState(walker).velocity), 3.0f + 1e-3f) << i;
    }
    s = crowd.GetState(walker);
    EXPECT_LE(s.remainingDistance, 1.5f);
    EXPECT_GT(s.remainingDistance, 0.6f); // it brakes from the stopping distance on: 3² / (2 x 6) = 0.75
    EXPECT_NEAR(s.position.z, 2.0f, 0.3f);
    EXPECT_NEAR(s.yaw, 90.0f, 10.0f); // still facing +x
}

TEST_F(TiledCrowd, AnAgentHeadingForUnreachedLandGoesOnWhenABridgeToItIsSwitchedOn)
{
    // An island east of the first step; the bridge to it runs round by the north, so that none
    // of its tiles lies under the agent's way to the east shore of the first step.
    const NavMeshSource east = Square(40, 0);
    const std::vector<NavMeshSource> bridge = {Square(0, 20), Square(20, 20), Square(40, 20)};
    ASSERT_TRUE(mesh.Update({kSea, kStep0, east}));
    const AgentId a = crowd.Add({-5, 0, 0});
    ASSERT_TRUE(crowd.SetDestination(a, {46, 0, 0}));
    ASSERT_EQ(crowd.GetState(a).pathStatus, NavMeshPathStatus::PathPartial);
    Run(1.0f);
    const dtPolyRef shore = PolyAt(mesh, {9, 0, 0});

    ASSERT_TRUE(mesh.Update({kSea, kStep0, east, bridge[0], bridge[1], bridge[2]}));
    ASSERT_TRUE(mesh.detourMesh()->isValidPolyRef(shore)); // the agent's way was left alone
    Run(0.05f);
    EXPECT_EQ(crowd.GetState(a).pathStatus, NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(crowd.GetState(a).destination.x, 46.0f, 0.1f);
    Run(40.0f);
    EXPECT_LT(glm::distance(crowd.GetState(a).position, glm::vec3(46, 0, 0)), 0.2f);
}

TEST_F(TiledCrowd, AnAgentWhoseGroundIsSwitchedOffWaitsUntilItReturns)
{
    const AgentId stander = crowd.Add({25, 0, 5});
    const AgentId other = crowd.Add({-5, 0, 0});
    ASSERT_TRUE(crowd.GetState(stander).isOnNavMesh);
    ASSERT_TRUE(mesh.Update({kSea, kStep0, kFar}));
    Run(0.5f);
    EXPECT_FALSE(crowd.GetState(stander).isOnNavMesh);
    EXPECT_FALSE(crowd.SetDestination(stander, {0, 0, 0}));
    EXPECT_TRUE(crowd.GetState(other).isOnNavMesh);
    EXPECT_TRUE(crowd.SetDestination(other, {5, 0, 5}));

    ASSERT_TRUE(mesh.Update({kSea, kStep0, kStep1, kFar}));
    Run(0.1f);
    EXPECT_TRUE(crowd.GetState(stander).isOnNavMesh);
    ASSERT_TRUE(crowd.SetDestination(stander, {0, 0, 5}));
    Run(15.0f);
    EXPECT_LT(glm::distance(crowd.GetState(stander).position, glm::vec3(0, 0, 5)), 0.2f);
}

} // namespace
} // namespace lumar::nav
