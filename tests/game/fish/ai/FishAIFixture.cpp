/*
 * Builds the small game world the fish tests run in. The constants hold tables, an animator
 * controller and prefabs as JSON text, and the FishWorld constructor writes or loads them before a
 * test spawns anything. Spawn then goes from a row index to the table row and creates the fish
 * from the world's pools under its tank, both made at first use. TableLogCapture collects log
 * messages for as long as it lives, and UseStandIns puts recording states into the machine of a
 * spawned fish.
 */
#include "tests/game/fish/ai/FixtureTables.h"
#include "tests/game/fish/ai/FishAIFixture.h"

#include <mutex>
#include <optional>
#include <vector>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Resources.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishResourceManager.h"
#include "tests/game/fish/ai/RecordingStates.h"
#include "game/frame/CStateManager.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"

namespace ExpansionMap::FishAITest
{
namespace
{

// The rows differ in the traits tests ask for: row 1 has distances above zero and a scale range,
// row 2 has zero distances, row 3 negative ones, rows 4 and 6 use other models, and row 5 is a
// land fish of another family. Row 7 names a model for which no prefab is written, so it can't be
// loaded.
const char* kFishTable = R"([
  {"idx": 1, "list_order": 1, "family_type": "Penguin", "size": "SMALL", "resource": "Fish/fish_model",
   "creation_place": "Land", "movement_type": "Land", "target_distance": 4.5, "creation_distance": 3.0,
   "ingame_scale": 1.0, "ingame_scale_min": 0.8, "ingame_scale_max": 1.2},
  {"idx": 2, "list_order": 2, "family_type": "Penguin", "size": "SMALL", "resource": "Fish/fish_model",
   "creation_place": "Sea", "target_distance": 0, "creation_distance": 0, "ingame_scale": 2.0},
  {"idx": 3, "list_order": 3, "family_type": "Penguin", "size": "SMALL", "resource": "Fish/fish_model",
   "creation_place": "Fly", "target_distance": -1, "creation_distance": -2, "ingame_scale": 1.5},
  {"idx": 4, "list_order": 4, "family_type": "Penguin", "size": "SMALL", "resource": "Fish/fish_boxed",
   "creation_place": "Sea", "ingame_scale": 1.0},
  {"idx": 5, "list_order": 5, "family_type": "Seal", "size": "SMALL", "resource": "Fish/fish_model",
   "creation_place": "Land", "movement_type": "Land", "ingame_scale": 1.0},
  {"idx": 6, "list_order": 6, "family_type": "Penguin", "size": "SMALL", "resource": "Fish/fish_plain",
   "creation_place": "Sea", "ingame_scale": 1.0},
  {"idx": 7, "list_order": 7, "family_type": "Penguin", "size": "SMALL", "resource": "Fish/no_such_model",
   "creation_place": "Sea", "ingame_scale": 1.0}
])";

// The rows have family None, so penguins and seals can share them, and each state has a single
// row, so the clip for a state is certain.
const char* kAnimationTable = R"([
  {"family_type": "None", "ai_state": "IDLE", "chance": 1, "size": "SMALL", "animation_name": "idle"},
  {"family_type": "None", "ai_state": "MOVE", "chance": 1, "size": "SMALL", "animation_name": "walk"},
  {"family_type": "None", "ai_state": "SWIM", "chance": 1, "size": "SMALL", "animation_name": "swim"},
  {"family_type": "None", "ai_state": "DIVING", "chance": 1, "size": "SMALL", "animation_name": "dive"},
  {"family_type": "None", "ai_state": "JUMPOUT", "chance": 1, "size": "SMALL", "animation_name": "jumpout"},
  {"family_type": "None", "ai_state": "BREACHING", "chance": 1, "size": "SMALL", "animation_name": "jumpout"}
])";

// Keep idx 1 first: a species without a row here, such as idx 2, is given the first row.
const char* kPropertyTable = R"([
  {"idx": 1, "state_idle": 10, "state_walk": 10},
  {"idx": 5, "independent": true, "state_idle": 10}
])";

// State and clip names have to match the animation table, and curve paths the children of the
// model: a curve on "Body" moves the Body node. The jumpout clip lifts it from 0 to 4 over one
// second.
const char* kController = R"({
  "name": "FishTest",
  "clips": [
    {"name": "idle", "length": 1, "loop": true,
     "curves": [{"path": "Body", "property": "rotation", "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [0, 30, 0]}]}]},
    {"name": "walk", "length": 1, "loop": true, "rootMotion": [0, 0, 2]},
    {"name": "swim", "length": 2, "loop": true},
    {"name": "dive", "length": 1, "loop": false},
    {"name": "jumpout", "length": 1, "loop": false,
     "curves": [{"path": "Body", "property": "position", "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [0, 4, 0]}]}]}
  ],
  "layers": [{"name": "Base Layer", "defaultState": "idle", "states": [
    {"name": "idle", "clip": "idle"}, {"name": "walk", "clip": "walk"}, {"name": "swim", "clip": "swim"},
    {"name": "dive", "clip": "dive"}, {"name": "jumpout", "clip": "jumpout"}]}]
})";

// The model: an animator on the root, a Pelvis inside the body, and the four anchors.
const char* kModel = R"({
  "name": "fish_model",
  "components": [{"type": "Animator", "controller": "Animation/FishTest"}],
  "children": [
    {"name": "Body", "children": [
      {"name": "Bip Pelvis", "transform": {"position": [0, 0.5, 0]}},
      {"name": "anchor_bubble_land", "transform": {"position": [0, 2, 0]}},
      {"name": "anchor_bubble_water", "transform": {"position": [0, 1, 0]}}]},
    {"name": "target_land"},
    {"name": "target_water_01"}
  ]
})";

const char* kBoxedModel = R"({
  "name": "fish_boxed",
  "children": [{"name": "Pelvis"}, {"name": "hull", "components": [{"type": "BoxCollider"}]}]
})";

