/*
 * Tests the collision world directly through body ids, without game objects. Bodies are added from
 * a shape and a pose, and then queried by rays, sphere casts and overlap spheres, or watched
 * through UpdateTriggers, which reports what changed since its previous call. Distances are worked
 * out from simple shapes on the axes. Changes to pose, shape, layer, enabled state or listening
 * are made between queries, and the next query or update has to reflect them.
 */
#include "engine/physics/CollisionWorld.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumar::physics
{
namespace
{

// Builds a body with the given placement and leaves rotation, scale and the listening flag at
// their defaults. The shape is taken by value so it can be moved into the description.
BodyDesc At(ShapeDesc shape, glm::vec3 position, int layer = 0, bool trigger = false)
{
    BodyDesc d;
    d.shape = std::move(shape);
    d.pose.position = position;
    d.layer = layer;
    d.isTrigger = trigger;
    return d;
}

// A 10 x 10 square in the plane y = 0 (two triangles, facing up).
std::shared_ptr<MeshData> Floor()
{
    auto m = std::make_shared<MeshData>();
    m->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // The winding gives the upward facing: for 0, 2, 1 the edges are (10, 0, 10) and (10, 0, 0),
    // whose cross product is (0, 100, 0).
    m->indices = {0, 2, 1, 0, 3, 2};
    return m;
}

// One shape with its expected distances. It is placed at the origin, so the distances follow from
// the height of its top: a ray from y = 10 travels 10 minus that height.
struct ShapeCase
{
    const char* name;
    ShapeDesc shape;
    // Ray from (0, 10, 0) straight down onto a body whose placement is (0, 0, 0):
    float rayDistance;    // expected distance of the surface
    // Measured along the path of the sphere's centre, which stops one radius above the surface, so
    // it is 0.5 less than rayDistance.
    float sphereDistance; // of a sphere cast of radius 0.5
};

// Has no state of its own: the shape comes in as the parameter, and the test builds a fresh world
// for it.
class EveryShape : public ::testing::TestWithParam<ShapeCase>
{
};

TEST_P(EveryShape, RayAndSphereCastHitTheTopSurface)
{
    const ShapeCase& c = GetParam();
    CollisionWorld world;
    const BodyId id = world.Add(At(c.shape, glm::vec3(0.0f)));
    const Ray down{{0, 10, 0}, {0, -1, 0}};

    auto hit = world.Raycast(down);
    ASSERT_TRUE(hit) << c.name;
    EXPECT_EQ(hit->body, id);
    EXPECT_NEAR(hit->distance, c.rayDistance, 5e-3f) << c.name;
    EXPECT_NEAR(hit->point.y, 10.0f - c.rayDistance, 5e-3f) << c.name;
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f) << c.name;

    auto sweep = world.SphereCast(down, 0.5f);
    ASSERT_TRUE(sweep) << c.name;
    EXPECT_EQ(sweep->body, id);
    EXPECT_NEAR(sweep->distance, c.sphereDistance, 0.02f) << c.name;
    // The contact point lies on the body's surface, not at the sphere's centre, so it matches the
    // point the ray found.
    EXPECT_NEAR(sweep->point.y, 10.0f - c.rayDistance, 0.02f) << c.name;

    // Too short to reach the surface.
    EXPECT_FALSE(world.Raycast(down, c.rayDistance - 0.1f));
    // The length limit applies to the travel of the centre, so it is compared with sphereDistance
    // and not with the surface distance.
    EXPECT_FALSE(world.SphereCast(down, 0.5f, c.sphereDistance - 0.1f));
}

// The box of height 4 has its top at 2, giving 8. The offset box is centred at 3 with half height
// 1, so its top is at 4, giving 6. A capsule's height includes its round ends: 3 means a top at
// 1.5, giving 8.5, and lying down only its radius of 0.5 counts, giving 9.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, EveryShape,
    ::testing::Values(ShapeCase{"box", ShapeDesc::Box({2, 4, 2}), 8.0f, 7.5f},
                      ShapeCase{"offset box", ShapeDesc::Box({2, 2, 2}, {0, 3, 0}), 6.0f, 5.5f},
                      ShapeCase{"sphere", ShapeDesc::Sphere(1.5f), 8.5f, 8.0f},
                      ShapeCase{"capsule", ShapeDesc::Capsule(0.5f, 3.0f), 8.5f, 8.0f},
                      ShapeCase{"lying capsule", ShapeDesc::Capsule(0.5f, 3.0f, 0), 9.5f, 9.0f},
                      ShapeCase{"mesh", ShapeDesc::Mesh(Floor()), 10.0f, 9.5f}),
    [](const auto& p)
    {
        std::string n = p.param.name;
        // Names of parameterised tests may hold only letters, digits and underscores, so "offset
        // box" becomes "offset_box".
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST(CollisionWorld, ScaleAndRotationOfThePoseShapeTheCollider)
{
    CollisionWorld world;
    BodyDesc d = At(ShapeDesc::Box({1, 1, 1}), {0, 0, 0});
    d.pose.scale = {1, 6, 1};
    const BodyId id = world.Add(d);
    // The unit box scaled by 6 reaches from -3 to 3 in y, so the ray meets it after 7.
    EXPECT_NEAR(world.Raycast(Ray{{0, 10, 0}, {0, -1, 0}})->distance, 7.0f, 1e-3f);

    // Lay the tall box on its side: the top is now at y = 0.5.
    Pose p = d.pose;
    p.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    world.SetPose(id, p);
    EXPECT_NEAR(world.Raycast(Ray{{0, 10, 0}, {0, -1, 0}})->distance, 9.5f, 1e-3f);
    // Scale applies along the box's own axes before the rotation, so the long side now lies along
    // x and its end is 3 from the centre.
    EXPECT_NEAR(world.Raycast(Ray{{-10, 0, 0}, {1, 0, 0}})->distance, 7.0f, 1e-3f);
}

TEST(CollisionWorld, SphereCastGrazesEdgesAndCornersAtTheRightDistance)
{
    // The expected distance is that of the centre of a sphere of radius 1, and the point is where
    // that sphere first touches the shape.
    struct Case
    {
        const char* name;
        ShapeDesc shape;
        Ray ray;
        float distance;
        glm::vec3 point;
    } cases[] = {
        // Passing 0.5 above the top edge of a 2-wide box: the sphere touches the edge, not a face.
        {"box edge",
         ShapeDesc::Box({2, 2, 2}),
         Ray{{-10, 1.5f, 0}, {1, 0, 0}},
         10.0f - 1.0f - std::sqrt(0.75f),
         {-1, 1, 0}},
        {"box corner",
         ShapeDesc::Box({2, 2, 2}),
         Ray{{-10, 1.5f, 1.5f}, {1, 0, 0}},
         10.0f - 1.0f - std::sqrt(0.5f),
         {-1, 1, 1}},
        {"box face", ShapeDesc::Box({2, 2, 2}), Ray{{-10, 0.5f, 0}, {1, 0, 0}}, 8.0f, {-1, 0.5f, 0}},
        // Falling just beside the floor's rim touches its edge.
        {"mesh edge",
         ShapeDesc::Mesh(Floor()),
         Ray{{5.5f, 10, 0}, {0, -1, 0}},
         10.0f - std::sqrt(0.75f),
         {5, 0, 0}},
        {"capsule side",
         ShapeDesc::Capsule(0.5f, 3.0f),
         Ray{{-10, 0.8f, 0}, {1, 0, 0}},
         8.5f,
         {-0.5f, 0.8f, 0}},
    };
    for (const Case& c : cases)
    {
        CollisionWorld world;
        world.Add(At(c.shape, {0, 0, 0}));
        auto hit = world.SphereCast(c.ray, 1.0f);
        ASSERT_TRUE(hit) << c.name;
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.name;
        EXPECT_NEAR(glm::distance(hit->point, c.point), 0.0f, 1e-3f) << c.name;
        // The direction is normalised first, because distances are lengths in world units.
        const glm::vec3 centre = c.ray.origin + glm::normalize(c.ray.direction) * hit->distance;
        // With a radius of 1, going back from the centre by one unit normal must land on the
        // contact point. This ties distance, normal and point together.
        EXPECT_NEAR(glm::distance(centre - hit->normal, hit->point), 0.0f, 1e-3f)
            << c.name; // normal points at the centre
    }
}

TEST(CollisionWorld, ScaledMeshIsHitWhereItsScaleTakesIt)
{
    CollisionWorld world;
    BodyDesc d = At(ShapeDesc::Mesh(Floor()), {0, 1, 0});
    d.pose.scale = {3, 1, 3}; // now 30 x 30
    const BodyId id = world.Add(d);
    // At 12 from the middle the ray is inside the scaled floor, which reaches 15, but outside the
    // plain one, which reaches 5. The last check depends on that.
    const Ray down{{12, 10, 12}, {0, -1, 0}};
    ASSERT_TRUE(world.Raycast(down));
    EXPECT_NEAR(world.Raycast(down)->distance, 9.0f, 1e-3f);
    ASSERT_TRUE(world.SphereCast(down, 0.5f));
    EXPECT_NEAR(world.SphereCast(down, 0.5f)->distance, 8.5f, 0.02f);
    Pose unscaled = d.pose;
    unscaled.scale = glm::vec3(1.0f);
    // Changing the scale of a mesh already in the world must change where it is hit, not just how
    // it was first added.
    world.SetPose(id, unscaled);
    EXPECT_FALSE(world.Raycast(down));
}

// Three bodies stand behind one another on the ray, the trigger first, then the box on layer 3,
// then the one on layer 8. Mask and trigger rule remove some of them, and the nearest one left has
// to be the answer.
TEST(CollisionWorld, LayerMaskAndTriggerRuleChooseWhatIsHit)
{
    CollisionWorld world;
    const BodyId near = world.Add(At(ShapeDesc::Box({2, 2, 2}), {0, 0, 5}, 3));
    const BodyId trigger = world.Add(At(ShapeDesc::Sphere(1), {0, 0, 2}, 0, true));
    const BodyId far = world.Add(At(ShapeDesc::Box({2, 2, 2}), {0, 0, 10}, 8));
    const Ray forward{{0, 0, 0}, {0, 0, 1}};

    // The distance is the ray's; the sphere cast of radius 0.25 is expected that much earlier. A
    // row with kNoBody expects both queries to find nothing.
    struct Case
    {
        LayerMask mask;
        QueryTriggers triggers;
        BodyId expected;
        float distance;
    } cases[] = {
        {kAllLayers, QueryTriggers::Collide, trigger, 1.0f},
        {kAllLayers, QueryTriggers::Ignore, near, 4.0f},
        {1u << 8, QueryTriggers::Collide, far, 9.0f},
        {(1u << 3) | (1u << 8), QueryTriggers::Ignore, near, 4.0f},
        {1u << 5, QueryTriggers::Collide, kNoBody, 0.0f},
    };
    for (const Case& c : cases)
    {
        auto hit = world.Raycast(forward, kInfinity, c.mask, c.triggers);
        auto sweep = world.SphereCast(forward, 0.25f, kInfinity, c.mask, c.triggers);
        if (c.expected == kNoBody)
        {
            EXPECT_FALSE(hit);
            EXPECT_FALSE(sweep);
            continue;
        }
        ASSERT_TRUE(hit && sweep) << c.mask;
        EXPECT_EQ(hit->body, c.expected) << c.mask;
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_EQ(sweep->body, c.expected) << c.mask;
        EXPECT_NEAR(sweep->distance, c.distance - 0.25f, 0.02f);
    }

    // The default mask leaves out layer 2.
    world.SetLayer(near, 2);
    // The trigger becomes an ordinary body, so its absence from the result is due to its layer and
    // not to the trigger rule.
    world.SetTrigger(trigger, false);
    world.SetLayer(trigger, 2);
    EXPECT_EQ(world.Raycast(forward)->body, far);
}

// Queries on a layer of few bodies beside a crowded one follow every change of those bodies.
TEST(CollisionWorld, SphereQueriesOnASparseLayerFollowItsBodiesBesideACrowdedOne)
{
    constexpr int kCrowd = 1, kSparse = 5, kOther = 6;
    // A change made to the box after a first query. The function is a plain pointer, so the
    // lambdas in the table capture nothing.
    struct Case
    {
        const char* change;
        void (*apply)(CollisionWorld&, BodyId);
        int hitLayer; // the layer whose mask still finds the box; -1: none
    } cases[] = {
        {"none", [](CollisionWorld&, BodyId) {}, kSparse},
        {"moved aside",
         [](CollisionWorld& w, BodyId b)
         {
             Pose p;
             p.position = {0, 20, 6};
             w.SetPose(b, p);
         },
         -1},
        {"other layer", [](CollisionWorld& w, BodyId b) { w.SetLayer(b, kOther); }, kOther},
        {"disabled", [](CollisionWorld& w, BodyId b) { w.SetEnabled(b, false); }, -1},
        {"removed", [](CollisionWorld& w, BodyId b) { w.Remove(b); }, -1},
        {"mesh without data", [](CollisionWorld& w, BodyId b) { w.SetShape(b, ShapeDesc::Mesh(nullptr)); },
         -1},
    };
    for (const Case& c : cases)
    {
        CollisionWorld world;
        // A crowded layer off to the side (many more bodies than the sparse layer's), and one
        // of its bodies on the way.
        for (int i = 0; i < 60; ++i)
            world.Add(At(ShapeDesc::Sphere(0.2f),
                         {20.0f + static_cast<float>(i % 8), 0, static_cast<float>(i / 8)}, kCrowd));
        const BodyId crowdAhead = world.Add(At(ShapeDesc::Sphere(0.5f), {0, 0, 9}, kCrowd));
        const BodyId box = world.Add(At(ShapeDesc::Box({2, 2, 2}), {0, 0, 6}, kSparse));
        // This body surrounds the start of the cast. The single cast passes over it, while
        // SphereCastAll lists it first.
        const BodyId around = world.Add(At(ShapeDesc::Sphere(1.0f), {0, 0, 0}, kSparse));
        const Ray forward{{0, 0, 0}, {0, 0, 1}};
        // Queries before the change fill whatever the world keeps between them.
        ASSERT_TRUE(world.SphereCast(forward, 0.25f, 20.0f, 1u << kSparse));
        // The change comes after a successful query, so an answer kept from before it would show
        // up as a wrong result.
        c.apply(world, box);

        // Both masks are tried for every change, so a body that moved to another layer has to
        // vanish from the old one as well as appear in the new one.
        for (const int layer : {kSparse, kOther})
        {
            const LayerMask mask = 1u << layer;
            const bool hits = layer == c.hitLayer;
            const auto first = world.SphereCast(forward, 0.25f, 20.0f, mask);
            ASSERT_EQ(first.has_value(), hits) << c.change << " layer " << layer;
            const auto all = world.SphereCastAll(forward, 0.25f, 20.0f, mask);
            std::vector<BodyId> allIds;
            for (const BodyHit& h : all)
                allIds.push_back(h.body);
            std::vector<BodyId> expectedAll;
            if (layer == kSparse)
                expectedAll.push_back(around); // overlapped at the start
            if (hits)
            {
                EXPECT_EQ(first->body, box) << c.change;
                // The box's near face is at z = 5 and the sphere's radius is 0.25.
                EXPECT_NEAR(first->distance, 4.75f, 0.02f) << c.change;
                expectedAll.push_back(box);
            }
            EXPECT_EQ(allIds, expectedAll) << c.change << " layer " << layer;
            std::vector<BodyId> expectedOverlap;
            if (hits)
                expectedOverlap.push_back(box);
            // The sphere reaches to z = 5.1 and so touches the box at 5, while the body at the
            // origin ends at 1 and stays out.
            EXPECT_EQ(world.OverlapSphere({0, 0, 4.8f}, 0.3f, mask), expectedOverlap) << c.change;
        }
        // The crowded layer is searched as a whole and finds its own.
        const auto crowd = world.SphereCast(forward, 0.25f, 20.0f, 1u << kCrowd);
        ASSERT_TRUE(crowd) << c.change;
        EXPECT_EQ(crowd->body, crowdAhead);
        EXPECT_NEAR(crowd->distance, 8.25f, 0.02f);
        // The crowd stands one unit apart with radii of 0.2, so a sphere of 0.1 at x = 22 meets
        // exactly the one placed there.
        EXPECT_EQ(world.OverlapSphere({22, 0, 0}, 0.1f, 1u << kCrowd).size(), 1u);
    }
}

TEST(CollisionWorld, RaycastAllReportsEveryBodyOnceInDistanceOrder)
{
    CollisionWorld world;
    // The ray comes down exactly on the diagonal shared by the floor's two triangles, and the mesh
    // must still be reported once.
    const BodyId mesh = world.Add(At(ShapeDesc::Mesh(Floor()), {0, 0, 0}));
    const BodyId box = world.Add(At(ShapeDesc::Box({1, 1, 1}), {0, 3, 0}));
    const BodyId sphere = world.Add(At(ShapeDesc::Sphere(0.5f), {0, 6, 0}));
    world.Add(At(ShapeDesc::Sphere(0.5f), {3, 6, 0})); // beside the ray

    // The direction has length 2, yet the distances expected below are in world units and not
    // multiples of the direction.
    auto hits = world.RaycastAll(Ray{{0, 10, 0}, {0, -2, 0}});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].body, sphere);
    EXPECT_NEAR(hits[0].distance, 3.5f, 1e-3f);
    EXPECT_EQ(hits[1].body, box);
    EXPECT_NEAR(hits[1].distance, 6.5f, 1e-3f);
    EXPECT_EQ(hits[2].body, mesh);
    EXPECT_NEAR(hits[2].distance, 10.0f, 1e-3f);

    // The sphere at 3.5 and the box at 6.5 lie within the limit of 7, the floor at 10 does not.
    EXPECT_EQ(world.RaycastAll(Ray{{0, 10, 0}, {0, -1, 0}}, 7.0f).size(), 2u);
}

