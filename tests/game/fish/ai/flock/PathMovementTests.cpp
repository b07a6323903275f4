/*
 * These tests check how a CPathContainer lists its points and how a CPathMovement travels along
 * them. The mover builds its positions from its own place followed by the container's points, and
 * a closed run ends with the start again. The tests then step the driver and collect the indices
 * passed to OnArrivedOnEachPath, which count within the current run and start again at 0 after a
 * rebuild. Callbacks are set before a run starts, while options such as chanceLookAround are
 * written after StartWithRandomOptions, which sets values of its own.
 */
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/flock/CPathContainer.h"
#include "game/fish/ai/flock/CPathMovement.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{
namespace
{

using lumar::GameObject;

// A square path of four elements around the origin (side 2, at height 0), and a mover at `start`.
struct PathScene
{
    lumar::TestDriver driver;
    // Both pointers are filled in by the constructor and only borrowed; the scene never deletes
    // them.
    CPathContainer* path = nullptr;
    CPathMovement* mover = nullptr;
    std::vector<glm::vec3> corners{{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}};

    // The default start is one unit from the first corner, so the mover's own position cannot be
    // mistaken for a path point.
    explicit PathScene(glm::vec3 start = {1, 0, 2})
    {
        // A fixed seed makes the rolls for pauses the same on each run of the test.
        TableRandom::Seed(7);
        GameObject* root = GameObject::Create("Path");
        path = &root->AddComponent<CPathContainer>();
        // The points are created in the order of the corners, which becomes their order in the
        // hierarchy and so along the path.
        for (std::size_t i = 0; i < corners.size(); ++i)
        {
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
            GameObject* point = GameObject::Create("P" + std::to_string(i), &root->transform());
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
            point->transform().SetPosition(corners[i]);
            point->AddComponent<CPathElement>();
        }
        GameObject* fish = GameObject::Create("Mover");
        fish->transform().SetPosition(start);
        mover = &fish->AddComponent<CPathMovement>();
    }
};

TEST(CPathContainer, PointsAreTheDescendantsInHierarchyOrder)
{
    lumar::TestDriver driver;
    GameObject* root = GameObject::Create("Path");
    auto& path = root->AddComponent<CPathContainer>();
    GameObject* a = GameObject::Create("A", &root->transform());
    // A1 hangs below A and must come before B: the points are listed depth first. The root itself
    // is not counted.
    GameObject* a1 = GameObject::Create("A1", &a->transform());
    GameObject* b = GameObject::Create("B", &root->transform());
    EXPECT_EQ(path.GetPathCount(), 3);
    EXPECT_EQ(path.GetFirstPath(), &a->transform());
    EXPECT_EQ(path.GetPath(1), &a1->transform());
    EXPECT_EQ(path.GetLastPath(), &b->transform());
    // An index past the end or below zero gives null instead of failing.
    EXPECT_EQ(path.GetPath(3), nullptr);
    EXPECT_EQ(path.GetPath(-1), nullptr);
}

TEST(CPathMovement, EveryRunStartsAtTheObjectsOwnPosition)
{
    struct Case
    {
        bool closed;
        std::size_t count;
    };
    // The open run has the start and four corners, 5 positions. The closed one returns to the
    // start and has 6.
    for (const Case c : {Case{false, 5}, Case{true, 6}})
    {
        PathScene scene;
        scene.mover->path = scene.path;
        scene.mover->MakeRoundedPathArray(c.closed);
        ASSERT_EQ(scene.mover->positions.size(), c.count);
        EXPECT_EQ(scene.mover->positions.front(), glm::vec3(1, 0, 2));
        // The corners are shifted by one because position 0 belongs to the mover itself.
        for (std::size_t i = 0; i < scene.corners.size(); ++i)
            EXPECT_EQ(scene.mover->positions[i + 1], scene.corners[i]);
        if (c.closed)
        {
            EXPECT_EQ(scene.mover->positions.back(), glm::vec3(1, 0, 2));
        }
    }
}

TEST(CPathMovement, RebuildingStartsAtTheReachedPointAndKeepsTheDirection)
{
    struct Case
    {
        int reached;
        std::vector<int> order; // indices into the closed run before the rebuild
    };
    // The closed run has indices 0 to 5, with 5 repeating 0. Reaching 3 drops that repeat, rotates
    // the rest to 3, 4, 0, 1, 2 and closes with 3 again, so the length stays 6.
    const Case cases[] = {
        {0, {0, 1, 2, 3, 4, 0}},
        {3, {3, 4, 0, 1, 2, 3}},
        {4, {4, 0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases)
    {
        PathScene scene;
        scene.mover->path = scene.path;
        scene.mover->MakeRoundedPathArray(true);
        // A copy is needed, since the rebuild replaces the mover's positions.
        const std::vector<glm::vec3> before = scene.mover->positions;
        // Setting the index by hand stands for having arrived there, without running the movement.
        scene.mover->currentPathIndex = c.reached;
        scene.mover->ReMakeRoundedPathArrayFromCurrentPosition();
        ASSERT_EQ(scene.mover->positions.size(), c.order.size()) << "reached " << c.reached;
        for (std::size_t i = 0; i < c.order.size(); ++i)
            EXPECT_EQ(scene.mover->positions[i], before[static_cast<std::size_t>(c.order[i])])
                << "reached " << c.reached << " at " << i;
    }
}

TEST(CPathMovement, AnOpenRunReportsEachPointOnceAndFinishesAtTheLastPoint)
{
    PathScene scene;
    std::vector<int> arrived;
    int finished = 0;
    // Set before the start so that the report for point 0 cannot be missed.
    scene.mover->OnArrivedOnEachPath = [&](int i) { arrived.push_back(i); };
    scene.mover->OnFinished = [&] { ++finished; };
    scene.mover->StartWithOptions(scene.path, 2.0f, lumar::ui::Ease::Linear, PathLoopType::none);

    // the first point is where the object stands, so nothing jumps
    EXPECT_LT(glm::length(scene.mover->transform().position() - glm::vec3(1, 0, 2)), 1e-4f);
    // The time goes on well after the run is over, so a second OnFinished or a late report would
    // be caught.
    scene.driver.AdvanceTime(10.0f, 1.0f / 120.0f);
    // the last point is never reported; each other point once, in order
    EXPECT_EQ(arrived, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(finished, 1);
    EXPECT_LT(glm::length(scene.mover->transform().position() - scene.corners.back()), 1e-4f);
}

TEST(CPathMovement, HeadingLooksHorizontallyFromTheSecondPointToTheLast)
{
    // The start is 5 units above the path. A heading that took it into account would tilt, while
    // the expected one is level.
    PathScene scene(glm::vec3(0, 5, 0));
    scene.mover->StartWithOptions(scene.path, 1.0f, lumar::ui::Ease::Linear, PathLoopType::none);
    scene.mover->LookForward();
    // second point (1, 0, 1), last (-1, 0, 1): along -x
    const glm::vec3 forward = scene.mover->transform().forward();
    EXPECT_NEAR(forward.x, -1.0f, 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
}

TEST(CPathMovement, PausesOnlyFromTheMinimumIndexOnWhenTheRollSucceeds)
{
    struct Case
    {
        int chance;
        int minimumIndex;
        int firstPause; // -1: never
    };
    const Case cases[] = {
        {100, 3, 3}, // a point below the minimum never pauses although every roll succeeds
        {100, 0, 0},
        {100, 5, -1}, // index 5 is the closing point, never reported
        {0, 0, -1},   // a roll of chance 0 never succeeds
    };
    for (const Case& c : cases)
    {
        PathScene scene;
        int pausedAt = -1;
        std::vector<int> arrived;
        scene.mover->OnArrivedOnEachPath = [&](int i) { arrived.push_back(i); };
        // Its own options would overwrite the case's, so the case's values are written only after
        // this call.
        scene.mover->StartWithRandomOptions(scene.path);
        scene.mover->chanceLookAround = c.chance;
        scene.mover->minimumIndexToStop = c.minimumIndex;
        scene.mover->speed = 0.5f;
        // re-run with the case's values (StartWithRandomOptions set pauses on)
        scene.mover->MakeRoundedPathArray(true);
        // Starts the rebuilt run with the new values; the position read next is the baseline for
        // detecting a standstill.
        scene.mover->Move();
        glm::vec3 last = scene.mover->transform().position();
        int stillFrames = 0;
        // At 60 steps a second this allows 40 s, the limit for cases that never pause. The loop
        // ends early as soon as a pause is found.
        for (int frame = 0; frame < 60 * 40 && pausedAt < 0; ++frame)
        {
            scene.driver.Step(1);
            const glm::vec3 now = scene.mover->transform().position();
            // Any movement resets the count, so only an unbroken standstill adds up. The first 60
            // frames are ignored below, because the mover also stands still during the delay at
            // the start.
            stillFrames = glm::length(now - last) < 1e-6f ? stillFrames + 1 : 0;
            last = now;
            // standing still for a quarter second after the delay: a pause
            if (stillFrames > 15 && frame > 60 && !arrived.empty())
                pausedAt = arrived.back();
        }
        EXPECT_EQ(pausedAt, c.firstPause) << "chance " << c.chance << " minimum " << c.minimumIndex;
    }
}

TEST(CPathMovement, AfterAPauseTheRunGoesOnFromThePointJustReached)
{
    PathScene scene;
    std::vector<int> arrived;
    scene.mover->OnArrivedOnEachPath = [&](int i) { arrived.push_back(i); };
    scene.mover->StartWithRandomOptions(scene.path);
    // With certain rolls the minimum index alone decides: points 0 and 1 are passed and point 2 is
    // the first to pause.
    scene.mover->chanceLookAround = 100;
    scene.mover->minimumIndexToStop = 2;
    // Copied before the pause, because the rebuild afterwards replaces the positions it is
    // compared with.
    const std::vector<glm::vec3> firstRun = scene.mover->positions;
    // The third report is the arrival at point 2, so the positions still have to be rebuilt after
    // this wait.
    ASSERT_TRUE(scene.driver.RunUntil([&] { return arrived.size() >= 3; }, 60 * 60));
    ASSERT_EQ(arrived, (std::vector<int>{0, 1, 2}));
    // point 2 paused; the rebuilt run: 2, 3, 4, 0, 1, 2
    ASSERT_TRUE(scene.driver.RunUntil([&] { return arrived.size() >= 5; }, 60 * 60));
    // Index 0 of the new run is the old point 2 and index 1 the old point 3. Both lie below the
    // minimum index, so the run reaches the second without another pause.
    ASSERT_EQ(scene.mover->positions.size(), firstRun.size());
    EXPECT_EQ(scene.mover->positions[0], firstRun[2]);
    EXPECT_EQ(scene.mover->positions[1], firstRun[3]);
    EXPECT_EQ(scene.mover->positions[2], firstRun[4]);
    EXPECT_EQ(scene.mover->positions.back(), firstRun[2]);
    // the object stood at the reached point when the run restarted, then went to the next one
    EXPECT_EQ(arrived[3], 0);
    EXPECT_EQ(arrived[4], 1);
    // Arrival is noticed in a frame close to the point, not exactly on it, hence the tolerance.
    EXPECT_LT(glm::length(scene.mover->transform().position() - firstRun[3]), 0.06f);
}

TEST(CPathMovement, StayingOnAPointReportsItOnce)
{
    PathScene scene;
    std::vector<int> arrived;
    scene.mover->OnArrivedOnEachPath = [&](int i) { arrived.push_back(i); };
    scene.mover->StartWithOptions(scene.path, 1.0f, lumar::ui::Ease::Linear, PathLoopType::loop);
    // Stopped straight after the start, the mover remains on point 0 for all 30 steps, yet that
    // point is reported once and not once per frame.
    scene.mover->Stop();
    scene.driver.Step(30);
    EXPECT_EQ(arrived, (std::vector<int>{0}));
}

TEST(CPathMovement, StopHoldsTheObjectWhereItIs)
{
    PathScene scene;
    scene.mover->StartWithOptions(scene.path, 1.0f, lumar::ui::Ease::Linear, PathLoopType::loop);
    // Lets the object get under way, so that a stop which jumped to a path point would be noticed.
    scene.driver.Step(30);
    scene.mover->Stop();
    const glm::vec3 at = scene.mover->transform().position();
    scene.driver.Step(30);
    // Compared exactly: after Stop not even a small drift is allowed.
    EXPECT_EQ(scene.mover->transform().position(), at);
}

TEST(CPathMovement, AutoPlayRunsTheClosedPathWhenEnabled)
{
    lumar::TestDriver driver;
    GameObject* root = GameObject::Create("Path");
    auto& path = root->AddComponent<CPathContainer>();
    GameObject::Create("P0", &root->transform())->AddComponent<CPathElement>();
    root->transform().Find("P0")->SetPosition(glm::vec3(3, 0, 0));
    GameObject* fish = GameObject::Create("Mover");
    // The object stays inactive until path and autoPlay are set, since automatic play begins on
    // enabling and needs both by then.
    fish->SetActive(false);
    auto& mover = fish->AddComponent<CPathMovement>();
    mover.path = &path;
    mover.autoPlay = true;
    fish->SetActive(true);
    // One path point gives three positions in a closed run: the origin where the mover stands, (3,
    // 0, 0), and the origin again. An open run would have only two.
    ASSERT_EQ(mover.positions.size(), 3u);
    EXPECT_EQ(mover.positions.back(), glm::vec3(0.0f));
    driver.Step(60);
    // Any clear distance from the origin shows that the run has started without a call to a start
    // method.
    EXPECT_GT(glm::length(fish->transform().position()), 0.1f);
}

} // namespace
} // namespace ExpansionMap
