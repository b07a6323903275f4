// One frame of N live fish, headless on one core: each fish's behaviour machine, animation player and
// animator stepping over a generated model of six animated parts. The behaviours are bench states that
// only play their animation on entry (what the behaviours themselves cost is the mixed fish benchmark's
// part). Per frame every fish asks whether its animation has finished (as the jump-out state does) and
// one fish in sixty changes state, which cross-fades to a new animation. Targets: under 1 ms a frame at
// 1000 fish; cost(1000) / cost(100) at most 11.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "game/base/Service.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/IFishMap.h"
#include "game/frame/CStateManager.h"
#include "game/frame/IState.h"
#include "game/tables/CTableManager.h"
#include "game/tables/TableRandom.h"

namespace
{
using namespace ExpansionMap;
using lumar::anim::AnimationClip;
using lumar::anim::CurveProperty;

// The three rows differ only in creation place. Their idx values run 1 to 3 without a gap because
// Aquarium picks them with 1 + i % 3.
const char* kFishTable = R"([
  {"idx": 1, "family_type": "Penguin", "size": "SMALL", "creation_place": "Land", "ingame_scale": 1.0},
  {"idx": 2, "family_type": "Penguin", "size": "SMALL", "creation_place": "Sea", "ingame_scale": 1.0},
  {"idx": 3, "family_type": "Penguin", "size": "SMALL", "creation_place": "Fly", "ingame_scale": 1.0}
])";

// Each animation_name has to be the name of a state built in Controller(). JUMPOUT and BREACHING
// share one clip, so six AI states need only five animator states.
const char* kAnimationTable = R"([
  {"family_type": "None", "ai_state": "IDLE", "chance": 1, "size": "SMALL", "animation_name": "idle"},
  {"family_type": "None", "ai_state": "MOVE", "chance": 1, "size": "SMALL", "animation_name": "walk"},
  {"family_type": "None", "ai_state": "SWIM", "chance": 1, "size": "SMALL", "animation_name": "swim"},
  {"family_type": "None", "ai_state": "DIVING", "chance": 1, "size": "SMALL", "animation_name": "dive"},
  {"family_type": "None", "ai_state": "JUMPOUT", "chance": 1, "size": "SMALL", "animation_name": "jumpout"},
  {"family_type": "None", "ai_state": "BREACHING", "chance": 1, "size": "SMALL", "animation_name": "jumpout"}
])";

// A behaviour that plays its animation on entry and does nothing else.
template <ANIMAL_AI_STATE Animation> class AnimationOnlyState final : public lumar::Component, public IState
{
public:
    // The manager is looked up among the parents once and kept, so entering a state later costs no
    // search.
    void Awake() override { manager_ = GetComponentInParent<CFishAIStateManager>(true); }
    void on_enter() override
    {
        // Without a manager above it the state is still entered, but plays nothing.
        if (manager_ != nullptr)
            manager_->PlayAnimation(Animation, true, 0.5f);
    }
    // Nothing has to be undone on leaving: the next state's on_enter asks for its own animation.
    void on_exit() override {}
    void on_message(const StateKey& /*message*/, const GameMessageArgs& /*args*/) override {}

private:
    // Not owned, and null until Awake has found it.
    CFishAIStateManager* manager_ = nullptr;
};

// Registers a bench state under each of the six keys that Frame() draws from. WANDER and FLYING
// both use the MOVE animation, so a change between these two asks for the same one again.
void UseAnimationOnlyStates(CFish& fish)
{
    // Dereferenced unchecked, so AddAIManager must have run on the fish first.
    CStateManager& machine = *fish.aiManager()->stateManager();
    machine.add<AnimationOnlyState<ANIMAL_AI_STATE::MOVE>>(FISH_AI_STATE::WANDER);
    machine.add<AnimationOnlyState<ANIMAL_AI_STATE::DIVING>>(FISH_AI_STATE::DIVING);
    machine.add<AnimationOnlyState<ANIMAL_AI_STATE::SWIM>>(FISH_AI_STATE::SCHOOLING);
    machine.add<AnimationOnlyState<ANIMAL_AI_STATE::JUMPOUT>>(FISH_AI_STATE::JUMPOUT);
    machine.add<AnimationOnlyState<ANIMAL_AI_STATE::MOVE>>(FISH_AI_STATE::FLYING);
    machine.add<AnimationOnlyState<ANIMAL_AI_STATE::BREACHING>>(FISH_AI_STATE::BREACHING);
}

