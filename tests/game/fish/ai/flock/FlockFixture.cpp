/*
 * Builds the world the flock tests run in: fish tables from inline JSON, a seeded random source,
 * fish with chosen parts, and flat ground. Fish and controllers are created inactive, given their
 * position and values, and then activated, so their components wake with everything set. The debug
 * messages, their callback, the nav mesh and the content root outlive a single world, so the
 * destructor resets them for the next test.
 */
#include "tests/game/fish/ai/FixtureTables.h"
#include "tests/game/fish/ai/flock/FlockFixture.h"

#include <map>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Layers.h"
#include "engine/resources/Resources.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/flock/Lumaro_ControllerBase.h"
#include "game/fish/ai/flock/Lumaro_FlockComponents.h"
#include "game/fish/ai/flock/Lumaro_FlyChild.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/frame/CStateManager.h"
#include "game/tables/CTableManager.h"
#include "game/tables/TableRandom.h"
#include "game/userdata/Fish.h"

namespace ExpansionMap::FlockTest
{
namespace
{

// The idx values must match FixtureFish and kPropertyTable, since MakeFish picks a row by that
// number alone. Row 4 gives a speed range where the others give one speed.
const char* kFishTable = R"([
  {"idx": 1, "list_order": 1, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land", "walking_speed": 2, "turn_speed": 4, "ingame_scale": 1},
  {"idx": 2, "list_order": 2, "family_type": "Penguin", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land", "walking_speed": 2, "turn_speed": 4, "ingame_scale": 1},
  {"idx": 3, "list_order": 3, "family_type": "Laridae", "size": "SMALL", "creation_place": "Fly",
   "walking_speed": 4, "ingame_scale": 1},
  {"idx": 4, "list_order": 4, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land", "walking_speed_min": 1, "walking_speed_max": 3, "turn_speed": 4, "ingame_scale": 1}
])";

// The frequencies cover a timed decision (3 and 2), one on every tick (-1) and none at all (0).
const char* kPropertyTable = R"([
  {"idx": 1, "deployment_threshold": 3, "frequency_state_change": 3, "activity_power": 100, "state_walk": 10},
  {"idx": 2, "deployment_threshold": 2, "frequency_state_change": -1, "activity_power": 100, "state_idle": 10},
  {"idx": 3, "deployment_threshold": 4, "frequency_state_change": 0, "state_walk": 10},
  {"idx": 4, "deployment_threshold": 5, "frequency_state_change": 2, "activity_power": 0, "state_sit": 10}
])";

} // namespace

LogCapture::LogCapture() : lines_(std::make_shared<std::vector<std::string>>())
{
    // The listener shares ownership of the lines instead of capturing this, so it holds no pointer
    // into the capture object.
    id_ = lumar::Log::AddListener([lines = lines_](lumar::LogLevel, std::string_view text)
                                  { lines->emplace_back(text); });
}

LogCapture::~LogCapture()
{
    lumar::Log::RemoveListener(id_);
}

// Matches within a single line; text that spans two log lines is not found.
bool LogCapture::Contains(const std::string& text) const
{
    for (const std::string& line : *lines_)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

FlockWorld::FlockWorld(float frameDelta) : driver_(frameDelta)
{
    lumar::Resources::SetContentRoot(content_.path());
    RegisterLumaroFlockComponents();
    const std::map<std::string, std::string> files{
        {"Table/main/main_fish", kFishTable},
        {"Table/main/main_fish_ai_property", kPropertyTable},
    };
    tables_ = LoadFixtureTables(files);
    // Seeded after the tables are loaded, so a test's draws start at the same point whatever
    // loading does.
    TableRandom::Seed(20261231u);
    Lumaro_ControllerBase::aiDebugMsg.clear();
    Lumaro_ControllerBase::onDebugMessageChanged = [](const std::string&) {};
}

FlockWorld::~FlockWorld()
{
    Lumaro_ControllerBase::aiDebugMsg.clear();
    // A callback that does nothing replaces whatever the test installed, which might refer to
    // locals that are gone.
    Lumaro_ControllerBase::onDebugMessageChanged = [](const std::string&) {};
    // The members are destroyed after this body, so the driver is still alive while the mesh is
    // cleared.
    lumar::nav::Navigation::Mesh().Clear();
    lumar::Resources::SetContentRoot({});
}

lumar::GameObject& FlockWorld::NewInactive(const std::string& name, const glm::vec3& position)
{
    lumar::GameObject* object = lumar::GameObject::Create(name);
    object->SetActive(false);
    object->transform().SetPosition(position);
    return *object;
}

void FlockWorld::Activate(lumar::GameObject& object)
{
    object.SetActive(true);
}

lumar::GameObject& FlockWorld::MakeFish(int refFishIdx, const glm::vec3& position, FishParts parts)
{
    lumar::GameObject& object = NewInactive("Fish" + std::to_string(refFishIdx), position);
    CFish& fish = object.AddComponent<CFish>();
    // The fish gets its row before the other parts are added and before activation, so a component
    // that reads the fish on waking finds it initialised.
    fish.Initialize(Fish(refFishIdx));
    if (parts.agent)
        object.AddComponent<lumar::nav::NavMeshAgent>();
    if (parts.walkChild)
        object.AddComponent<Lumaro_WalkChild>();
    if (parts.flyChild)
        object.AddComponent<Lumaro_FlyChild>();
    Activate(object);
    // The machine comes after activation. HandOverState must be registered under WANDER before
    // ChangeState asks for that key.
    if (parts.machine)
    {
        fish.AddAIManager();
        CStateManager* machine = fish.aiManager()->stateManager();
        machine->add<HandOverState>(FISH_AI_STATE::WANDER);
        fish.aiManager()->ChangeState(FISH_AI_STATE::WANDER);
    }
    return object;
}

void FlockWorld::BuildGround(float half)
{
    lumar::nav::NavMeshSource ground;
    ground.vertices = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    // Both triangles are wound so that (v2 - v0) x (v1 - v0) points up; for the first it is (0, 4
    // * half * half, 0).
    ground.indices = {0, 2, 1, 0, 3, 2};
    lumar::nav::Navigation::Mesh().Build({ground});
    lumar::GameObject* floor = lumar::GameObject::Create("Ground");
    floor->SetLayer(lumar::render::Layers::NameToLayer("NavMesh"));
    // The box is 1 high and centred at -0.5, so its top face lies at height 0, level with the nav
    // mesh.
    floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<lumar::physics::BoxCollider>().SetSize({2.0f * half, 1.0f, 2.0f * half});
}

void HandOverState::on_message(const StateKey& message, const GameMessageArgs& args)
{
    if (!message.Is(AIStateMessage::MOVE_TO_OTHER_CONTROLLER))
        return;
    auto* walker = GetComponent<Lumaro_WalkChild>();
    // The old controller has to be left before the field is overwritten below. On the first
    // hand-over it is null and there is nothing to leave.
    if (controller != nullptr)
        controller->RemoveChild(walker);
    // The sender must put the controller, which may not be null, at index 0 and the mode at index
    // 1.
    controller = GetGameMessageArg<IController*>(args, 0);
    const AI_MODE mode = GetGameMessageArg<AI_MODE>(args, 1);
    // Only GROUP hands the controller to the manager; in other modes it gets null, yet the walk
    // child still joins the controller below.
    GetComponent<CFishAIStateManager>()->SetAIMode(mode, mode == AI_MODE::GROUP ? controller : nullptr);
    controller->AddChild(walker);
    ++moves;
}

} // namespace ExpansionMap::FlockTest
