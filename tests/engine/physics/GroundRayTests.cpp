/*
 * Checks CollisionWorld::Raycast on a hilly mesh, mostly by sending the same ray through
 * RaycastAll and treating its nearest hit as the truth. Hills builds the mesh and Exact wraps the
 * reference query; the comparing tests first require both to agree on hit or miss, then compare
 * the details. Other checks pin hits and misses that follow from the mesh's shape. Queries choose
 * bodies by layer mask, where layer n is bit n, so a body on layer 8 needs 1u << 8.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/CollisionWorld.h"

namespace lumar::physics
{
namespace
{

// Rolling ground of 40 x 40 cells over 40 x 40 units, with a cliff and a hole (a missing
// cell) so rays meet steep, shared-edge and empty spots.
std::shared_ptr<MeshData> Hills()
{
    auto m = std::make_shared<MeshData>();
    constexpr int kCells = 40;
    for (int z = 0; z <= kCells; ++z)
    {
        for (int x = 0; x <= kCells; ++x)
        {
            // Centres the grid on the origin: x and z run from -20 to 20, and cell x starts at x -
            // 20, so cell 25 spans 5 to 6.
            const float px = static_cast<float>(x) - 20.0f, pz = static_cast<float>(z) - 20.0f;
            // The vertex at 5 stays low and the one at 6 is raised by 3, so the cliff is a steep
            // slope across one cell, not a vertical wall. Heights stay within -1.5 to 4.5. The
            // border test below repeats this formula, so change both together.
            const float y = 1.5f * std::sin(px * 0.3f) * std::cos(pz * 0.25f) + (px > 5.0f ? 3.0f : 0.0f);
            m->vertices.emplace_back(px, y, pz);
        }
    }
    // A row has 41 vertices, one more than its cells: at(10, 10) is 10 * 41 + 10 = 420.
    const auto at = [](int x, int z) { return static_cast<std::uint32_t>(z * (kCells + 1) + x); };
    for (int z = 0; z < kCells; ++z)
    {
        for (int x = 0; x < kCells; ++x)
        {
            // Leaves out the cell from -10 to -9 in both x and z. Its corner vertices stay, as the
            // neighbouring cells index them.
            if (x == 10 && z == 10)
                continue;
            // Both triangles share the diagonal from (x, z) to (x + 1, z + 1) and are wound so
            // that their face normals point up.
            m->indices.insert(m->indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z),
                                                 at(x + 1, z + 1), at(x + 1, z)});
        }
    }
    return m;
}

// Bullet's exact answer: the nearest hit of the one body RaycastAll reports, which never
// takes the grid path.
std::optional<BodyHit> Exact(const CollisionWorld& world, const Ray& ray, float length, LayerMask mask)
{
    auto all = world.RaycastAll(ray, length, mask);
    if (all.empty())
        return std::nullopt;
    // The front is the nearest hit only while RaycastAll returns its hits ordered by distance; the
    // comparisons below lean on that order.
    return all.front();
}

struct Placement
{
    const char* name;
    glm::vec3 position;
    glm::quat rotation;
};

TEST(GroundRay, VerticalRaysAgreeWithTheExactMeshTestWhereverTheGroundIsPlaced)
{
    // A turn about y, or a half turn about x, keeps vertical rays vertical in the mesh's own
    // space; the half turn shows rays from above the underside. The 0.3 tilt makes them slanted
    // there.
    const Placement placements[] = {
        {"at rest", glm::vec3(0.0f), glm::quat(1, 0, 0, 0)},
        {"moved and turned about y", {3.0f, -2.0f, 7.5f}, glm::angleAxis(0.7f, glm::vec3(0, 1, 0))},
        {"upside down", {0.0f, 1.0f, 0.0f}, glm::angleAxis(3.14159265f, glm::vec3(1, 0, 0))},
        {"tilted (exact path)", {0.0f, 0.0f, 0.0f}, glm::angleAxis(0.3f, glm::vec3(1, 0, 0))},
    };
    std::mt19937 rng(11);
    // Reaches 4 units past the border at 20, so some rays pass beside the ground.
    std::uniform_real_distribution<float> u(-24.0f, 24.0f);
    for (const Placement& p : placements)
    {
        CollisionWorld world;
        BodyDesc ground;
        ground.shape = ShapeDesc::Mesh(Hills());
        ground.pose.position = p.position;
        ground.pose.rotation = p.rotation;
        ground.layer = 8;
        const BodyId id = world.Add(ground);
        int hits = 0;
        for (int i = 0; i < 400; ++i)
        {
            // Down from above, up from below, and short rays that stop above the ground.
            const float dirY = i % 2 == 0 ? -1.0f : 1.0f;
            // Since 5 is odd, the short rays alternate between down (i = 0, 10) and up (i = 5,
            // 15).
            const float length = i % 5 == 0 ? 3.0f : 30.0f;
            // The direction has length 2, so directions that are not unit length are covered too.
            // Braces evaluate left to right, so x is drawn before z and the fixed seed repeats the
            // same rays.
            const Ray ray{{u(rng), -dirY * 8.0f + p.position.y, u(rng)}, {0.0f, dirY * 2.0f, 0.0f}};
            const auto fast = world.Raycast(ray, length, 1u << 8);
            const auto exact = Exact(world, ray, length, 1u << 8);
            // Has to end the test on a mismatch: the checks below dereference both results after
            // looking at fast alone.
            ASSERT_EQ(fast.has_value(), exact.has_value()) << p.name << " ray " << i;
            if (!fast)
                continue;
            ++hits;
            EXPECT_EQ(fast->body, id);
            EXPECT_NEAR(fast->distance, exact->distance, 1e-3f) << p.name << " ray " << i;
            EXPECT_LT(glm::distance(fast->point, exact->point), 1e-3f) << p.name << " ray " << i;
            // For unit normals this allows a difference of about 0.8 degrees.
            EXPECT_GT(glm::dot(fast->normal, exact->normal), 0.9999f) << p.name << " ray " << i;
            EXPECT_LT(glm::dot(fast->normal, ray.direction), 0.0f) << p.name << " ray " << i; // faces the ray
        }
        // Without a minimum, the loop would also pass if both queries missed on every ray.
        EXPECT_GT(hits, 100) << p.name; // most rays land on the ground
    }
}

TEST(GroundRay, RaysThroughTheHoleAndPastTheEdgeMiss)
{
    CollisionWorld world;
    world.Add(BodyDesc{ShapeDesc::Mesh(Hills()), {}, 0});
    EXPECT_FALSE(world.Raycast(Ray{{-9.5f, 10.0f, -9.5f}, {0, -1, 0}})); // the missing cell
    EXPECT_FALSE(world.Raycast(Ray{{20.5f, 10.0f, 0.0f}, {0, -1, 0}}));
    EXPECT_FALSE(world.Raycast(Ray{{0.0f, 10.0f, -21.0f}, {0, -1, 0}}));
    // Uses the same default length and mask as the misses above, which shows that those come from
    // the gaps in the mesh.
    EXPECT_TRUE(world.Raycast(Ray{{-8.5f, 10.0f, -9.5f}, {0, -1, 0}})); // the cell beside it
}

// A hair inside the ground's border and its corners, with rays that end just above the ground or
// just below it: the same answer as the exact test, wherever the ground is placed.
TEST(GroundRay, RaysJustInsideTheBorderAndEndingAtTheGroundAgreeWithTheExactTest)
{
    const Placement placements[] = {
        {"at rest", glm::vec3(0.0f), glm::quat(1, 0, 0, 0)},
        {"moved and turned about y", {3.0f, -2.0f, 7.5f}, glm::angleAxis(0.7f, glm::vec3(0, 1, 0))},
    };
    for (const Placement& p : placements)
    {
        CollisionWorld world;
        world.Add(BodyDesc{ShapeDesc::Mesh(Hills()), {p.position, p.rotation}, 8});
        int hits = 0;
        constexpr float kInside = 19.999f;
        std::vector<glm::vec3> spots; // in the ground's own space
        for (float edge : {-kInside, kInside})
        {
            // Both edge values occur here as well, so the four corners are added twice: 20
            // entries, 16 distinct spots.
            for (float along : {-kInside, -7.3f, 0.0f, 12.1f, kInside})
            {
                spots.emplace_back(edge, 0.0f, along);
                spots.emplace_back(along, 0.0f, edge);
            }
        }
        for (const glm::vec3& local : spots)
        {
            const glm::vec3 at = p.position + p.rotation * local;
            // Holds because these placements keep the ground upright. The mesh is straight between
            // vertices, so it strays from the formula by up to about 0.02 at these spots, inside
            // the 0.05 margin used below. Keep spots out of x from 5 to 6, where the formula jumps
            // but the mesh slopes.
            const float ground = 1.5f * std::sin(local.x * 0.3f) * std::cos(local.z * 0.25f) +
                                 (local.x > 5.0f ? 3.0f : 0.0f) + p.position.y;
            // At rest with local x = 0 the ground is at 0, giving lengths 9.95, 10.05 and 30: one
            // miss and two hits, hence two hits per entry in the final count.
            for (float length : {10.0f - ground - 0.05f, 10.0f - ground + 0.05f, 30.0f})
            {
                const Ray ray{{at.x, 10.0f, at.z}, {0.0f, -1.0f, 0.0f}};
                const auto fast = world.Raycast(ray, length, 1u << 8);
                const auto exact = Exact(world, ray, length, 1u << 8);
                ASSERT_EQ(fast.has_value(), exact.has_value())
                    << p.name << " at (" << local.x << ", " << local.z << ") length " << length;
                if (!fast)
                    continue;
                ++hits;
                EXPECT_NEAR(fast->distance, exact->distance, 1e-3f) << p.name;
            }
        }
        EXPECT_EQ(hits, static_cast<int>(2 * spots.size())) << p.name; // all but the rays that stop short
    }
}

TEST(GroundRay, OtherBodiesOnTheRayStillCountAndFollowTheirChanges)
{
    CollisionWorld world;
    BodyDesc ground{ShapeDesc::Mesh(Hills()), {}, 8};
    const BodyId groundId = world.Add(ground);
    const Ray down{{-15.0f, 20.0f, 2.0f}, {0, -1, 0}};
    const float groundDistance = world.Raycast(down, 40.0f)->distance;

    const BodyId box = world.Add(BodyDesc{ShapeDesc::Box({2, 2, 2}), {{-15.0f, 10.0f, 2.0f}}, 3});
    EXPECT_EQ(world.Raycast(down, 40.0f)->body, box);
    // Size 2 is the full edge, so the top is at 10 + 1 = 11, which is 9 below the ray's start at
    // 20.
    EXPECT_NEAR(world.Raycast(down, 40.0f)->distance, 9.0f, 1e-3f);
    EXPECT_EQ(world.Raycast(down, 40.0f, 1u << 8)->body, groundId);

    world.SetLayer(box, 8); // now on the ground's layer
    EXPECT_EQ(world.Raycast(down, 40.0f, 1u << 8)->body, box);
    world.SetEnabled(box, false);
    EXPECT_EQ(world.Raycast(down, 40.0f, 1u << 8)->body, groundId);
    EXPECT_NEAR(world.Raycast(down, 40.0f, 1u << 8)->distance, groundDistance, 1e-4f);

    // A box sunk below the surface is behind the ground.
    world.SetEnabled(box, true);
    Pose sunk;
    // 20 - groundDistance is the surface height. With the centre 2 below it, the box's top is 1
    // below, so the ray meets the ground first.
    sunk.position = {-15.0f, 20.0f - groundDistance - 2.0f, 2.0f};
    world.SetPose(box, sunk);
    EXPECT_EQ(world.Raycast(down, 40.0f, 1u << 8)->body, groundId);

    // The sunk box now answers, so its new pose was in use while the ground hid it.
    world.Remove(groundId);
    EXPECT_EQ(world.Raycast(down, 40.0f, 1u << 8)->body, box);
    world.Remove(box);
    EXPECT_FALSE(world.Raycast(down, 40.0f, 1u << 8));
}

TEST(GroundRay, ScaledGroundAndTwoGroundsAnswerLikeTheExactTest)
{
    CollisionWorld world;
    const auto hills = Hills();
    BodyDesc low{ShapeDesc::Mesh(hills), {}, 8};
    // Lies 4 higher and half a cell across, so the cell borders and holes of the two grounds do
    // not line up; a ray through this hole can still land on the lower ground.
    BodyDesc high{ShapeDesc::Mesh(hills), {{0.5f, 4.0f, 0.0f}}, 8};
    BodyDesc scaled{ShapeDesc::Mesh(hills), {{0.0f, 10.0f, 0.0f}}, 9};
    // Halving x and z shrinks this ground to -10 to 10, so with layer 9 in the mask some rays meet
    // it first and others pass beside it.
    scaled.pose.scale = {0.5f, 1.0f, 0.5f};
    world.Add(low);
    const BodyId highId = world.Add(high);
    world.Add(scaled);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-19.0f, 19.0f);
    for (int i = 0; i < 100; ++i)
    {
        for (LayerMask mask : {1u << 8, (1u << 8) | (1u << 9)})
        {
            const Ray ray{{u(rng), 30.0f, u(rng)}, {0, -1, 0}};
            const auto fast = world.Raycast(ray, 50.0f, mask);
            const auto exact = Exact(world, ray, 50.0f, mask);
            ASSERT_EQ(fast.has_value(), exact.has_value()) << i;
            if (fast)
            {
                EXPECT_EQ(fast->body, exact->body) << i;
                EXPECT_NEAR(fast->distance, exact->distance, 1e-3f) << i;
            }
        }
    }
    // The higher ground was added second, so the answer goes by distance and not by the order of
    // adding.
    EXPECT_EQ(world.Raycast(Ray{{-15.0f, 30.0f, 0.0f}, {0, -1, 0}}, 50.0f, 1u << 8)->body, highId);
}

} // namespace
} // namespace lumar::physics
