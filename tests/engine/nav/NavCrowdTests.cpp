/*
 * Tests crowd agents walking on a small island mesh: reaching goals, stopping, steering round
 * others, being pushed apart, partial paths and a mesh rebuilt under way. Agents are added at a
 * position, given a destination and advanced with fixed time steps, after which their state is
 * read back. The fixture's crowd is built over its mesh before SetUp fills that mesh, so the mesh
 * has to be picked up later. Tests that compare several setups make a local crowd for each over
 * the same mesh.
 */
#include "engine/nav/NavCrowd.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/TestIsland.h"

namespace lumar::nav
{
namespace
{

class IslandCrowd : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mesh.Build(test::Island())); }
    // Steps until the agent stops moving or the time runs out; returns the seconds taken.
    float RunUntilStill(AgentId id, float limit = 30.0f)
    {
        float t = 0.0f;
        // Five slow steps in a row are needed, a quarter of a second, so one slow step at the
        // start or in passing does not count as arrival. Reaching the limit is not a failure here;
        // callers check where the agent ended.
        int still = 0;
        while (t < limit && still < 5)
        {
            crowd.Update(0.05f);
            t += 0.05f;
            still = glm::length(crowd.GetState(id).velocity) < 0.01f ? still + 1 : 0;
        }
        return t;
    }
    NavMesh mesh;
    // Must stay below the mesh it is given, as members are built in order and destroyed in
    // reverse. The 4 is a starting capacity that one test outgrows.
    NavCrowd crowd{mesh, 4};
};

TEST_F(IslandCrowd, AgentReachesItsDestinationAndCountsDownTheDistance)
{
    AgentParams p;
    p.speed = 4.0f;
    const AgentId id = crowd.Add({-8, 0, -8}, p);
    ASSERT_TRUE(crowd.GetState(id).isOnNavMesh);
    ASSERT_TRUE(crowd.SetDestination(id, {8, 0, 8}));
    AgentState s = crowd.GetState(id);
    EXPECT_TRUE(s.hasPath);
    EXPECT_EQ(s.pathStatus, NavMeshPathStatus::PathComplete);
    // The straight line covers 16 units in x and in z, and the root of 512 is about 22.6.
    EXPECT_NEAR(s.remainingDistance, 22.6f, 0.5f);

    float last = s.remainingDistance;
    for (int i = 0; i < 40; ++i)
    {
        crowd.Update(0.05f);
        s = crowd.GetState(id);
        // The small tolerance absorbs rounding; beyond it the remaining distance may not grow
        // between steps.
        EXPECT_LE(s.remainingDistance, last + 1e-3f);
        last = s.remainingDistance;
    }
    EXPECT_LT(last, 22.6f - 5.0f); // two seconds at up to 4 units per second
    EXPECT_LE(glm::length(s.velocity), 4.0f + 1e-3f);
    EXPECT_NEAR(s.yaw, 45.0f, 10.0f); // facing the way it walks (+x +z)

    RunUntilStill(id);
    s = crowd.GetState(id);
    EXPECT_LT(glm::distance(s.position, glm::vec3(8, 0, 8)), 0.15f);
    EXPECT_LT(s.remainingDistance, 0.15f);
}

TEST_F(IslandCrowd, StoppingDistanceAndIsStoppedHoldTheAgentBack)
{
    AgentParams p;
    p.stoppingDistance = 3.0f;
    const AgentId id = crowd.Add({-8, 0, 0}, p);
    ASSERT_TRUE(crowd.SetDestination(id, {8, 0, 0}));
    RunUntilStill(id);
    AgentState s = crowd.GetState(id);
    EXPECT_LE(s.remainingDistance, 3.0f);
    // The lower bound shows that the stopping distance ended the walk: without it the agent would
    // go on to nearly zero.
    EXPECT_GT(s.remainingDistance, 2.0f);

    // Walks along z = 5, clear of the first agent, which has halted on the z = 0 line.
    const AgentId other = crowd.Add({-8, 0, 5});
    ASSERT_TRUE(crowd.SetDestination(other, {8, 0, 5}));
    // Half a second to get moving, so the stop hits an agent under way.
    crowd.Update(0.5f);
    crowd.SetStopped(other, true);
    RunUntilStill(other, 3.0f);
    // Taken after the agent has braked to a halt; one further second of updates must then leave it
    // in place.
    const glm::vec3 held = crowd.GetState(other).position;
    for (int i = 0; i < 20; ++i)
        crowd.Update(0.05f);
    s = crowd.GetState(other);
    EXPECT_TRUE(s.isStopped);
    EXPECT_TRUE(s.hasPath);
    EXPECT_LT(glm::distance(s.position, held), 1e-3f);
    // No new destination is given: the path kept during the stop has to carry the agent on.
    crowd.SetStopped(other, false);
    RunUntilStill(other);
    EXPECT_LT(glm::distance(crowd.GetState(other).position, glm::vec3(8, 0, 5)), 0.15f);
}