TEST(CollisionWorld, SphereCastSkipsWhatItStartsInsideButCastAllReportsItAtZero)
{
    CollisionWorld world;
    const BodyId around = world.Add(At(ShapeDesc::Sphere(1.0f), {0, 0, 0}));
    const BodyId ahead = world.Add(At(ShapeDesc::Box({2, 2, 2}), {0, 0, 6}));
    const Ray forward{{0, 0, 0}, {0, 0, 1}};

    auto first = world.SphereCast(forward, 0.5f);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->body, ahead);
    // The near face of the box is at z = 5, minus the radius of 0.5.
    EXPECT_NEAR(first->distance, 4.5f, 0.02f);

    auto all = world.SphereCastAll(forward, 0.5f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].body, around);
    EXPECT_EQ(all[0].distance, 0.0f);
    EXPECT_EQ(all[1].body, ahead);

    // A cast of length zero is an overlap test.
    auto still = world.SphereCastAll(Ray{{0, 1.2f, 0}, {0, 1, 0}}, 0.5f, 0.0f);
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0].body, around);
}

// The query sphere has radius 0.7. The box's face is 0.5 away. The sphere at x = 3 is 1.5 away
// with a reach of 1.7, and the trigger is 1.0 away with a reach of 1.2. The ids are expected in
// the order the bodies were added.
TEST(CollisionWorld, OverlapSphereFindsTouchingBodiesOnly)
{
    CollisionWorld world;
    const BodyId a = world.Add(At(ShapeDesc::Box({2, 2, 2}), {0, 0, 0}));
    const BodyId b = world.Add(At(ShapeDesc::Sphere(1.0f), {3, 0, 0}, 4));
    world.Add(At(ShapeDesc::Sphere(1.0f), {10, 0, 0}));
    const BodyId t = world.Add(At(ShapeDesc::Sphere(0.5f), {1.5f, 1.0f, 0}, 0, true));

    EXPECT_EQ(world.OverlapSphere({1.5f, 0, 0}, 0.7f), (std::vector<BodyId>{a, b, t}));
    EXPECT_EQ(world.OverlapSphere({1.5f, 0, 0}, 0.7f, kAllLayers, QueryTriggers::Ignore),
              (std::vector<BodyId>{a, b}));
    EXPECT_EQ(world.OverlapSphere({1.5f, 0, 0}, 0.7f, 1u << 4), (std::vector<BodyId>{b}));
    EXPECT_TRUE(world.OverlapSphere({1.5f, -5, 0}, 0.7f).empty());
}