// Paths are relative to the object that carries the Animator and must match the hierarchy
// MakeModel builds: Body under the root, the other five under Body.
const char* kParts[] = {"Body", "Body/Head", "Body/Tail", "Body/FinL", "Body/FinR", "Body/Pelvis"};

// A clip that swings every part about one axis, and bobs the body.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop, float swing)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    for (const char* part : kParts)
    {
        lumar::anim::TransformCurve curve;
        curve.path = part;
        curve.property = CurveProperty::Rotation;
        // The first and last keys are equal, so a looping clip wraps without a jump. For walk
        // (length 0.8, swing 20) the y value goes from -20 at 0 to 20 at 0.4 and back to -20 at
        // 0.8.
        curve.keys = {{0.0f, glm::vec3(0.0f, -swing, 0.0f)},
                      {length * 0.5f, glm::vec3(0.0f, swing, 0.0f)},
                      {length, glm::vec3(0.0f, -swing, 0.0f)}};
        clip->curves.push_back(std::move(curve));
    }
    // Body thus has a position curve besides its rotation curve, which makes seven curves a clip:
    // six rotations and this one.
    lumar::anim::TransformCurve bob;
    bob.path = "Body";
    bob.property = CurveProperty::Position;
    bob.keys = {
        {0.0f, glm::vec3(0.0f)}, {length * 0.5f, glm::vec3(0.0f, 0.1f, 0.0f)}, {length, glm::vec3(0.0f)}};
    clip->curves.push_back(std::move(bob));
    return clip;
}

lumar::anim::ControllerPtr Controller()
{
    auto controller = std::make_shared<lumar::anim::AnimatorController>();
    controller->name = "BenchFish";
    lumar::anim::AnimatorLayerDesc layer;
    // No bench behaviour plays IDLE, so idle is here as the state the layer starts from.
    layer.defaultState = "idle";
    const std::pair<const char*, std::shared_ptr<AnimationClip>> states[] = {
        {"idle", Clip("idle", 1.5f, true, 8.0f)},
        {"walk", Clip("walk", 0.8f, true, 20.0f)},
        {"swim", Clip("swim", 1.2f, true, 25.0f)},
        {"dive", Clip("dive", 1.0f, false, 30.0f)},
        {"jumpout", Clip("jumpout", 1.0f, false, 35.0f)}};
    for (const auto& [name, clip] : states)
    {
        lumar::anim::AnimatorStateDesc state;
        state.name = name;
        state.clip = clip;
        layer.states.push_back(std::move(state));
    }
    controller->layers.push_back(std::move(layer));
    // Called once the layer with all its states is in the controller, so that the names to be
    // hashed are there.
    controller->ComputeHashes();
    return controller;
}

// Builds the objects the curves address, plus two bubble objects that no curve moves.
lumar::GameObject* MakeModel(const lumar::anim::ControllerPtr& controller, lumar::Transform* parent)
{
    lumar::GameObject* root = lumar::GameObject::Create("bench_fish", parent);
    lumar::GameObject* body = lumar::GameObject::Create("Body", &root->transform());
    for (const char* part : {"Head", "Tail", "FinL", "FinR", "Pelvis", "bubble_land", "bubble_water"})
        lumar::GameObject::Create(part, &body->transform());
    root->AddComponent<lumar::anim::Animator>().SetController(controller);
    return root;
}

