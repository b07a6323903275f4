/*
 * Builds a fish from a pooled object and passes control to its behaviour machine. Create takes the
 * object, looks up the table rows and attaches the CFishAIStateManager. StartAIController then
 * chooses the first state from the fish's initial location, and DetermineWalkController finds a
 * controller on the map for the current expansion step. Messages, handlers and animations are
 * forwarded to the machine and ignored while there is none.
 */
#include "game/fish/ai/CFish.h"

#include <atomic>
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/base/Service.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/CFishResourceManager.h"
#include "game/fish/ai/IFishMap.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAIProperty.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{

// Used when a fish's row is missing or its distance is zero or negative.
constexpr float kDefaultDistance = 7.0f;

// The first object, in depth-first order from `root` (itself included), whose name contains `part`.
lumar::Transform* FindByNamePart(lumar::Transform& root, std::string_view part)
{
    // A part of the name is enough, so an object named fx_bubble_land_01 matches bubble_land.
    if (root.gameObject().name().find(part) != std::string::npos)
        return &root;
    for (int i = 0; i < root.childCount(); ++i)
    {
        if (lumar::Transform* found = FindByNamePart(*root.GetChild(i), part))
            return found;
    }
    return nullptr;
}

} // namespace

CAIController* CFish::MapAIController()
{
    return Service<IFishMap>::Get().AIController();
}

int CFish::ExpansionStep()
{
    // The map's own step wins even when it is 0, because the test is for presence. The user's
    // evolution level is read only without one, and 0 is used when there is no live user.
    if (const std::optional<int> step = Service<IFishMap>::Get().ExpansionStep())
        return *step;
    CUser* user = CUser::Current();
    return user != nullptr && !user->isDestroyed() ? user->userData().stone.evolutionLevel : 0;
}

void CFish::Awake()
{
    transform_bubble_land = FindByNamePart(transform(), "bubble_land");
    transform_bubble_water = FindByNamePart(transform(), "bubble_water");
    transform_target_land = FindByNamePart(transform(), "target_land");
    transform_target_water = FindByNamePart(transform(), "target_water");
}

CFish* CFish::Create(CFishResourceManager& pools, const RefFish& refFish, lumar::Transform* parent)
{
    CFish* fish = CreateFishObject(pools, refFish, parent);
    if (fish == nullptr)
        return nullptr;
    // The rows are looked up before the machine is attached, since AddAIManager may initialise the
    // animation player of a reused object again, and that needs this spawn's row. The fish is not
    // started here.
    fish->Initialize(Fish(refFish.idx));
    fish->AddAIManager();
    return fish;
}

CFish* CFish::CreateFishObject(CFishResourceManager& pools, const RefFish& refFish, lumar::Transform* parent)
{
    lumar::GameObject* object = pools.Pop(refFish.idx, parent);
    if (object == nullptr)
    {
        lumar::Log::Error("fish {}: no object from its pool", refFish.idx);
        return nullptr;
    }
    // An object from the pool may already carry a CFish, so one is added only when none is there.
    // The scale is drawn anew for each spawn.
    CFish* fish = object->GetComponent<CFish>();
    if (fish == nullptr)
        fish = &object->AddComponent<CFish>();
    const float scale = refFish.GetRandomIngameScale();
    object->transform().SetLocalScale(glm::vec3(scale));
    return fish;
}

void CFish::Initialize(const Fish& record)
{
    fishData_ = record;
    refFish_ = RefFish::Find(record.idx);
    // Without a fish row the property row is looked up by the record's own index. Either pointer
    // may stay null, so the methods below test them before use.
    refProperty_ = RefFishAIProperty::Find(refFish_ != nullptr ? refFish_->idx : record.idx);
}

void CFish::AddAIManager()
{
    aiManager_ = GetComponent<CFishAIStateManager>();
    if (aiManager_ == nullptr)
    {
        aiManager_ = &gameObject().AddComponent<CFishAIStateManager>();
    }
    else if (CFishAnimationPlayer* player = aiManager_->animationPlayer())
    {
        // A reused object: the player takes this spawn's row.
        player->Initialize();
    }
}

