/*
 * Builds a headless stretch of flat land with a shore for tests of walking and diving fish. The
 * constructor loads the tables and the animator controller, builds the navigation mesh and a
 * floor, sets up the controller tree and hooks it into fishMap. A test then adds diving points and
 * fish and steps the driver. Navigation mesh, global fish properties and content root are shared
 * by the whole process, so the destructor resets them and two worlds should not overlap.
 * FakeController stands in for a controller and counts what joins and leaves it.
 */
#include "tests/game/fish/ai/FixtureTables.h"
#include "tests/game/fish/ai/states/WanderFixture.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Layers.h"
#include "engine/resources/Resources.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CDivingPoint.h"
#include "game/fish/ai/CDivingPointContainer.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CGlobalFishProperty.h"
#include "game/fish/ai/CWalkControllerContainer.h"
#include "game/fish/ai/CWalkControllerSet.h"
#include "game/fish/ai/flock/IChild.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/tables/CTableManager.h"
#include "game/tables/TableRandom.h"
#include "game/userdata/Fish.h"

namespace ExpansionMap::WanderTest
{
namespace
{

// Row 7 gives a range of 1 to 3 in place of the fixed walking speed of 2; rows 1 to 3 and 6 agree
// and differ through the property table. Every divingpoint_name must equal the name of the Shore
// object that the constructor makes.
const char* kFishTable = R"([
  {"idx": 1, "list_order": 1, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land", "walking_speed": 2, "turn_speed": 4, "divingpoint_name": "Shore", "ingame_scale": 1},
  {"idx": 2, "list_order": 2, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land", "walking_speed": 2, "turn_speed": 4, "divingpoint_name": "Shore", "ingame_scale": 1},
  {"idx": 3, "list_order": 3, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land", "walking_speed": 2, "turn_speed": 4, "divingpoint_name": "Shore", "ingame_scale": 1},
  {"idx": 4, "list_order": 4, "family_type": "Penguin", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land", "walking_speed": 2, "turn_speed": 4, "divingpoint_name": "Shore", "ingame_scale": 1},
  {"idx": 5, "list_order": 5, "family_type": "Bear", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land", "walking_speed": 2, "turn_speed": 4, "divingpoint_name": "Shore", "ingame_scale": 1},
  {"idx": 6, "list_order": 6, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land", "walking_speed": 2, "turn_speed": 4, "divingpoint_name": "Shore", "ingame_scale": 1},
  {"idx": 7, "list_order": 7, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land", "walking_speed_min": 1, "walking_speed_max": 3, "turn_speed": 4,
   "divingpoint_name": "Shore", "ingame_scale": 1}
])";

// Rows 2, 4, 5 and 7 hold the same values, so differences between those fish come from the fish
// table: family or walking speed. In row 6 three states have equal weights.
const char* kPropertyTable = R"([
  {"idx": 1, "frequency_state_change": 2, "activity_power": 100, "state_walk": 10},
  {"idx": 2, "frequency_state_change": 0, "activity_power": 100, "state_swim": 10},
  {"idx": 3, "ignore_group_ai": true, "frequency_state_change": 2, "activity_power": 100, "state_sit": 10},
  {"idx": 4, "frequency_state_change": 0, "activity_power": 100, "state_swim": 10},
  {"idx": 5, "frequency_state_change": 0, "activity_power": 100, "state_swim": 10},
  {"idx": 6, "frequency_state_change": 0, "activity_power": 100, "state_idle": 1, "state_walk": 1,
   "state_sit": 1},
  {"idx": 7, "frequency_state_change": 0, "activity_power": 100, "state_swim": 10}
])";

// SIT and IDLE share the animation idle, so the animator's state cannot tell a sitting fish from
// an idle one.
const char* kAnimationTable = R"([
  {"family_type": "None", "ai_state": "IDLE", "chance": 1, "size": "SMALL", "animation_name": "idle"},
  {"family_type": "None", "ai_state": "MOVE", "chance": 1, "size": "SMALL", "animation_name": "walk"},
  {"family_type": "None", "ai_state": "SIT", "chance": 1, "size": "SMALL", "animation_name": "idle"},
  {"family_type": "None", "ai_state": "SWIM", "chance": 1, "size": "SMALL", "animation_name": "swim"},
  {"family_type": "None", "ai_state": "DIVING", "chance": 1, "size": "SMALL", "animation_name": "dive"}
])";

const char* kController = R"({
  "name": "WanderTest",
  "clips": [
    {"name": "idle", "length": 1, "loop": true},
    {"name": "walk", "length": 1, "loop": true},
    {"name": "swim", "length": 2, "loop": true},
    {"name": "dive", "length": 1, "loop": false}
  ],
  "layers": [{"name": "Base Layer", "defaultState": "idle", "states": [
    {"name": "idle", "clip": "idle"}, {"name": "walk", "clip": "walk"}, {"name": "swim", "clip": "swim"},
    {"name": "dive", "clip": "dive"}]}]
})";

constexpr float kGroundHalf = 20.0f;

} // namespace

