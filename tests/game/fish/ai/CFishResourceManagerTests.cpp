/*
 * Checks the pools that lend out fish objects: Pop takes an idle object of a species or makes a
 * batch, Push and PushAll take objects back and park them inactive under the manager. Most of the
 * checks follow an object round that loop by its parent, its active flag and UsedCount. The others
 * cover the optional base that wraps each model, the answers to a bad path, a missing row or a
 * missing pool, and the trigger sphere that a model gets if it brings no collider.
 */
#include "game/fish/ai/CFishResourceManager.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/fish/ai/FishAIFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
using namespace FishAITest;

// Pooled objects under the manager, in and out of use.
std::size_t Made(const CFishResourceManager& pools)
{
    // An object popped to another parent is no longer a child here, so this gives the waiting
    // ones: 4 after one Pop from a batch of 5.
    return static_cast<std::size_t>(pools.transform().childCount());
}

TEST(CFishResourceManager, PopMakesTheFishsPoolOnFirstUseAndHandsOutAnActiveTaggedObject)
{
    FishWorld world;
    auto& pools = world.MakePools(5);
    auto* tank = lumar::GameObject::Create("Tank");
    // Away from the origin, so that a local position of zero shows the object was placed at its
    // new parent and did not keep an earlier world position.
    tank->transform().SetPosition(glm::vec3(3.0f, 4.0f, 5.0f));
    lumar::GameObject* object = pools.Pop(kLandFish, &tank->transform());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->transform().parent(), &tank->transform());
    EXPECT_EQ(object->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->tag(), "Fish");
    EXPECT_EQ(pools.UsedCount(kLandFish), 1u);
    EXPECT_EQ(Made(pools), 4u); // the rest of the first batch waits, inactive
    for (int i = 0; i < pools.transform().childCount(); ++i)
        EXPECT_FALSE(pools.transform().GetChild(i)->gameObject().activeSelf());
}

TEST(CFishResourceManager, PoolsReuseTheirObjectsAndNeverDestroyThem)
{
    FishWorld world;
    auto& pools = world.MakePools(2);
    auto* tank = lumar::GameObject::Create("Tank");
    std::set<lumar::GameObject*> seen;
    std::vector<lumar::GameObject*> out;
    for (int i = 0; i < 3; ++i) // one more than a batch: a second batch is made
        out.push_back(pools.Pop(kLandFish, &tank->transform()));
    seen.insert(out.begin(), out.end());
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(pools.UsedCount(kLandFish), 3u);
    // Taken after the third Pop, so the second batch is already counted; from here on the number
    // of objects must not grow or shrink.
    const auto census = lumar::TestDriver::Count();

    for (int round = 0; round < 5; ++round)
    {
        // All three go back before any is taken again, so each round can be served from the four
        // objects that two batches made.
        for (lumar::GameObject* object : out)
            pools.Push(object, kLandFish);
        EXPECT_EQ(pools.UsedCount(kLandFish), 0u);
        out.clear();
        for (int i = 0; i < 3; ++i)
            out.push_back(pools.Pop(kLandFish, &tank->transform()));
        for (lumar::GameObject* object : out)
            EXPECT_TRUE(seen.count(object)) << "a new object was made";
        // A frame passes in each round, which gives work put off to a later frame the chance to
        // show in the final count.
        world.driver().Step(1);
    }
    EXPECT_EQ(lumar::TestDriver::Count().objects, census.objects);
    for (lumar::GameObject* object : out)
        EXPECT_FALSE(object->isDestroyed());
}

TEST(CFishResourceManager, PushParksTheObjectInactiveUnderTheManager)
{
    FishWorld world;
    auto& pools = world.MakePools(1);
    auto* tank = lumar::GameObject::Create("Tank");
    lumar::GameObject* object = pools.Pop(kSeaFish, &tank->transform());
    pools.Push(object, kSeaFish);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(object->transform().parent(), &pools.transform());
    // With a batch of one the pool owns a single object, so getting the same pointer back proves
    // that Push made it available again.
    EXPECT_EQ(pools.Pop(kSeaFish, &tank->transform()), object);
}