// The state is entered before its message is sent. For sky and sea the position message goes out
// only when a random position is wanted; on land START_AI_STATE goes out in both cases and carries
// the flag as its argument. A location of NONE leaves the machine as it is.
void CFish::StartAIController(bool isRandomPosition)
{
    if (aiManager_ == nullptr || refFish_ == nullptr)
    {
        lumar::Log::Error("fish {}: started without its behaviour machine or row", fishData_.idx);
        return;
    }
    switch (refFish_->GetInitialLocation())
    {
    case FISH_LOCATION::SKY:
        aiManager_->ChangeState(FISH_AI_STATE::FLYING);
        if (isRandomPosition)
            aiManager_->SendStateMessage(AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION,
                                         EmptyGameMessageArgs());
        break;
    case FISH_LOCATION::SEA:
        aiManager_->ChangeState(FISH_AI_STATE::SCHOOLING);
        if (isRandomPosition)
            aiManager_->SendStateMessage(AIStateMessage::FORCE_MOVE_TO_STARTING_POSITION,
                                         EmptyGameMessageArgs());
        break;
    case FISH_LOCATION::LAND:
        aiManager_->ChangeState(FISH_AI_STATE::WANDER);
        aiManager_->SendStateMessage(AIStateMessage::START_AI_STATE, MakeGameMessageArgs(isRandomPosition));
        break;
    case FISH_LOCATION::NONE:
        break;
    }
}

void CFish::DetermineWalkController(bool isRandomPosition)
{
    CAIController* controller = MapAIController();
    if (controller == nullptr)
    {
        // The flag is shared by all fish, so the warning appears once per run and names the fish
        // that got here first.
        static std::atomic<bool> logged{false};
        if (!logged.exchange(true))
            lumar::Log::Warning("fish {}: the map has no AI controller, no walk controller to join",
                                fishData_.idx);
        return;
    }
    if (aiManager_ == nullptr)
        return;
    IController* master = controller->FindLandingController(*this, ExpansionStep());
    AI_MODE mode = AI_MODE::GROUP;
    // An independent fish is set to INDIVIDUAL with no master, yet the message below still carries
    // the controller that was found. Other fish, including those without a property row, get GROUP
    // with that controller as master.
    if (refProperty_ != nullptr && refProperty_->independent)
    {
        mode = AI_MODE::INDIVIDUAL;
        aiManager_->SetAIMode(AI_MODE::INDIVIDUAL, nullptr);
    }
    else
    {
        aiManager_->SetAIMode(AI_MODE::GROUP, master);
    }
    // The mode is set before the move message; the random position message comes last and repeats
    // the same master and mode.
    aiManager_->SendStateMessage(AIStateMessage::MOVE_TO_OTHER_CONTROLLER, MakeGameMessageArgs(master, mode));
    if (isRandomPosition)
        aiManager_->SendStateMessage(AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION,
                                     MakeGameMessageArgs(master, mode));
}

void CFish::RemoveFromAIController()
{
    if (aiManager_ != nullptr)
        aiManager_->RemoveFromAIController();
}

void CFish::SendStateMessage(AIStateMessage message, const GameMessageArgs& args)
{
    if (aiManager_ != nullptr)
        aiManager_->SendStateMessage(message, args);
}

// A handler given before AddAIManager has run is dropped, not kept for later.
void CFish::OnAddHander_ChangeState(const void* owner, std::function<void()> action)
{
    if (aiManager_ != nullptr)
        aiManager_->OnAddHandler_ChangeState(owner, std::move(action));
}

void CFish::OnRemoveHander_ChangeState(const void* owner)
{
    if (aiManager_ != nullptr)
        aiManager_->OnRemoveHander_ChagneState(owner);
}

void CFish::PlayAnimation(ANIMAL_AI_STATE state)
{
    if (aiManager_ != nullptr)
        aiManager_->PlayAnimation(state, true, 0.5f);
}

float CFish::GetTargetDistance() const
{
    const float value = refFish_ != nullptr ? refFish_->target_distance : 0.0f;
    // A row value of 4.5 is returned as it is; 0, -1 or a missing row gives 7.
    return value > 0.0f ? value : kDefaultDistance;
}

float CFish::GetCreationDistance() const
{
    const float value = refFish_ != nullptr ? refFish_->creation_distance : 0.0f;
    return value > 0.0f ? value : kDefaultDistance;
}

// Schooling selects the water transform and every other state the land one. A fish without a
// machine counts as WANDER and so gets the land one. The result is null when Awake found no object
// with a matching name.
lumar::Transform* CFish::GetTransformBubble() const
{
    const FISH_AI_STATE state = aiManager_ != nullptr ? aiManager_->GetCurrentState() : FISH_AI_STATE::WANDER;
    return state == FISH_AI_STATE::SCHOOLING ? transform_bubble_water.get() : transform_bubble_land.get();
}

lumar::Transform* CFish::GetTransformTarget() const
{
    const FISH_AI_STATE state = aiManager_ != nullptr ? aiManager_->GetCurrentState() : FISH_AI_STATE::WANDER;
    lumar::Log::Warning("[STATE]: {}", EnumName(state));
    return state == FISH_AI_STATE::SCHOOLING ? transform_target_water.get() : transform_target_land.get();
}

} // namespace ExpansionMap