TEST(CollisionWorld, DisabledAndRemovedBodiesAreNotHit)
{
    CollisionWorld world;
    const BodyId a = world.Add(At(ShapeDesc::Box({2, 2, 2}), {0, 0, 5}));
    const BodyId b = world.Add(At(ShapeDesc::Box({2, 2, 2}), {0, 0, 9}));
    const Ray forward{{0, 0, 0}, {0, 0, 1}};

    world.SetEnabled(a, false);
    EXPECT_EQ(world.Raycast(forward)->body, b);
    world.SetEnabled(a, true);
    EXPECT_EQ(world.Raycast(forward)->body, a);
    world.Remove(a);
    // After removal the id is no longer known to the world, unlike after disabling, which could be
    // undone a few lines above.
    EXPECT_FALSE(world.Contains(a));
    EXPECT_EQ(world.Raycast(forward)->body, b);
    world.Remove(a);                                        // twice is harmless
    // Body b is still in the world, so the miss comes from the zero direction and not from an
    // empty world.
    EXPECT_FALSE(world.Raycast(Ray{{0, 0, 0}, {0, 0, 0}})); // no direction
}

TEST(CollisionWorld, TriggerEventsComeOncePerChangeExitsBeforeEnters)
{
    CollisionWorld world;
    const BodyId spot = world.Add(At(ShapeDesc::Sphere(1.0f), {0, 0, 0}, 0, true));
    const BodyId bird = world.Add(At(ShapeDesc::Sphere(0.5f), {5, 0, 0}));
    const BodyId fish = world.Add(At(ShapeDesc::Box({1, 1, 1}), {0.5f, 0, 0}));
    world.Add(At(ShapeDesc::Box({1, 1, 1}), {20, 0, 0})); // never near

    std::vector<TriggerEvent> events;
    // Empties the list before each update, so it holds only the changes since the previous one.
    auto step = [&]
    {
        events.clear();
        world.UpdateTriggers([&](const TriggerEvent& e) { events.push_back(e); });
    };
    // Starts from a fresh pose, so rotation and scale go back to their defaults with every move.
    auto move = [&](BodyId id, glm::vec3 p)
    {
        Pose pose;
        pose.position = p;
        world.SetPose(id, pose);
    };

    step();
    // Only the fish overlaps: its box begins at x = 0, inside the spot, while the bird is 5 away
    // against a reach of 1.5.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, TriggerPhase::Enter);
    EXPECT_EQ(events[0].trigger, spot);
    EXPECT_EQ(events[0].other, fish);

    step(); // nothing changed
    EXPECT_TRUE(events.empty());

    // One body comes and another goes before the same update. The bird is moved first, yet the
    // fish's exit has to be reported first.
    move(bird, {1.2f, 0, 0});
    move(fish, {4, 0, 0});
    step();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, TriggerPhase::Exit);
    EXPECT_EQ(events[0].other, fish);
    EXPECT_EQ(events[1].phase, TriggerPhase::Enter);
    EXPECT_EQ(events[1].other, bird);

    // Resizing the trigger while the bird stays inside says nothing; shrinking it away ends the stay.
    world.SetShape(spot, ShapeDesc::Sphere(1.1f));
    step();
    EXPECT_TRUE(events.empty());
    // At radius 0.2 the reach to the bird is 0.7, less than its distance of 1.2.
    world.SetShape(spot, ShapeDesc::Sphere(0.2f));
    step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, TriggerPhase::Exit);
    world.SetShape(spot, ShapeDesc::Sphere(1.0f));
    step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, TriggerPhase::Enter);

    // Bounds overlap but shapes do not: a sphere near the box's corner region.
    move(bird, {1.2f, 1.2f, 0});
    // The centres are about 1.70 apart against a reach of 1.5, although the bounding boxes still
    // overlap between 0.7 and 1 on both axes.
    step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, TriggerPhase::Exit);

    // Mesh ground never reports.
    BodyDesc ground = At(ShapeDesc::Mesh(Floor()), {0, 0, 0});
    ground.pose.scale = {2, 1, 2};
    world.Add(ground);
    step();
    EXPECT_TRUE(events.empty());

    // A removed body leaves without an exit event.
    move(fish, {0, 0, 0});
    step();
    // The fish enters again here, so the removal that follows ends a live overlap.
    ASSERT_EQ(events.size(), 1u);
    world.Remove(fish);
    step();
    EXPECT_TRUE(events.empty());
}