TEST(CFishResourceManager, PushAllReturnsEveryFishOfEveryPool)
{
    FishWorld world;
    auto& pools = world.MakePools(2);
    auto* anchor = lumar::GameObject::Create("ModelAnchor");
    std::vector<lumar::GameObject*> out{pools.Pop(kLandFish, &anchor->transform()),
                                        pools.Pop(kLandFish, &anchor->transform()),
                                        pools.Pop(kSeaFish, &anchor->transform())};
    pools.PushAll();
    EXPECT_EQ(anchor->transform().childCount(), 0);
    EXPECT_EQ(pools.UsedCount(kLandFish), 0u);
    EXPECT_EQ(pools.UsedCount(kSeaFish), 0u);
    for (lumar::GameObject* object : out)
    {
        // Both species are parked under the same manager, although they belong to different pools.
        EXPECT_FALSE(object->activeSelf());
        EXPECT_EQ(object->transform().parent(), &pools.transform());
    }
    // What a fish popup does to show one model: everything back, then one out.
    pools.PushAll();
    // The PushAll just before this had nothing left to return. It must not upset the pools: the
    // sea fish's object comes out again, alone under the anchor.
    lumar::GameObject* shown = pools.Pop(kSeaFish, &anchor->transform());
    EXPECT_EQ(shown, out[2]);
    EXPECT_EQ(anchor->transform().childCount(), 1);
}

TEST(CFishResourceManager, WithABaseEachPooledObjectWrapsACopyOfTheModel)
{
    FishWorld world;
    auto& pools = world.MakePools(2, "AI/common/AIBase");
    auto* tank = lumar::GameObject::Create("Tank");
    lumar::GameObject* object = pools.Pop(kLandFish, &tank->transform());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), "fish_model_base");
    EXPECT_NE(object->transform().Find("base_marker"), nullptr);
    lumar::Transform* model = nullptr;
    for (int i = 0; i < object->transform().childCount(); ++i)
    {
        lumar::Transform* child = object->transform().GetChild(i);
        // The model copy is recognised by its Body child, not by name or position, because the
        // base brings children of its own, such as base_marker.
        if (child->Find("Body") != nullptr)
            model = child;
    }
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->localPosition(), glm::vec3(0.0f));
    // The wrapper is what gets the tag; the collider goes on the model's Pelvis.
    EXPECT_EQ(object->tag(), "Fish");
    EXPECT_NE(model->Find("Body/Bip Pelvis")->gameObject().GetComponent<lumar::physics::SphereCollider>(),
              nullptr);
}

TEST(CFishResourceManager, AMissingBaseLeavesTheModelsUnwrapped)
{
    FishWorld world;
    // Starts before MakePools, since the missing base is reported while the pools are set up,
    // before any Pop.
    lumar::testing::LogCapture log;
    auto& pools = world.MakePools(1, "AI/common/NoSuchBase");
    EXPECT_GE(log.Count(lumar::LogLevel::Error, "NoSuchBase"), 1);
    lumar::GameObject* object = pools.Pop(kLandFish, nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->name(), "fish_model_base");
    // Without a wrapper the model itself is the pooled object, so Body sits directly below it.
    EXPECT_NE(object->transform().Find("Body"), nullptr);
}

TEST(CFishResourceManager, AModelPathThatDoesNotLoadRaisesEveryTime)
{
    FishWorld world;
    auto& pools = world.MakePools();
    // The second round checks that the failed first Pop left no empty pool behind that would
    // change the answer.
    for (int i = 0; i < 2; ++i)
    {
        try
        {
            pools.Pop(kBrokenFish, nullptr);
            FAIL() << "no exception";
        }
        catch (const std::runtime_error& e)
        {
            // The whole text is compared, so its exact wording, spelling included, must match what
            // the manager throws.
            EXPECT_EQ(std::string(e.what()), "Invalid reousrce path : Fish/no_such_model");
        }
    }
    EXPECT_EQ(pools.UsedCount(kBrokenFish), 0u);
}

TEST(CFishResourceManager, AFishWithoutARowGetsNothing)
{
    FishWorld world;
    auto& pools = world.MakePools();
    // No row gives null, unlike a row whose model does not load, which throws.
    EXPECT_EQ(pools.Pop(999, nullptr), nullptr);
}

