// The generated main map loads headless with everything the game looks up in it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Layers.h"
#include "engine/render/LowPolyWater.h"
#include "engine/render/Skybox.h"
#include "engine/resources/Resources.h"

using namespace lumar;
using namespace lumar::render;

// Builds the whole map from its prefab, then checks it in passes: the objects found by path, the
// stone and its faces, the coral pieces, the water and ground, and finally each mesh filter in the
// tree. ASSERT guards pointers that later lines dereference, while EXPECT lets one run report
// several missing items.
TEST(MainMap, HasTheObjectsTheGameLooksUpAndEveryMeshAndMaterialLoads)
{
    TestDriver driver;
    // Both registrations come before Instantiate because a prefab creates its components by
    // registered type name. An unregistered type is logged as an error and left off the object, so
    // the GetComponent checks below would find null.
    RegisterRenderTypes();
    physics::RegisterPhysicsComponents();
    GameObject* map = Resources::Instantiate("Prefabs/tankobjects/main/MainEnv");
    ASSERT_NE(map, nullptr);
    Transform& root = map->transform();
    // Paths are relative to the map's root, so the root's own name is not part of them. Each
    // failure prints its path, and the loop goes on to the remaining ones.
    for (const char* path : {"bg_theme/effect/ef_underside_caustics", "bg_theme/bg_cloud/ef_weather/ef_rain",
                             "bg_theme/bg_cloud/ef_weather/ef_snow", "bg_theme/bg_cloud/ef_cloud/ef_thunder",
                             "bg_theme/bg_cloud/ef_cloud/ef_thunder_light", "bg_theme/ef_intro_cloud",
                             "bg_theme/bg_water_glow/bg_water_surface_underside_distort(high)",
                             "bg_stone_01/bg_stone/pos_talk", "bg_stone_01/bg_stone/pos_heart",
                             "bg_stone_01/bg_stone/bg_stone_default", "bg_stone_01/bg_ground/bg_ground_003",
                             "bg_stone_01/bg_stone/bg_stone_default/bg_stone_default/collider", "coral_main"})
        EXPECT_NE(root.Find(path), nullptr) << path;

    Transform* stone = root.Find("bg_stone_01/bg_stone/bg_stone_default");
    ASSERT_NE(stone, nullptr);
    // The stone's collider is its first object tagged "SanhoStone", and touches hit it.
    Transform* collider = stone->Find("bg_stone_default/collider");
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->gameObject().tag(), "SanhoStone");
    EXPECT_NE(collider->gameObject().GetComponent<physics::SphereCollider>(), nullptr);
    // Exactly one face shows at a time (the face animator scales the others to zero).
    Transform* faces = stone->Find("face");
    ASSERT_NE(faces, nullptr);
    int shown = 0;
    // The condition is a bool that adds 0 or 1 to the sum. Three active faces with x scales 1, 0
    // and 0 give 1. A face counts as hidden either by being inactive or by a zero x scale.
    for (int i = 0; i < faces->childCount(); ++i)
        shown += faces->GetChild(i)->gameObject().activeSelf() && faces->GetChild(i)->localScale().x > 0.0f;
    EXPECT_EQ(shown, 1);
    // With a single face the count above would prove little, so at least three are required.
    EXPECT_GE(faces->childCount(), 3);

    // Every coral piece has a "mesh" child and a pivot beside it.
    Transform* corals = root.Find("coral_main");
    ASSERT_NE(corals, nullptr);
    // One object per coral row of the table, named by its resource.
    EXPECT_EQ(corals->childCount(), 15);
    EXPECT_NE(corals->Find("coral_15"), nullptr);
    for (int c = 0; c < corals->childCount(); ++c)
    {
        Transform* coral = corals->GetChild(c);
        // A coral without pieces would skip the inner loop and pass unnoticed, so it is stopped
        // here.
        ASSERT_GT(coral->childCount(), 0) << coral->gameObject().name();
        for (int p = 0; p < coral->childCount(); ++p)
        {
            Transform* mesh = coral->GetChild(p)->Find("mesh");
            ASSERT_NE(mesh, nullptr) << coral->gameObject().name();
            EXPECT_NE(coral->GetChild(p)->Find("pivot"), nullptr) << coral->gameObject().name();
            EXPECT_NE(mesh->gameObject().GetComponent<MeshRenderer>(), nullptr);
        }
    }

    GameObject& water = root.Find("bg_theme/bg_water_glow/bg_water_surface")->gameObject();
    EXPECT_EQ(water.layer(), Layers::kWater);
    ASSERT_NE(water.GetComponent<LowPolyWater>(), nullptr);
    EXPECT_NE(water.GetComponent<LowPolyWater>()->GetMaterial(), nullptr);
    EXPECT_EQ(root.Find("bg_theme/bg_ground")->gameObject().tag(), "Ground");
    EXPECT_EQ(root.Find("bg_theme/bg_ground")->gameObject().layer(), Layers::NameToLayer("NavMesh"));
    // Nothing in this test sets the skybox directly. It has to be in the renderer's settings as a
    // result of loading the map, and the last check expects it to be gone again.
    EXPECT_NE(Renderer::Get().settings.skybox, nullptr);

    int filters = 0;
    for (MeshFilter* f : map->GetComponentsInChildren<MeshFilter>(true))
    {
        ++filters;
        // The mesh is dereferenced on the next line, so a null one ends the test, printing the
        // path that did not load.
        ASSERT_NE(f->mesh, nullptr) << f->meshPath;
        EXPECT_GT(f->mesh->TriangleCount(), 0u) << f->meshPath;
        auto* r = f->gameObject().GetComponent<MeshRenderer>();
        ASSERT_NE(r, nullptr) << f->meshPath;
        ASSERT_EQ(r->sharedMaterials().size(), 1u) << f->meshPath;
        ASSERT_NE(r->sharedMaterial(), nullptr);
        EXPECT_NE(r->sharedMaterial()->shader, nullptr) << f->meshPath;
    }
    // Guards the loop above, which would pass without checking anything if the map came up with no
    // mesh filters.
    EXPECT_GT(filters, 30);
    GameObject::Destroy(map);
    // One frame runs after Destroy before the skybox is read. The renderer is shared by the whole
    // process, so a skybox left behind would leak into later tests.
    driver.Step(1);
    EXPECT_EQ(Renderer::Get().settings.skybox, nullptr);
}