// Overlaps are tracked only where a side listens: two silent bodies overlap without a word until
// one of them listens, and stop mattering (with an exit) when it no longer does.
TEST(CollisionWorld, OnlyOverlapsWithAListeningSideAreReported)
{
    CollisionWorld world;
    // Returns the description with listening switched off; bodies made by At listen by default, as
    // the spot below does.
    auto silent = [](BodyDesc d)
    {
        d.listens = false;
        return d;
    };
    // Both a and b are triggers that overlap from the start, so only the missing listener keeps
    // them quiet.
    const BodyId a = world.Add(silent(At(ShapeDesc::Sphere(1.0f), {0, 0, 0}, 0, true)));
    const BodyId b = world.Add(silent(At(ShapeDesc::Sphere(1.0f), {0.5f, 0, 0}, 0, true)));
    const BodyId rock = world.Add(silent(At(ShapeDesc::Box({1, 1, 1}), {10, 0, 0})));
    const BodyId spot = world.Add(At(ShapeDesc::Sphere(1.0f), {10.5f, 0, 0}, 0, true));
    std::vector<TriggerEvent> events;
    auto step = [&]
    {
        events.clear();
        world.UpdateTriggers([&](const TriggerEvent& e) { events.push_back(e); });
    };
    step();
    ASSERT_EQ(events.size(), 1u) << "the silent triggers say nothing; the listening spot hears the rock";
    EXPECT_EQ(events[0].trigger, spot);
    EXPECT_EQ(events[0].other, rock);

    // The bodies have not moved. Starting to listen is enough for an existing overlap to be
    // reported as an enter.
    world.SetListens(b, true);
    step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, TriggerPhase::Enter);
    EXPECT_EQ(events[0].trigger, std::min(a, b)) << "two triggers come as (lower, higher)";
    EXPECT_EQ(events[0].other, std::max(a, b));
    world.SetListens(a, true); // both listen: still one pair
    step();
    EXPECT_TRUE(events.empty());

    world.SetListens(a, false);
    // One listening side would be enough to keep the pair followed, so both have to be switched
    // off before the exit comes.
    world.SetListens(b, false);
    step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, TriggerPhase::Exit);
}

