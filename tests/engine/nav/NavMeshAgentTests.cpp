/*
 * Runs the nav components inside a stepped game: pieces supply geometry, a builder turns its
 * listed pieces into the mesh that Navigation queries, and an agent moves and turns its object
 * across it. Each test creates its TestDriver before any object, and the agent tests build the
 * mesh before they add the agent.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/Navigation.h"
#include "tests/engine/nav/TestIsland.h"

namespace lumar::nav
{
namespace
{

// The vertices span -10 to 10 on x and z and stay centred on the origin; only the transform places
// them, so a piece at x = 30 covers 20 to 40.
GameObject* IslandPiece(const char* name, glm::vec3 at)
{
    GameObject* g = GameObject::Create(name);
    const NavMeshSource grid = test::Grid(20.0f, 4, 0.0f, kAreaWalkable);
    auto& piece = g->AddComponent<NavMeshPiece>();
    piece.vertices = std::make_shared<const std::vector<glm::vec3>>(grid.vertices);
    piece.indices = std::make_shared<const std::vector<std::uint32_t>>(grid.indices);
    g->transform().SetPosition(at);
    return g;
}

TEST(NavMeshComponents, BuilderRebuildsWhenItsPiecesChange)
{
    TestDriver driver;
    GameObject* first = IslandPiece("Step0", {0, 0, 0});
    GameObject* second = IslandPiece("Step1", {30, 0, 0});
    auto& builder = GameObject::Create("AIController")->AddComponent<NavMeshBuilder>();
    builder.SetPieces({first});
    EXPECT_TRUE(builder.isDirty());
    driver.Step();
    EXPECT_FALSE(builder.isDirty());
    EXPECT_TRUE(Navigation::SamplePosition({0, 0, 0}, 1.0f));
    // The second piece exists but is not on the builder's list yet, so its ground must be absent.
    EXPECT_FALSE(Navigation::SamplePosition({30, 0, 0}, 1.0f));

    builder.AddPiece(*second);
    driver.Step();
    EXPECT_TRUE(Navigation::SamplePosition({30, 0, 0}, 1.0f));
    builder.RemovePiece(*first);
    ASSERT_TRUE(builder.Build());
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 0}, 1.0f));
}

TEST(NavMeshComponents, SwitchingAPieceOffAndOnRebuildsOnlyItsTiles)
{
    TestDriver driver;
    GameObject* step0 = IslandPiece("Step0", {0, 0, 0});
    // Covers x 10 to 30 and shares the edge x = 10 with the first piece. The probes at x = 25 lie
    // 15 units past that edge, so only this piece can answer them.
    GameObject* step1 = IslandPiece("Step1", {20, 0, 0});
    auto& builder = GameObject::Create("AIController")->AddComponent<NavMeshBuilder>();
    builder.settings.tileSize = 32;
    builder.SetPieces({step0, step1});
    ASSERT_TRUE(builder.Build());
    const NavMesh& mesh = Navigation::Mesh();
    const auto detour = mesh.detourVersion();
    const int tiles = mesh.TileCount();
    EXPECT_EQ(mesh.lastRebuiltTileCount(), tiles);

    step1->SetActive(false);
    ASSERT_TRUE(builder.Build());
    EXPECT_FALSE(Navigation::SamplePosition({25, 0, 0}, 1.0f));
    EXPECT_TRUE(Navigation::SamplePosition({0, 0, 0}, 1.0f));
    step1->SetActive(true);
    ASSERT_TRUE(builder.Build());
    EXPECT_TRUE(Navigation::SamplePosition({25, 0, 0}, 1.0f));
    EXPECT_EQ(mesh.detourVersion(), detour); // updated in place, never built anew
    // This counts the build that switched the piece back on: zero would mean the change was
    // missed, all tiles would mean a full build.
    EXPECT_GT(mesh.lastRebuiltTileCount(), 0);
    EXPECT_LT(mesh.lastRebuiltTileCount(), tiles);
    EXPECT_EQ(mesh.TileCount(), tiles);
}

TEST(NavMeshComponents, AgentWalksItsObjectToTheDestinationFacingTheWay)
{
    TestDriver driver(0.05f);
    auto& builder = GameObject::Create("AIController")->AddComponent<NavMeshBuilder>();
    builder.SetPieces({IslandPiece("Ground", {0, 0, 0})});
    ASSERT_TRUE(builder.Build());

    GameObject* fish = GameObject::Create("Fish");
    fish->transform().SetPosition({-8, 0, 0});
    auto& agent = fish->AddComponent<NavMeshAgent>();
    agent.SetSpeed(4.0f);
    agent.SetAngularSpeed(720.0f);
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(agent.remainingDistance(), 16.0f, 0.3f);

    driver.Step(20);
    const glm::vec3 mid = fish->transform().position();
    // 20 steps of 0.05 s make one second, so speed 4 gets the agent from -8 to -4 at best; the
    // bound of -6 leaves room for speeding up.
    EXPECT_GT(mid.x, -6.0f);
    EXPECT_NEAR(agent.remainingDistance(), 8.0f - mid.x, 0.3f);
    EXPECT_GT(fish->transform().forward().x, 0.95f); // turned toward +x

    // Waits until the agent is both near and at rest, as the distance alone can drop below 0.1
    // while it still moves.
    ASSERT_TRUE(driver.RunUntil(
        [&] { return agent.remainingDistance() < 0.1f && glm::length(agent.velocity()) < 0.01f; }, 400));
    EXPECT_NEAR(fish->transform().position().x, 8.0f, 0.15f);

    // Teleporting the object moves the agent; a stopped agent stays put.
    fish->transform().SetPosition({0, 0, -8});
    agent.SetDestination({0, 0, 8});
    // The destination is set before the stop and not again afterwards, so lifting the stop alone
    // must start the walk.
    agent.SetIsStopped(true);
    driver.Step(20);
    EXPECT_NEAR(fish->transform().position().z, -8.0f, 0.3f);
    agent.SetIsStopped(false);
    ASSERT_TRUE(driver.RunUntil([&] { return agent.remainingDistance() < 0.1f; }, 400));
    EXPECT_NEAR(fish->transform().position().z, 8.0f, 0.2f);
}

TEST(NavMeshComponents, WithoutUpAxisTheTiltIsKept)
{
    TestDriver driver(0.05f);
    auto& builder = GameObject::Create("AIController")->AddComponent<NavMeshBuilder>();
    builder.SetPieces({IslandPiece("Ground", {0, 0, 0})});
    ASSERT_TRUE(builder.Build());
    GameObject* fish = GameObject::Create("Seal");
    fish->transform().SetPosition({0, 0, 0});
    fish->transform().SetRotation(glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0))); // nose down
    auto& agent = fish->AddComponent<NavMeshAgent>();
    agent.updateUpAxis = false;
    // 3600 degrees a second allow 180 degrees in a 0.05 s step, enough for the half turn.
    agent.SetAngularSpeed(3600.0f);
    agent.SetDestination({0, 0, -8}); // behind it: a half turn
    driver.Step(10);
    const glm::vec3 up = fish->transform().up();
    // A 20 degree tilt gives up.y = cos 20, about 0.94; an object set upright would have 1.
    EXPECT_LT(up.y, 0.99f); // still tilted
    EXPECT_LT(fish->transform().forward().z, 0.0f);
}

TEST(NavMeshComponents, AnAgentTurnsOnFromTheFacingItsObjectWasTurnedTo)
{
    TestDriver driver(0.05f);
    auto& builder = GameObject::Create("AIController")->AddComponent<NavMeshBuilder>();
    builder.SetPieces({IslandPiece("Ground", {0, 0, 0})});
    ASSERT_TRUE(builder.Build());
    GameObject* fish = GameObject::Create("Fish");
    auto& agent = fish->AddComponent<NavMeshAgent>();
    // This allows 4.5 degrees a step. An agent that still started from +z would have turned only
    // 45 degrees after ten steps, with forward.x near 0.71, and would fail the check below.
    agent.SetAngularSpeed(90.0f);
    driver.Step(2);
    // Turned by a script toward +x while the agent stood, then sent that way.
    fish->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    driver.Step();
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    for (int i = 0; i < 10; ++i)
    {
        driver.Step();
        EXPECT_GT(fish->transform().forward().x, 0.95f) << i; // not swung back to +z
    }
}

} // namespace
} // namespace lumar::nav