void FakeController::AddChild(IChild* obj)
{
    if (obj == nullptr)
        return;
    // Counts calls, not members: adding the same child twice makes added 2 while children still
    // holds it once. Null is ignored and not counted.
    ++added;
    if (std::find(children.begin(), children.end(), obj) == children.end())
        children.push_back(obj);
}

void FakeController::RemoveChild(IChild* obj)
{
    const auto it = std::find(children.begin(), children.end(), obj);
    if (it == children.end())
        return;
    ++removed;
    // The child leaves the list before Stop is called, so a removal repeated from inside Stop
    // would find nothing and not be counted twice.
    children.erase(it);
    obj->Stop();
}

WanderWorld::WanderWorld(float frameDelta) : driver_(frameDelta)
{
    lumar::anim::RegisterAnimationLoaders();
    content_.Write("Animation/WanderTest.controller.json", kController);
    lumar::Resources::SetContentRoot(content_.path());
    const std::map<std::string, std::string> files{
        {"Table/main/main_fish", kFishTable},
        {"Table/main/main_fish_ai_property", kPropertyTable},
        {"Table/main/main_fish_animation", kAnimationTable},
    };
    tables_ = LoadFixtureTables(files);
    TableRandom::Seed(20261231u);
    // The settings are one shared instance, so values left by an earlier test are dropped before
    // this world's fish read them.
    CGlobalFishProperty::Instance() = CGlobalFishProperty{};

    lumar::nav::NavMeshSource ground;
    const float h = kGroundHalf;
    ground.vertices = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    // Two triangles cover the square, wound so that the cross product of their edges, (v2 - v0) x
    // (v1 - v0) for the first, points up along +Y.
    ground.indices = {0, 2, 1, 0, 3, 2};
    lumar::nav::Navigation::Mesh().Build({ground});
    lumar::GameObject* floor = lumar::GameObject::Create("Ground");
    floor->SetLayer(lumar::render::Layers::NameToLayer("NavMesh"));
    // The box is 1 high, so its centre at -0.5 puts its top at y = 0, level with the navigation
    // mesh.
    floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<lumar::physics::BoxCollider>().SetSize({2.0f * h, 1.0f, 2.0f * h});

    lumar::GameObject* map = lumar::GameObject::Create("AIController");
    ai_ = &map->AddComponent<CAIController>();
    auto& container = lumar::GameObject::Create("WalkControllers", &map->transform())
                          ->AddComponent<CWalkControllerContainer>();
    set_ = &lumar::GameObject::Create("Step0", &container.transform())->AddComponent<CWalkControllerSet>();
    shore_ = lumar::GameObject::Create("Shore", &set_->transform());
    set_->divingPointContainers = {&shore_->AddComponent<CDivingPointContainer>()};
    container.controllerArray = {set_};
    ai_->walkController = &container;
    fishMap.aiController = [ai = ai_] { return ai; };
    fishMap.expansionStep = [] { return 0; };
}

WanderWorld::~WanderWorld()
{
    fishMap = {};
    CGlobalFishProperty::Instance() = CGlobalFishProperty{};
    lumar::nav::Navigation::Mesh().Clear();
    lumar::Resources::SetContentRoot({});
}

CFish& WanderWorld::MakeFish(int refFishIdx, const glm::vec3& position)
{
    lumar::GameObject* object = lumar::GameObject::Create("Fish" + std::to_string(refFishIdx));
    // The object is not deactivated here, so components join a live object and their order counts:
    // the fish stands at its position before the agent is added, and has its row before the movers
    // join.
    object->transform().SetPosition(position);
    object->AddComponent<lumar::anim::Animator>().LoadController("Animation/WanderTest");
    CFish& fish = object->AddComponent<CFish>();
    fish.Initialize(Fish(refFishIdx));
    object->AddComponent<lumar::nav::NavMeshAgent>();
    object->AddComponent<Lumaro_WalkChild>();
    // The fish starts on land, so the school child begins switched off and does not compete with
    // the walking movers.
    object->AddComponent<SchoolChild>().SetEnabled(false);
    fish.AddAIManager();
    return fish;
}

CDivingPoint& WanderWorld::AddDivingPoint(const glm::vec3& position)
{
    lumar::GameObject* object = lumar::GameObject::Create("Point", &shore_->transform());
    object->transform().SetPosition(position);
    auto& point = object->AddComponent<CDivingPoint>();
    shore_->GetComponent<CDivingPointContainer>()->divingPointsArr.push_back(&point);
    return point;
}

void WanderWorld::AddLandingController(IController& controller)
{
    // Keeps only a pointer, so the controller must stay alive for as long as the world is stepped.
    set_->walkControllers.push_back(&controller);
}

bool WanderWorld::RunUntilState(CFish& fish, FISH_AI_STATE state, int maxFrames)
{
    // The state is polled, so one that is entered and left between two checks goes unseen. The
    // result is false when maxFrames run out first.
    return driver_.RunUntil([&] { return fish.aiManager()->GetCurrentState() == state; }, maxFrames);
}

} // namespace ExpansionMap::WanderTest