// A body whose scale changes every frame (a pulsing jelly) is reshaped in place: what it holds
// stays held, what it grows over is entered, what it shrinks away from is left.
TEST(CollisionWorld, ARescaledBodyKeepsItsOverlapsAndFollowsItsNewSize)
{
    CollisionWorld world;
    const BodyId spot = world.Add(At(ShapeDesc::Sphere(1.0f), {0, 0, 0}, 0, true));
    const BodyId near = world.Add(At(ShapeDesc::Sphere(0.25f), {1.0f, 0, 0}));
    const BodyId far = world.Add(At(ShapeDesc::Sphere(0.25f), {2.5f, 0, 0}));
    std::vector<TriggerEvent> events;
    auto step = [&]
    {
        events.clear();
        world.UpdateTriggers([&](const TriggerEvent& e) { events.push_back(e); });
    };
    // Sets the spot's whole pose, so it stays at the origin and only its size changes.
    auto scale = [&](float s)
    {
        Pose pose;
        pose.scale = glm::vec3(s);
        world.SetPose(spot, pose);
    };
    step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].other, near);
    // With a reach between 1.27 and 1.35 the near body at 1.0 stays inside and the far one at 2.5
    // stays out, so none of these sizes may raise an event.
    for (float s : {1.05f, 1.1f, 1.02f})
    {
        scale(s);
        step();
        EXPECT_TRUE(events.empty()) << "at scale " << s;
    }
    scale(2.5f);
    step();
    // Only the far body is new. The near one was held all along and must not be entered a second
    // time.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, TriggerPhase::Enter);
    EXPECT_EQ(events[0].other, far);
    auto hit = world.Raycast(Ray{{0, 10, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f) << "rays meet the new size";
    scale(0.5f);
    step();
    // The reach is now 0.5 + 0.25 = 0.75, less than the distance of either body, so both leave in
    // the same update.
    EXPECT_EQ(events.size(), 2u) << "both left behind";
}

} // namespace
} // namespace lumar::physics