// A walker heads straight at an agent that stands (stopped, without a path, or arrived): it steers
// round it before they touch and reaches its goal; once the standing one walks again it steers too.
TEST_F(IslandCrowd, WalkersSteerRoundStandingAgentsAndStandingOnesSteerOnceTheyWalk)
{
    enum class Standing
    {
        Stopped,
        NoPath,
        Arrived
    };
    for (const Standing how : {Standing::Stopped, Standing::NoPath, Standing::Arrived})
    {
        NavCrowd local{mesh, 4};
        // Starts away from the origin so that the Arrived case really walks there. The other two
        // cases are warped to the origin instead, and Stopped also gets a path that it is held
        // back from following.
        const AgentId stander = local.Add({2, 0, -3});
        if (how == Standing::Arrived)
        {
            ASSERT_TRUE(local.SetDestination(stander, {0, 0, 0}));
        }
        else
        {
            ASSERT_TRUE(local.Warp(stander, {0, 0, 0}));
            if (how == Standing::Stopped)
            {
                ASSERT_TRUE(local.SetDestination(stander, {0, 0, 6}));
                local.SetStopped(stander, true);
            }
        }
        // Ten seconds, ample for the walk of about 3.6 units and for settling.
        for (int i = 0; i < 200; ++i)
            local.Update(0.05f);
        ASSERT_LT(glm::length(local.GetState(stander).velocity), 0.01f);
        // The actual resting place is used below, since an arrived agent may stand up to 0.2 from
        // the origin.
        const glm::vec3 stand = local.GetState(stander).position;
        ASSERT_LT(glm::distance(stand, glm::vec3(0, 0, 0)), 0.2f);

        const AgentId walker = local.Add({-6, 0, 0});
        ASSERT_TRUE(local.SetDestination(walker, {6, 0, 0}));
        float sideways = 0.0f; // off the straight line while still clear of the stander
        for (int i = 0; i < 300; ++i)
        {
            local.Update(0.05f);
            const glm::vec3 at = local.GetState(walker).position;
            // Counts only while the walker is more than 1 unit short of the stander in x, the sum
            // of two 0.5 radii. A sideways move that early is steering, not a push from contact.
            if (at.x < stand.x - 1.0f)
                sideways = std::max(sideways, std::abs(at.z - stand.z));
        }
        EXPECT_GT(sideways, 0.1f) << static_cast<int>(how);
        EXPECT_LT(glm::distance(local.GetState(walker).position, glm::vec3(6, 0, 0)), 0.2f)
            << static_cast<int>(how);

        // Now the stander walks back along the walker's way while another comes the other way.
        const AgentId oncoming = local.Add({-6, 0, 0.05f});
        ASSERT_TRUE(local.SetDestination(oncoming, {5, 0, 0.05f}));
        local.SetStopped(stander, false);
        // The stander now has to walk through the oncoming agent's path, so from here on both are
        // moving and both have to give way.
        ASSERT_TRUE(local.SetDestination(stander, {-6, 0, 0}));
        float closest = 100.0f;
        for (int i = 0; i < 300; ++i)
        {
            local.Update(0.05f);
            closest = std::min(
                closest, glm::distance(local.GetState(stander).position, local.GetState(oncoming).position));
        }
        EXPECT_GT(closest, 0.8f) << static_cast<int>(how); // two radii of 0.5, and room to spare
        EXPECT_LT(glm::distance(local.GetState(stander).position, glm::vec3(-6, 0, 0)), 0.3f)
            << static_cast<int>(how);
    }
}