const char* kPlainModel = R"({
  "name": "fish_plain",
  "components": [{"type": "Animator", "controller": "Animation/FishTest"}],
  "children": [{"name": "Body"}]
})";

const char* kBase = R"({
  "name": "AIBase",
  "children": [{"name": "base_marker"}]
})";

} // namespace

struct TableLogCapture::Sink : spdlog::sinks::base_sink<std::mutex>
{
    std::vector<std::string> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        // The payload is a view that lasts for this call and need not end in a zero, so it is
        // copied by pointer and length. It is the bare message, without time or level.
        lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

TableLogCapture::TableLogCapture() : sink_(std::make_shared<Sink>())
{
    spdlog::default_logger()->sinks().push_back(sink_);
}

TableLogCapture::~TableLogCapture()
{
    // The logger shares ownership of the sink, so without the erase it would go on collecting
    // after the capture is gone. Pointers are compared, so other sinks stay.
    std::erase(spdlog::default_logger()->sinks(), std::static_pointer_cast<spdlog::sinks::sink>(sink_));
}

bool TableLogCapture::Contains(const std::string& text) const
{
    for (const std::string& line : sink_->lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

FishWorld::FishWorld()
{
    // The types are registered first, so that they are known when a prefab or controller is
    // loaded. This runs for every FishWorld, often many times in one process, so registering has
    // to bear repetition.
    lumar::anim::RegisterAnimationLoaders();
    lumar::anim::RegisterAnimationComponents();
    lumar::physics::RegisterPhysicsComponents();
    lumar::render::RegisterRenderTypes();
    // Tables and prefabs refer to these files without the ending: "Fish/fish_model" in a fish row
    // stands for "Fish/fish_model.prefab.json".
    content_.Write("Animation/FishTest.controller.json", kController);
    content_.Write("Fish/fish_model.prefab.json", kModel);
    content_.Write("Fish/fish_boxed.prefab.json", kBoxedModel);
    content_.Write("Fish/fish_plain.prefab.json", kPlainModel);
    content_.Write("AI/common/AIBase.prefab.json", kBase);
    lumar::Resources::SetContentRoot(content_.path());

    const std::map<std::string, std::string> files{
        {"Table/main/main_fish", kFishTable},
        {"Table/main/main_fish_animation", kAnimationTable},
        {"Table/main/main_fish_ai_property", kPropertyTable},
    };
    tables_ = LoadFixtureTables(files);
}

FishWorld::~FishWorld()
{
    // Drops the functions a test has set, which may hold pointers to objects of that test.
    fishMap = {};
    lumar::Resources::SetContentRoot({});
}

CFishResourceManager& FishWorld::MakePools(int objectCount, const std::string& basePath)
{
    auto* object = lumar::GameObject::Create("FishPools");
    auto& pools = object->AddComponent<CFishResourceManager>();
    pools.Initialize(objectCount, basePath);
    return pools;
}

CFishResourceManager& FishWorld::pools()
{
    // One set per world: a fish pushed back into these pools can be found again by the next Spawn.
    if (pools_ == nullptr)
        pools_ = &MakePools();
    return *pools_;
}

lumar::GameObject& FishWorld::tank()
{
    if (tank_ == nullptr)
        tank_ = lumar::GameObject::Create("Tank");
    return *tank_;
}

CFish* FishWorld::Spawn(int refFishIdx)
{
    const RefFish* row = RefFish::Find(refFishIdx);
    // An index without a row gives null before the pools or the tank are made.
    return row != nullptr ? CFish::Create(pools(), *row, &tank().transform()) : nullptr;
}

void UseStandIns(CFish& fish)
{
    // Needs a fish that already has its machine, and has to run before StartAIController if the
    // first enter is to be recorded. WANDER and DIVING keep their own states.
    CStateManager& machine = *fish.aiManager()->stateManager();
    machine.add<RecordingSchooling>(FISH_AI_STATE::SCHOOLING);
    machine.add<RecordingJumpOut>(FISH_AI_STATE::JUMPOUT);
    machine.add<RecordingFlying>(FISH_AI_STATE::FLYING);
    machine.add<RecordingBreaching>(FISH_AI_STATE::BREACHING);
}

} // namespace ExpansionMap::FishAITest
