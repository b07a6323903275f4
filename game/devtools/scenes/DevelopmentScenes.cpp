/*
 * Builds the developer scenes in code and registers them with the scene manager. The kScenes table
 * pairs a name with a set-up function, and its order fixes the scene indices. A set-up function
 * loads the tables its scene needs, places camera, light and objects, and hands the testers
 * pointers to the controllers they act on. Steps that need awake components are left to
 * SceneKit::OnStart; they hold weak references and test them, because the objects may be gone by
 * then.
 */
#include "game/devtools/scenes/DevelopmentScenes.h"

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/devtools/scenes/BalanceTestView.h"
#include "game/devtools/scenes/CLoginManager_Test.h"
#include "game/devtools/scenes/FlockTesters.h"
#include "game/devtools/scenes/FrameRateCounters.h"
#include "game/devtools/scenes/SceneKit.h"
#include "game/devtools/scenes/Sword.h"
#include "game/devtools/scenes/TestAnimationPosition.h"
#include "game/devtools/scenes/TestMainBlurChanger.h"
#include "game/devtools/scenes/TestVideoAdGUI.h"
#include "game/devtools/scenes/navmeshPathTest.h"
#include "game/fish/ai/CFish.h"
#include "game/scene/BlurBackdrop.h"
#include "game/fish/ai/flock/BirdChild.h"
#include "game/fish/ai/flock/BirdController.h"
#include "game/fish/ai/flock/Lumaro_ChangeController.h"
#include "game/fish/ai/flock/Lumaro_FlyChild.h"
#include "game/fish/ai/flock/Lumaro_FlyController.h"
#include "game/fish/ai/flock/Lumaro_LandingSpot.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/Lumaro_WalkController.h"
#include "game/net/CApiManager.h"
#include "game/services/CVideoAdManager.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"