TEST(CFishResourceManager, PushingForAFishWithoutAPoolParksTheObjectAndLogs)
{
    FishWorld world;
    auto& pools = world.MakePools();
    auto* stray = lumar::GameObject::Create("stray");
    lumar::testing::LogCapture log;
    // Nothing was popped for this species, so no pool exists to take the object. It is still
    // switched off and parked, so it does not stay visible in the scene.
    pools.Push(stray, kSkyFish);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "no pool"), 1);
    EXPECT_FALSE(stray->activeSelf());
    EXPECT_EQ(stray->transform().parent(), &pools.transform());
    // A null object only has to be tolerated; the log count was checked before this call.
    pools.Push(nullptr, kSkyFish);
}

TEST(CFishResourceManager, TheColliderIsMadeOnceByTheModelsShape)
{
    struct Case
    {
        int fish;
        const char* sphereOn; // nullptr: no sphere anywhere
    };
    const Case cases[] = {
        {kLandFish, "Body/Bip Pelvis"}, // a Pelvis anywhere below
        {kColliderFish, nullptr},       // keeps its box, although it has a Pelvis
        {kPlainFish, ""},               // the root itself
    };
    for (const Case& c : cases)
    {
        // A new world for each case, so no pool or collider carries over from the one before.
        FishWorld world;
        auto& pools = world.MakePools(1);
        // The batch size is 1, so the second Pop returns the object that already has its collider.
        // If Pop added one each time, two would be found in the second round.
        for (int spawn = 0; spawn < 2; ++spawn) // the second spawn reuses the object
        {
            lumar::GameObject* object = pools.Pop(c.fish, nullptr);
            const auto spheres = object->GetComponentsInChildren<lumar::physics::SphereCollider>(true);
            if (c.sphereOn == nullptr)
            {
                EXPECT_TRUE(spheres.empty()) << c.fish;
                // The one collider left is the model's own; nothing was added beside it.
                EXPECT_EQ(object->GetComponentsInChildren<lumar::physics::Collider>(true).size(), 1u);
            }
            else
            {
                ASSERT_EQ(spheres.size(), 1u) << c.fish;
                lumar::Transform* host =
                    *c.sphereOn ? object->transform().Find(c.sphereOn) : &object->transform();
                EXPECT_EQ(&spheres[0]->transform(), host) << c.fish;
                EXPECT_TRUE(spheres[0]->isTrigger());
                // A tap's ray hits the collider's object: it is tagged as the fish is.
                EXPECT_EQ(host->gameObject().tag(), "Fish") << c.fish;
            }
            pools.Push(object, c.fish);
        }
    }
}

TEST(CFishResourceManager, TheRootSphereIsCentredOnTheRenderersBounds)
{
    FishWorld world;
    auto* object = lumar::GameObject::Create("fish");
    // Off the origin, to tell local from world coordinates: the bounds' centre is (10, 2, -2) in
    // the world but (0, 2, 2) seen from the root, and the sphere's centre must be the latter.
    object->transform().SetPosition(glm::vec3(10.0f, 0.0f, -4.0f));
    auto* body = lumar::GameObject::Create("Body", &object->transform());
    body->transform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
    auto mesh = std::make_shared<lumar::render::Mesh>();
    mesh->vertices = {
        {glm::vec3(-1.0f, 0.0f, 0.0f)}, {glm::vec3(1.0f, 2.0f, 0.0f)}, {glm::vec3(1.0f, 0.0f, 4.0f)}};
    mesh->indices = {0, 1, 2};
    // The bounds are not up to date until this runs, so it comes after the vertices are set and
    // before the collider is made from them.
    mesh->RecalculateBounds();
    body->AddComponent<lumar::render::MeshFilter>().mesh = mesh;
    body->AddComponent<lumar::render::MeshRenderer>();

    // Called directly on a hand-made fish without a Pelvis or a collider, so the sphere goes on
    // the root.
    CFishResourceManager::GenerateColliderAutomatically(*object);
    auto* sphere = object->GetComponent<lumar::physics::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger());
    // The mesh's box centre (0, 1, 2) in Body, which sits 1 above the root.
    EXPECT_NEAR(sphere->center().x, 0.0f, 1e-4f);
    EXPECT_NEAR(sphere->center().y, 2.0f, 1e-4f);
    EXPECT_NEAR(sphere->center().z, 2.0f, 1e-4f);
}

} // namespace
} // namespace ExpansionMap
