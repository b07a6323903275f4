/*
 * Checks colliders as components on game objects: their bodies follow transforms, tags, layers and
 * parents, and trigger overlaps reach the listeners on the objects. Tests place objects, let the
 * driver run a frame or call SyncTransforms so the physics world sees the new placement, then use
 * the static Physics queries or read a shared event log. The last two write prefab files into a
 * temporary folder and build colliders from their JSON fields.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "tests/support/LogCapture.h"

namespace lumar::physics
{
namespace
{

// Records the trigger events its object receives, as "enter:<name>" / "exit:<name>".
class Recorder final : public Component, public TriggerListener
{
public:
    // Not owned: it points at the test's vector and is set right after the component is added,
    // before a frame can raise an event. Sharing one vector between objects makes the order of
    // calls across them visible.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override { log->push_back(name() + " enter:" + other.name()); }
    void OnTriggerExit(Collider& other) override { log->push_back(name() + " exit:" + other.name()); }
};

TEST(ColliderComponents, QueriesSeeCollidersWhereTheirObjectsAreWithTagAndLayer)
{
    TestDriver driver;
    GameObject* stone = GameObject::Create("Stone");
    stone->SetTag("SanhoStone");
    stone->AddComponent<BoxCollider>().SetSize({2, 2, 2});
    stone->transform().SetPosition({0, 0, 10});
    GameObject* ground = GameObject::Create("Ground");
    ground->SetTag("Ground");
    ground->SetLayer(8);
    auto& capsule = ground->AddComponent<CapsuleCollider>();
    capsule.SetRadius(1.0f);
    capsule.SetHeight(4.0f);
    ground->transform().SetPosition({0, 0, 20});
    driver.Step();

    const Ray forward{{0, 0, 0}, {0, 0, 1}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(&hit.gameObject(), stone);
    EXPECT_TRUE(hit.gameObject().CompareTag("SanhoStone"));
    // The box is centred at z = 10 with a half depth of 1, so its near face is at 9.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    // The mask holds only layer 8, so the cast passes through the stone in front, which has kept
    // its default layer.
    auto onGround = Physics::SphereCast(forward, 0.5f, kInfinity, 1u << 8);
    ASSERT_TRUE(onGround);
    EXPECT_TRUE(onGround->gameObject().CompareTag("Ground"));
    // The capsule's surface is at 20 - 1 = 19, and the sphere's centre stops its radius of 0.5
    // before it.
    EXPECT_NEAR(onGround->distance, 18.5f, 0.02f);

    // Moving the parent moves the child's collider; the next frame (or a sync) sees it.
    GameObject* rig = GameObject::Create("Rig");
    stone->transform().SetParent(&rig->transform());
    rig->transform().SetPosition({0, 5, 0});
    // Makes the new placement visible to queries without running a frame. The stone now spans y
    // from 4 to 6 and has left the ray, so the ground behind it is hit first.
    Physics::SyncTransforms();
    EXPECT_EQ(&Physics::Raycast(forward)->gameObject(), ground);
    // A layer change is also carried over to the physics body, here checked after a frame.
    ground->SetLayer(3);
    driver.Step();
    EXPECT_FALSE(Physics::Raycast(forward, kInfinity, 1u << 8));

    // Disabled and destroyed colliders leave the world.
    ground->GetComponent<CapsuleCollider>()->SetEnabled(false);
    // No frame lies between SetEnabled and the query: switching a collider off or on takes effect
    // at once. The ray is otherwise clear because the stone was lifted out of it earlier.
    EXPECT_FALSE(Physics::Raycast(forward));
    ground->GetComponent<CapsuleCollider>()->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(forward));
    GameObject::Destroy(ground);
    driver.Step();
    EXPECT_FALSE(Physics::Raycast(forward));
}

// One trigger collider and one ordinary collider, both with listeners. The object with the trigger
// is told first, then the other one, for entering as well as leaving.
TEST(ColliderComponents, TriggerEventsReachListenersOnBothObjectsInOrder)
{
    TestDriver driver;
    std::vector<std::string> log;
    GameObject* spot = GameObject::Create("Spot");
    auto& area = spot->AddComponent<SphereCollider>();
    area.SetRadius(2.0f);
    area.SetTrigger(true);
    spot->AddComponent<Recorder>().log = &log;
    GameObject* bird = GameObject::Create("Bird");
    bird->AddComponent<SphereCollider>().SetRadius(0.5f);
    bird->AddComponent<Recorder>().log = &log;
    bird->transform().SetPosition({10, 0, 0});
    driver.Step();
    EXPECT_TRUE(log.empty());

    // The spheres touch below a centre distance of 2 + 0.5 = 2.5, so 10 and 5 are apart while 1 is
    // inside.
    bird->transform().SetPosition({1, 0, 0});
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Spot enter:Bird", "Bird enter:Spot"}));
    driver.Step(3);
    EXPECT_EQ(log.size(), 2u); // staying inside says nothing more

    bird->transform().SetPosition({5, 0, 0});
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Spot enter:Bird", "Bird enter:Spot", "Spot exit:Bird",
                                             "Bird exit:Spot"}));
}

// Overlaps of objects with no trigger listener are not followed; a listener added to an object
// that already overlaps hears of the overlap at the next frame, and one taken off hears nothing.
TEST(ColliderComponents, AListenerAddedWhileOverlappingHearsTheOverlapNextFrame)
{
    TestDriver driver;
    std::vector<std::string> log;
    GameObject* spot = GameObject::Create("Spot");
    auto& area = spot->AddComponent<SphereCollider>();
    area.SetRadius(2.0f);
    area.SetTrigger(true);
    GameObject* bird = GameObject::Create("Bird");
    bird->AddComponent<SphereCollider>().SetRadius(0.5f);
    bird->transform().SetPosition({1, 0, 0});
    // Two frames pass with the overlap already in place, so what is heard later cannot come from a
    // new contact.
    driver.Step(2);
    spot->AddComponent<Recorder>().log = &log;
    driver.Step();
    // The bird carries no listener, so only the spot's side is recorded.
    EXPECT_EQ(log, (std::vector<std::string>{"Spot enter:Bird"}));
    GameObject::Destroy(spot->GetComponent<Recorder>());
    // A frame passes with the listener gone and the overlap still there; the later move apart
    // would otherwise log an exit.
    driver.Step();
    bird->transform().SetPosition({10, 0, 0});
    driver.Step();
    EXPECT_EQ(log.size(), 1u);
}

TEST(ColliderComponents, ACloneGetsItsOwnCollider)
{
    TestDriver driver;
    GameObject* fish = GameObject::Create("Fish");
    auto& sphere = fish->AddComponent<SphereCollider>();
    sphere.SetRadius(1.5f);
    sphere.SetTrigger(true);
    GameObject* copy = GameObject::Instantiate(*fish);
    copy->transform().SetPosition({0, 0, 10});
    driver.Step();
    auto* cloned = copy->GetComponent<SphereCollider>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->radius(), 1.5f);
    EXPECT_TRUE(cloned->isTrigger());
    // A shared body would make both objects move and change as one, so the clone must have its
    // own.
    EXPECT_NE(cloned->body(), sphere.body());
    // Both spheres are triggers and are still found, so queries without further arguments include
    // triggers. Hits come nearest first, at distances 3.5 and 13.5.
    auto hits = Physics::RaycastAll(Ray{{0, 0, -5}, {0, 0, 1}});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(&hits[0].gameObject(), fish);
    EXPECT_EQ(&hits[1].gameObject(), copy);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 0.1f), (std::vector<Collider*>{cloned}));
}

TEST(ColliderComponents, PrefabFieldsBuildTheColliders)
{
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    const auto root =
        std::filesystem::temp_directory_path() / ("lumar_physics_prefab_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Prefabs");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(root / "Prefabs/bubble.prefab.json") << R"({"name": "Bubble", "children": [
        {"name": "collider", "tag": "FishBubble", "layer": 5, "transform": {"position": [0, 0, 4]},
         "components": [{"type": "SphereCollider", "radius": 1.5, "isTrigger": true, "center": [0, 1, 0]}]},
        {"name": "base", "components": [{"type": "BoxCollider", "size": [4, 1, 4]},
                                        {"type": "CapsuleCollider", "radius": 0.25, "height": 3, "direction": 2}]},
        {"name": "land", "layer": 6, "transform": {"position": [20, 0, 0]},
         "components": [{"type": "MeshCollider", "vertices": [[-1, 2, -1], [-1, 2, 1], [1, 2, 1], [1, 2, -1]],
                         "indices": [0, 1, 2, 0, 2, 3]}]}]})";
    Resources::SetContentRoot(root);
    // The prefab names its components by type, so the physics types are registered before it is
    // instantiated.
    RegisterPhysicsComponents();
    TestDriver driver;
    GameObject* bubble = Resources::Instantiate("Prefabs/bubble");
    ASSERT_NE(bubble, nullptr);
    auto* sphere = bubble->transform().Find("collider")->gameObject().GetComponent<SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->radius(), 1.5f);
    EXPECT_TRUE(sphere->isTrigger());
    EXPECT_EQ(sphere->center(), glm::vec3(0, 1, 0));
    auto* capsule = bubble->transform().Find("base")->gameObject().GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->direction(), 2);

    // No frame has run since the prefab was built, so its colliders are already in the world. The
    // object's z of 4 and the collider's own centre offset of 1 in y put the sphere at (0, 1, 4);
    // its near side is at z = 2.5, which is 12.5 from the start.
    auto hit = Physics::Raycast(Ray{{0, 1, -10}, {0, 0, 1}}, kInfinity, 1u << 5);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->gameObject().CompareTag("FishBubble"));
    EXPECT_NEAR(hit->distance, 12.5f, 1e-3f);
    // The triangles lie at y = 2 in the object's space and the object stands at x = 20, so a ray
    // from y = 10 travels 8.
    auto ground = Physics::Raycast(Ray{{20.5f, 10, 0.5f}, {0, -1, 0}}, kInfinity, 1u << 6);
    ASSERT_TRUE(ground) << "a mesh collider's own triangles";
    EXPECT_NEAR(ground->distance, 8.0f, 1e-3f);
    // The content root is global, so it is reset before the folder disappears and later tests do
    // not inherit it.
    Resources::SetContentRoot({});
    std::filesystem::remove_all(root);
}

// Triangles listed in a prefab that do not make whole triangles of the listed vertices give the
// collider no triangles, with a warning.
TEST(ColliderComponents, AMeshColliderRefusesListedTrianglesThatDoNotFit)
{
    // The fields are spliced into the JSON of a single MeshCollider, so a row describes just the
    // vertices and indices.
    struct Case
    {
        const char* name;
        const char* fields;
    };
    // With three vertices the valid indices are 0 to 2, so 3 and -1 are both out of range, and two
    // indices do not fill a triangle. The other rows break the form of the lists. All must end the
    // same way: the component exists but has no mesh.
    const Case cases[] = {
        {"index past the vertices", R"("vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "indices": [0, 1, 3])"},
        {"negative index", R"("vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "indices": [0, 1, -1])"},
        {"part of a triangle", R"("vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "indices": [0, 1])"},
        {"vertex of two numbers", R"("vertices": [[0, 0], [1, 0, 0], [0, 0, 1]], "indices": [0, 1, 2])"},
        {"vertex of text", R"("vertices": [["0", 0, 0], [1, 0, 0], [0, 0, 1]], "indices": [0, 1, 2])"},
        {"indices without vertices", R"("indices": [0, 1, 2])"},
        {"vertices not a list", R"("vertices": 3, "indices": [0, 1, 2])"},
    };
    const auto root =
        std::filesystem::temp_directory_path() / ("lumar_physics_mesh_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Prefabs");
    Resources::SetContentRoot(root);
    RegisterPhysicsComponents();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every case reuses the same file, which truncation empties before the new text goes in.
        std::ofstream(root / "Prefabs/land.prefab.json", std::ios::trunc)
            << R"({"name": "Land", "components": [{"type": "MeshCollider", )" << c.fields << "}]}";
        // Created anew for each case, so the expected count of one warning covers that case only.
        lumar::testing::LogCapture logs;
        TestDriver driver;
        GameObject* land = Resources::Instantiate("Prefabs/land");
        ASSERT_NE(land, nullptr);
        ASSERT_NE(land->GetComponent<MeshCollider>(), nullptr);
        EXPECT_EQ(land->GetComponent<MeshCollider>()->sharedMesh(), nullptr);
        EXPECT_EQ(logs.Count(LogLevel::Warning, "MeshCollider on Land"), 1);
        // The point (0.2, 0.2) lies inside the triangle that the well formed vertices would give,
        // so a miss shows that no part of the list was used.
        EXPECT_FALSE(Physics::Raycast(Ray{{0.2f, 5, 0.2f}, {0, -1, 0}}));
    }
    Resources::SetContentRoot({});
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace lumar::physics