// No map: the fish join no walk controller.
struct NoMap final : IFishMap
{
    CAIController* AIController() override { return nullptr; }
    std::optional<int> ExpansionStep() override { return std::nullopt; }
    void EnableExpansionStep(int) override {}
};

// Member order matters. The map comes before the service entry that refers to it, and destruction
// runs in reverse: the tables go first, then the driver, then the service entry, and the map last.
struct Aquarium
{
    NoMap map;
    ScopedServices<IFishMap> mapInstalled{map};
    lumar::TestDriver driver;
    std::unique_ptr<CTableManager> tables;
    // Plain pointers to components on the models under Tank; the vector owns none of them.
    std::vector<CFish*> fish;
    int frame = 0;

    explicit Aquarium(int count)
    {
        spdlog::set_level(spdlog::level::err);
        // A fixed seed makes the state draws in Frame() repeat from run to run.
        TableRandom::Seed(1);
        const std::map<std::string, std::string> files{{"Table/main/main_fish", kFishTable},
                                                       {"Table/main/main_fish_animation", kAnimationTable}};
        tables = std::make_unique<CTableManager>();
        // Set before LoadCommon and Initialize so that they read the bench tables. The lambda
        // holds its own copy of the files, since the local map is gone once the constructor
        // returns.
        tables->SetTextLoader(
            [files](const std::string& path) -> std::optional<std::string>
            {
                const auto it = files.find(path);
                if (it != files.end())
                    return it->second;
                // Level caches are line texts, not lists: none here.
                return path.find("_level_cache") != std::string::npos ? std::string() : std::string("[]");
            });
        tables->MakeCurrent();
        tables->LoadCommon();
        tables->Initialize(MAP_CODE::main);

        // One controller, and so one set of clips, is shared by all the fish.
        const auto controller = Controller();
        lumar::GameObject* tank = lumar::GameObject::Create("Tank");
        for (int i = 0; i < count; ++i)
        {
            lumar::GameObject* model = MakeModel(controller, &tank->transform());
            CFish& one = model->AddComponent<CFish>();
            // The rows are taken in turn: fish 0, 1, 2, 3 get idx 1, 2, 3, 1, so 1000 fish split
            // into 334, 333 and 333.
            one.Initialize(Fish(1 + i % 3));
            one.AddAIManager();
            UseAnimationOnlyStates(one);
            one.StartAIController(true);
            fish.push_back(&one);
        }
        // Two frames are played here, ahead of the timed loop.
        driver.Step(2);
    }

    // Out of line, so that a profiler can tell the frame from the set-up.
    [[gnu::noinline]] void Frame()
    {
        // The number of entries must stay equal to the argument of TableRandom::Index below.
        static constexpr FISH_AI_STATE kStates[] = {FISH_AI_STATE::WANDER,    FISH_AI_STATE::DIVING,
                                                    FISH_AI_STATE::SCHOOLING, FISH_AI_STATE::JUMPOUT,
                                                    FISH_AI_STATE::FLYING,    FISH_AI_STATE::BREACHING};
        int finished = 0;
        for (CFish* one : fish)
            finished += one->aiManager()->animationPlayer()->IsFinished() ? 1 : 0;
        // Keeps the compiler from dropping the IsFinished calls, whose sum is not used otherwise.
        benchmark::DoNotOptimize(finished);
        // The start moves on by one each frame, so every fish gets its turn once in 60 frames.
        // With 100 fish, frame 0 changes fish 0 and 60, while frame 45 changes only fish 45. The
        // draw may pick the state a fish is already in.
        for (std::size_t i = static_cast<std::size_t>(frame % 60); i < fish.size(); i += 60)
            fish[i]->aiManager()->ChangeState(kStates[TableRandom::Index(6)]);
        ++frame;
        driver.Step(1);
    }
};

void BM_LiveFishFrame(benchmark::State& state)
{
    // Built before the loop, so the set-up is not timed.
    Aquarium aquarium(static_cast<int>(state.range(0)));
    for (auto _ : state)
        aquarium.Frame();
    state.counters["fish"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LiveFishFrame)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