namespace ExpansionMap
{
namespace
{
using lumar::GameObject;

// What every test scene needs of the game: the common tables and the server client.
void CommonServices()
{
    // Creates the table manager only when there is none, so a second scene in the same run goes on
    // with the tables already loaded.
    if (CTableManager::Instance() == nullptr)
        CTableManager::Create();
    CApiManager::Instance().Initialize();
}

// The common services and the main map's tables, for scenes with fish.
void MapServices()
{
    CommonServices();
    // An empty fish table is the sign that the map's tables are not loaded yet; once it has rows,
    // later scenes skip the load. The common services must come first, since the table manager is
    // used here without a null test.
    if (RefFish::FindAll().empty())
        CTableManager::Instance()->Initialize(MAP_CODE::main);
}

// Flying fish of the table (gull, puffin, grouse, cormorant, petrel) and walking ones (vole, hare, deer).
constexpr int kFlyingFish[] = {1007, 1011, 1012, 1014, 1017};
constexpr int kWalkingFish[] = {1002, 1005, 1018};
constexpr int kWhale = 1036;

// See-through green, so the fish in an area stay in sight.
std::shared_ptr<lumar::render::Material> AreaMaterial()
{
    std::shared_ptr<lumar::render::Material> unlit = lumar::render::Material::Load("Materials/Unlit");
    // A missing material is passed on as null, so a tester's areaMat can be null.
    if (unlit == nullptr)
        return nullptr;
    // The tint goes on a clone, so the loaded material keeps its own colour for other users of it.
    std::shared_ptr<lumar::render::Material> area = unlit->Clone();
    area->SetColor("_Color", {0.3f, 1.0f, 0.5f, 0.2f});
    return area;
}

Lumaro_FlyController& AddFlyController(const std::string& name, const glm::vec3& centre)
{
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(centre);
    auto& controller = object->AddComponent<Lumaro_FlyController>();
    // The transform and the controller's own area position are set to the same centre; moving a
    // flock's start means changing both.
    controller.currentMoveAreaPosition = centre;
    controller.moveArea = {5.0f, 3.0f, 4.0f};
    controller.waypointArea = {3.0f, 1.0f, 3.0f};
    return controller;
}

// `count` flying fish that join the controller at its centre once awake.
void AddFliers(Lumaro_FlyController& controller, int count)
{
    std::vector<lumar::Weak<Lumaro_FlyChild>> fliers;
    for (int i = 0; i < count; ++i)
    {
        // Goes round the list, so a count above five repeats species. The scenes here ask for 5,
        // which gives one of each.
        const int idx = kFlyingFish[i % std::size(kFlyingFish)];
        // A fish that cannot be created is left out, so the flock may end up smaller than `count`.
        if (CFish* fish = SceneKit::AddFish(idx, controller.GetWayPointCenterPosition()))
            fliers.emplace_back(fish->GetComponent<Lumaro_FlyChild>());
    }
    SceneKit::OnStart(
        [flock = lumar::Weak<Lumaro_FlyController>(&controller), fliers]
        {
            // Both ends are tested again for each fish, so one destroyed fish does not keep the
            // others from joining.
            for (const auto& flier : fliers)
                if (flock && flier)
                    flock->AddChild(flier.get());
        });
}

// A trigger box between two controllers, made inactive so that its targets are set before it wakes.
Lumaro_ChangeController& AddChanger(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                                    Lumaro_ControllerBase& lhs, Lumaro_ControllerBase& rhs)
{
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    object->transform().SetPosition(position);
    auto& box = object->AddComponent<lumar::physics::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    auto& changer = object->AddComponent<Lumaro_ChangeController>();
    changer.lhsTarget = &lhs;
    changer.rhsTarget = &rhs;
    object->SetActive(true);
    return changer;
}

// A flat walkable ground of rectangles (x, z, width, depth) at height 0, and the scene's mesh on it.
void AddGround(std::initializer_list<glm::vec4> rectangles)
{
    // One mesh is gathered from all the rectangles and given to a single piece, while each
    // rectangle also gets a visible floor box as a child of the ground.
    GameObject* ground = GameObject::Create("Ground");
    auto vertices = std::make_shared<std::vector<glm::vec3>>();
    auto indices = std::make_shared<std::vector<std::uint32_t>>();
    for (const glm::vec4& r : rectangles)
    {
        // Indices count from the vertices already stored: the second rectangle has base 4, so its
        // triangles are 4 5 6 and 4 6 7.
        const auto base = static_cast<std::uint32_t>(vertices->size());
        // The vector's part names mislead here: r.y is the z position, r.z the width and r.w the
        // depth. For {-15, -10, 10, 25} the corners (x, z) are (-15, -10), (-15, 15), (-5, 15) and
        // (-5, -10).
        vertices->insert(
            vertices->end(),
            {{r.x, 0.0f, r.y}, {r.x, 0.0f, r.y + r.w}, {r.x + r.z, 0.0f, r.y + r.w}, {r.x + r.z, 0.0f, r.y}});
        // Both triangles share the diagonal from corner 0 to corner 2 and run the same way round,
        // so they face the same side. Changing the order of one would turn it over.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            indices->push_back(base + i);
        // Rectangles are given by a corner but boxes by their centre, hence the half sizes. A
        // centre at -0.05 with a height of 0.1 puts the top of the box exactly at height 0, level
        // with the mesh.
        SceneKit::AddBox("Floor", {r.x + r.z * 0.5f, -0.05f, r.y + r.w * 0.5f}, {r.z, 0.1f, r.w}, nullptr,
                         &ground->transform());
    }
    auto& piece = ground->AddComponent<lumar::nav::NavMeshPiece>();
    piece.vertices = vertices;
    piece.indices = indices;
    auto& builder = GameObject::Create("NavMesh")->AddComponent<lumar::nav::NavMeshBuilder>();
    // The piece must have its vertices and indices before the build reads it. The scenes call
    // AddGround before they add their agents.
    builder.SetPieces({ground});
    builder.Build();
}

// A walking fish on the mesh that joins the controller once awake: its walk child and agent on, its
// fly child off.
void AddWalker(int idx, Lumaro_WalkController& controller)
{
    const glm::vec3 position = controller.transform().position();
    CFish* fish = SceneKit::AddFish(idx, position);
    if (fish == nullptr)
        return;
    // The fly child is optional: a fish without one simply has nothing to switch off.
    if (auto* flier = fish->GetComponent<Lumaro_FlyChild>())
        flier->SetEnabled(false);
    auto* agent = fish->GetComponent<lumar::nav::NavMeshAgent>();
    auto* walker = fish->GetComponent<Lumaro_WalkChild>();
    // Agent and walk child are both required, and both are checked before either is enabled. A
    // fish that lacks one stays in the scene but joins no controller.
    if (agent == nullptr || walker == nullptr)
        return;
    agent->SetEnabled(true);
    walker->SetEnabled(true);
    SceneKit::OnStart(
        [walk = lumar::Weak<Lumaro_WalkController>(&controller),
         agent = lumar::Weak<lumar::nav::NavMeshAgent>(agent), child = lumar::Weak<Lumaro_WalkChild>(walker),
         position]
        {
            if (!walk || !agent || !child)
                return;
            // The agent is put at the controller's position before the controller takes the child,
            // so the walker joins from the place where its flock starts.
            agent->Warp(position);
            walk->AddChild(child.get());
        });
}

void FlyGroupScene()
{
    MapServices();
    SceneKit::AddCamera({0.0f, 10.0f, -40.0f}, {0.0f, 6.0f, 0.0f});
    SceneKit::AddSun();
    // The flocks start 14 units apart, at x -7 and 7, and the trigger box, 2 units wide, stands
    // midway at x 0. The left flock is the changer's lhs target and the right one its rhs target.
    Lumaro_FlyController& left = AddFlyController("FlyLeft", {-7.0f, 6.0f, 0.0f});
    Lumaro_FlyController& right = AddFlyController("FlyRight", {7.0f, 6.0f, 0.0f});
    AddFliers(left, 5);
    AddFliers(right, 5);
    Lumaro_ChangeController& changer =
        AddChanger("Changer", {0.0f, 6.0f, 0.0f}, {2.0f, 6.0f, 8.0f}, left, right);
    auto& tester = GameObject::Create("FlyGroupTester")->AddComponent<group_fly_tester>();
    tester.areaMat = AreaMaterial();
    // "All Left Group" sends the first controller's roamers to the changer's left target: the right
    // flock comes first.
    tester.controllers = {&right, &left};
    tester.changer = &changer;
    tester.showarea = true;
}

void FlySpotScene()
{
    MapServices();
    SceneKit::AddCamera({0.0f, 12.0f, -38.0f}, {0.0f, 4.0f, 0.0f});
    SceneKit::AddSun();
    Lumaro_FlyController& flock = AddFlyController("Fly", {0.0f, 7.0f, 0.0f});
    AddFliers(flock, 5);
    auto& tester = GameObject::Create("FlySpotTester")->AddComponent<group_fly_spot_tester>();
    tester.areaMat = AreaMaterial();
    tester.controller = &flock;
    tester.showarea = true;
    for (int i = 0; i < 3; ++i)
    {
        // The spots lie at x -8, 0 and 8. A perch is 1.5 high with its centre 0.75 below its spot,
        // so it reaches from -0.5 up to 1.0 and its top is exactly where the spot is.
        const glm::vec3 at{-8.0f + 8.0f * static_cast<float>(i), 1.0f, 4.0f};
        SceneKit::AddBox("Perch " + std::to_string(i), at - glm::vec3(0.0f, 0.75f, 0.0f), {1.0f, 1.5f, 1.0f});
        GameObject* object = GameObject::Create("Spot " + std::to_string(i));
        object->transform().SetPosition(at);
        auto& sphere = object->AddComponent<lumar::physics::SphereCollider>();
        sphere.SetRadius(1.0f);
        sphere.SetTrigger(true);
        tester.spots.emplace_back(&object->AddComponent<Lumaro_LandingSpot>());
    }
}

void NavmeshGroupScene()
{
    MapServices();
    SceneKit::AddCamera({0.0f, 55.0f, -30.0f}, {0.0f, 0.0f, 0.0f});
    SceneKit::AddSun();
    AddGround({{-20.0f, -20.0f, 40.0f, 40.0f}});
    // Listed in order round the square, so that neighbours in the array are neighbours on the
    // ground too. The changers below rely on it.
    const glm::vec3 corners[] = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    auto& tester = GameObject::Create("SurfaceGroupTester")->AddComponent<navmesh_surface_group_tester>();
    tester.areaMat = AreaMaterial();
    tester.showarea = true;
    std::vector<Lumaro_WalkController*> walks;
    for (int i = 0; i < 4; ++i)
    {
        GameObject* object = GameObject::Create("Walk " + std::to_string(i + 1));
        object->transform().SetPosition(corners[i]);
        auto& walk = object->AddComponent<Lumaro_WalkController>();
        walk.moveArea = {6.0f, 1.0f, 6.0f};
        walk.waypointArea = {3.0f, 0.5f, 3.0f};
        walks.push_back(&walk);
        tester.controllers.emplace_back(&walk);
        // Two different animals per controller, shifted by one each time: controller 0 gets 1002
        // and 1005, controller 1 gets 1005 and 1018, controller 2 gets 1018 and 1002, and
        // controller 3 starts over with 1002 and 1005.
        for (int k = 0; k < 2; ++k)
            AddWalker(kWalkingFish[(i + k) % std::size(kWalkingFish)], walk);
    }
    // A second loop, because a changer needs the next controller as well and that one must already
    // exist.
    for (int i = 0; i < 4; ++i)
    {
        // The remainder closes the ring. For i = 0 the middle of (-10, -10) and (10, -10) is (0,
        // -10); for i = 3 the partner is corner 0 and the middle is (-10, 0).
        const glm::vec3 middle = (corners[i] + corners[(i + 1) % 4]) * 0.5f;
        tester.changers.emplace_back(&AddChanger("Changer " + std::to_string(i + 1), middle,
                                                 {3.0f, 2.0f, 3.0f}, *walks[i], *walks[(i + 1) % 4]));
    }
}

void NavmeshPathScene()
{
    CommonServices();
    SceneKit::AddCamera({0.0f, 60.0f, -8.0f}, {0.0f, 0.0f, 2.5f});
    SceneKit::AddSun();
    // An L of ground: the way from one arm to the other turns at the corner.
    AddGround({{-15.0f, -10.0f, 10.0f, 25.0f}, {-5.0f, 5.0f, 20.0f, 10.0f}});
    // Start stands in the first arm and End in the second. The straight line between them leaves
    // the ground: at x -5 it is at z -3.1, while the second arm begins at z 5. A path therefore
    // has to go round the corner.
    GameObject* start = SceneKit::AddBox("Start", {-10.0f, 0.5f, -7.0f}, glm::vec3(1.0f));
    GameObject* end = SceneKit::AddBox("End", {12.0f, 0.5f, 10.0f}, glm::vec3(1.0f));
    GameObject* walker = SceneKit::AddBox("Agent", {-12.0f, 0.5f, -5.0f}, {0.6f, 1.0f, 0.6f});
    auto& agent = walker->AddComponent<lumar::nav::NavMeshAgent>();
    SceneKit::OnStart(
        [agent = lumar::Weak<lumar::nav::NavMeshAgent>(&agent), walker = lumar::Weak<GameObject>(walker),
         end = lumar::Weak<GameObject>(end)]
        {
            if (!agent || !walker || !end)
                return;
            // The warp comes before the destination, so the walk begins from the walker's own
            // place and not from wherever the agent was before.
            agent->Warp(walker->transform().position());
            agent->SetDestination(end->transform().position());
        });
    auto& test = GameObject::Create("PathTest")->AddComponent<navmeshPathTest>();
    test.startpos = &start->transform();
    test.endpos = &end->transform();
    test.agent = &agent;
    test.calcPath = true;
}

// A bird flock and its tester, whose template is a gull that steers by its neighbours when `flocking`.
birdflocktester& AddBirdFlock(const std::string& name, const glm::vec3& centre, bool flocking)
{
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(centre);
    auto& flock = object->AddComponent<Lumaro_BirdController>();
    flock._positionSphere = 5.0f;
    flock._positionSphereHeight = 3.0f;
    auto& tester = object->AddComponent<birdflocktester>();
    tester.controller = &flock;
    // If the prefab cannot be loaded the tester is still returned, only without a template.
    if (GameObject* bird = lumar::Resources::Instantiate("AI/fish/harbor_gull", &object->transform()))
    {
        bird->SetName(name + " Bird");
        // Put to sleep before the collider and the bird child are added, so that they do not wake
        // on the template and IsFlocking is set while it is still inactive.
        bird->SetActive(false);
        bird->AddComponent<lumar::physics::SphereCollider>().SetRadius(0.6f);
        bird->AddComponent<Lumaro_BirdChild>().IsFlocking = flocking;
        tester.birdTemplate = bird;
    }
    return tester;
}

void FlockingScene()
{
    CommonServices();
    SceneKit::AddCamera({0.0f, 10.0f, -48.0f}, {0.0f, 8.0f, 0.0f});
    SceneKit::AddSun();
    // The two flocks differ only in name, side and the flocking flag, so a difference in how they
    // move comes from steering by neighbours. Other settings should stay common to both.
    birdflocktester& flocking = AddBirdFlock("Flocking", {-7.0f, 8.0f, 0.0f}, true);
    birdflocktester& loose = AddBirdFlock("NoFlocking", {7.0f, 8.0f, 0.0f}, false);
    auto& tester = GameObject::Create("FlockingTester")->AddComponent<FlockingTester>();
    tester.flocking = &flocking;
    tester.noflocking = &loose;
    SceneKit::OnStart(
        [flocking = lumar::Weak<birdflocktester>(&flocking), loose = lumar::Weak<birdflocktester>(&loose)]
        {
            // Both flocks begin with ten birds, added only at the start step because the testers
            // must be awake by then.
            FlockingTester::Add(flocking.get(), 10);
            FlockingTester::Add(loose.get(), 10);
        });
}

void BreachingScene()
{
    MapServices();
    SceneKit::AddCamera({-24.0f, 5.0f, -8.0f}, {0.0f, 0.0f, 0.0f});
    SceneKit::AddSun();
    // The box is 1 high with its centre at -0.55, so the water surface lies at -0.05. The whale,
    // placed at -1, has its origin 0.95 below it.
    SceneKit::AddBox("Sea", {0.0f, -0.55f, 0.0f}, {80.0f, 1.0f, 80.0f},
                     lumar::render::Material::Load("Materials/Water"));
    const RefFish* whale = RefFish::Find(kWhale);
    // A missing table row and a prefab that cannot be loaded both end as null, and the scene then
    // keeps just its camera, light and sea.
    GameObject* fish = whale != nullptr ? lumar::Resources::Instantiate(whale->resource) : nullptr;
    if (fish == nullptr)
        return;
    fish->transform().SetPosition({0.0f, -1.0f, 0.0f});
    // The row can be read without another test: `fish` is non-null only if a row was found.
    fish->transform().SetLocalScale(glm::vec3(whale->ingame_scale));
    auto& test = fish->AddComponent<TestAnimationPosition>();
    if (GameObject* splash = lumar::Resources::Instantiate("Prefabs/effect/ef_breaching_large"))
    {
        // Hidden until it is wanted; the test component receives it as its effect. Without the
        // prefab `effect` keeps its default.
        splash->SetActive(false);
        test.effect = splash;
    }
}

void SwordScene()
{
    SceneKit::AddCamera({0.0f, 0.0f, -10.0f}, glm::vec3(0.0f));
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<lumar::ui::Canvas>();
    GameObject* book = GameObject::Create("Sword", &canvas->transform());
    auto& rect = lumar::ui::EnsureRect(*book);
    // Both anchors on one point make the size delta the full size, here 400 by 400 around the
    // middle of the canvas.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta({400.0f, 400.0f});
    book->AddComponent<lumar::ui::Image>();
    auto& sword = book->AddComponent<Sword>();
    sword.FPS = 6.0f;
    // Derived from FPS: 6 gives about 0.167 seconds, so the six frames take one second. Whoever
    // changes the rate here changes the wait with it.
    sword.secondsToWait = 1.0f / sword.FPS;
    sword.frames = {"IC_Pearl_Pack_1", "IC_Pearl_Pack_2", "IC_Pearl_Pack_3",
                    "IC_Pearl_Pack_4", "IC_Pearl_Pack_5", "IC_Pearl_Pack_6"};
    SceneKit::OnStart(
        [book = lumar::Weak<Sword>(&sword)]
        {
            if (book)
                book->Play(true);
        });
}

// The world with three backdrops over it (one hidden): "Change" swaps them for the live blur.
void BlurScene()
{
    SceneKit::AddCamera({0.0f, 4.0f, -12.0f}, glm::vec3(0.0f));
    SceneKit::AddSun();
    SceneKit::AddBox("Ground", {0.0f, -1.0f, 0.0f}, {20.0f, 0.5f, 20.0f});
    SceneKit::AddBox("Block", {-2.0f, 0.5f, 0.0f}, {1.5f, 1.5f, 1.5f});
    SceneKit::AddBox("Tower", {2.5f, 1.5f, 1.0f}, {1.0f, 3.0f, 1.0f});
    GameObject::Create("MakeBlurTexture")->AddComponent<MakeBlurTexture>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<lumar::ui::Canvas>();
    canvas->AddComponent<TestMainBlurChanger>();
    // Anchor points as shares of the canvas, so the panels keep their relative places at any
    // window size while their own size stays 420 by 300.
    const glm::vec2 centres[] = {{0.3f, 0.7f}, {0.7f, 0.4f}, {0.5f, 0.2f}};
    for (int i = 0; i < 3; ++i)
    {
        GameObject* panel = GameObject::Create("Backdrop " + std::to_string(i + 1), &canvas->transform());
        auto& rect = lumar::ui::EnsureRect(*panel);
        rect.SetAnchorMin(centres[i]);
        rect.SetAnchorMax(centres[i]);
        rect.SetSizeDelta({420.0f, 300.0f});
        panel->AddComponent<lumar::ui::RawImage>();
        panel->AddComponent<StaticBlur>();
        if (i == 2)
            panel->SetActive(false);
    }
}

// The set-up is a plain function pointer, so free functions and lambdas without captures fit, but
// a lambda that captures does not. The name is a view and needs text that outlives the table, as
// string literals do.
struct SceneEntry
{
    std::string_view name;
    void (*setup)();
};

// A scene's index is its position here added to kFirstDevelopmentSceneIndex. A new entry at the
// end leaves the other indices alone; one in the middle shifts those after it.
const SceneEntry kScenes[] = {
    {"test_login",
     []
     {
         CommonServices();
         GameObject::Create("LoginTest")->AddComponent<CLoginManager_Test>();
     }},
    {"test_video",
     []
     {
         CommonServices();
         GameObject* test = GameObject::Create("VideoTest");
         test->AddComponent<CVideoAdManager>();
         test->AddComponent<TestVideoAdGUI>();
     }},
    {"test_fps",
     []
     {
         GameObject* counters = GameObject::Create("Counters");
         counters->AddComponent<FPS>();
         // FPS and Fps are two separate types whose names differ only in case, so neither line
         // repeats the other.
         counters->AddComponent<Fps>();
         counters->AddComponent<gameTester>();
         counters->AddComponent<ForceFps>();
         counters->AddComponent<FrameRate>();
     }},
    {"test_math", [] { GameObject::Create("MathTest")->AddComponent<MathTest>(); }},
    {"test_fly_group", FlyGroupScene},
    {"test_fly_spot", FlySpotScene},
    {"test_navmesh_group", NavmeshGroupScene},
    {"test_navmesh_path", NavmeshPathScene},
    {"test_flocking", FlockingScene},
    {"test_breaching", BreachingScene},
    {"test_sword", SwordScene},
    {"test_blur", BlurScene},
    {"balancetest", [] { GameObject::Create("BalanceCalculator")->AddComponent<BalanceTestView>(); }},
};
} // namespace

void RegisterDevelopmentScenes()
{
    // Counts from the same base and in the same order as DevelopmentSceneIndex; if one changes,
    // the other must follow, or lookups return another scene's index. The lambda copies the
    // function pointer and so keeps no reference to the entry.
    int index = kFirstDevelopmentSceneIndex;
    for (const SceneEntry& scene : kScenes)
        lumar::SceneManager::Register(std::string(scene.name), index++,
                                      [setup = scene.setup](lumar::Scene&) { setup(); });
}

const std::vector<std::string_view>& DevelopmentSceneNames()
{
    // Filled on the first call and kept for the rest of the run, so callers may hold on to the
    // returned reference.
    static const std::vector<std::string_view> names = []
    {
        std::vector<std::string_view> list;
        for (const SceneEntry& scene : kScenes)
            list.push_back(scene.name);
        return list;
    }();
    return names;
}

int DevelopmentSceneIndex(std::string_view name)
{
    int index = kFirstDevelopmentSceneIndex;
    for (const SceneEntry& scene : kScenes)
    {
        // The name must match exactly, case included: "test_video", the second entry, gives the
        // base index plus 1.
        if (scene.name == name)
            return index;
        ++index;
    }
    // No such scene; callers have to test for -1 before they use the result as an index.
    return -1;
}

} // namespace ExpansionMap