// Agents put down on top of each other are pushed apart to touching, whether they stand or walk.
TEST_F(IslandCrowd, OverlappingAgentsArePushedApartStandingOrWalking)
{
    for (const bool walking : {false, true})
    {
        NavCrowd local{mesh, 4};
        AgentParams p;
        p.radius = 0.4f;
        const AgentId a = local.Add({0, 0, 0}, p);
        // The centres start about 0.22 apart, while touching means 0.8.
        const AgentId b = local.Add({0.2f, 0, 0.1f}, p);
        if (walking)
        {
            // Both goals lie the same way and 0.2 apart, so the paths themselves do not separate
            // the agents.
            ASSERT_TRUE(local.SetDestination(a, {0, 0, 8}));
            ASSERT_TRUE(local.SetDestination(b, {0.2f, 0, 8}));
        }
        for (int i = 0; i < 10; ++i)
            local.Update(0.05f);
        // Half a second has passed by now; the bound of 0.7 accepts slightly less than the full
        // 0.8.
        const float apart = glm::distance(local.GetState(a).position, local.GetState(b).position);
        EXPECT_GT(apart, 0.7f) << walking; // two radii of 0.4
    }
}

TEST_F(IslandCrowd, DestinationInTheSeaGivesAPartialPathToTheShore)
{
    const AgentId id = crowd.Add({0, 0, 0});
    // A goal outside the mesh is still accepted; the path then ends at the reachable point nearest
    // to it, and the status says partial.
    ASSERT_TRUE(crowd.SetDestination(id, {0, 0, 40}));
    EXPECT_EQ(crowd.GetState(id).pathStatus, NavMeshPathStatus::PathPartial);
    RunUntilStill(id);
    const AgentState s = crowd.GetState(id);
    EXPECT_GT(s.position.z, 8.5f);
    // The walkable ground ends a little before z = 10, and the agent has to halt at that edge.
    EXPECT_LT(s.position.z, 10.0f);
}

TEST_F(IslandCrowd, AgentOffTheMeshCannotPlanUntilWarpedOn)
{
    // The agent is added and gets an id even though there is no mesh under it; planning fails
    // until Warp puts it on the ground.
    const AgentId id = crowd.Add({0, 0, 40});
    EXPECT_FALSE(crowd.GetState(id).isOnNavMesh);
    EXPECT_FALSE(crowd.SetDestination(id, {0, 0, 0}));
    EXPECT_TRUE(crowd.Warp(id, {1, 0, 1}));
    EXPECT_TRUE(crowd.SetDestination(id, {0, 0, 0}));
}

TEST_F(IslandCrowd, CrowdGrowsAndSurvivesARebuild)
{
    std::vector<AgentId> ids;
    for (int i = 0; i < 9; ++i) // more than the capacity of 4
        ids.push_back(crowd.Add({-8.0f + 2.0f * static_cast<float>(i), 0, -8}));
    for (AgentId id : ids)
    {
        ASSERT_TRUE(crowd.GetState(id).isOnNavMesh);
        // From z = -8 the goal is z = 6, the value checked at the end.
        ASSERT_TRUE(crowd.SetDestination(id, crowd.GetState(id).position + glm::vec3(0, 0, 14)));
    }
    crowd.Update(0.5f);
    // The rebuild comes while the agents are under way, and destinations are not set again. The
    // crowd therefore has to carry positions and goals over to the new mesh by itself.
    ASSERT_TRUE(mesh.Build(test::Island())); // same ground, new Detour mesh
    // Twenty seconds of updates for the rest of the 14 units.
    for (int i = 0; i < 400; ++i)
        crowd.Update(0.05f);
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        const AgentState s = crowd.GetState(ids[i]);
        EXPECT_TRUE(s.isOnNavMesh);
        EXPECT_NEAR(s.position.z, 6.0f, 0.6f) << i;
    }
    crowd.Remove(ids[0]);
    EXPECT_FALSE(crowd.Contains(ids[0]));
    EXPECT_EQ(crowd.AgentCount(), ids.size() - 1);
}

} // namespace
} // namespace lumar::nav
