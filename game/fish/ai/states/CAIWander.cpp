/*
 * Carries a land fish from a message to a dive. on_enter only prepares the rows and the walk
 * child; deciding begins when StartWander runs, and that needs the controller and the mode set
 * beforehand. It starts one of two routines, which hand ordinary behaviours to Behave and leave
 * through GoDiving on SWIM, ending in a change of state. The routines read the table rows and the
 * controller from shared members each time they need them, so a message handled during a wait
 * affects what they do on resuming.
 */
#include "game/fish/ai/states/CAIWander.h"

#include <cmath>
#include <exception>
#include <memory>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavTypes.h"
#include "engine/nav/Navigation.h"
#include "game/fish/ai/CDivingPoint.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIBlackboard.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/IController.h"
#include "game/fish/ai/flock/Lumaro_FlockMath.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/frame/Utility.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAIProperty.h"

namespace ExpansionMap
{
namespace
{
constexpr float kFirstDecisionDelay = 3.0f;
constexpr float kBlending = 0.5f;
// The turn toward a diving point ends when the facing is as near its heading as a rotation dot of 0.9
// allows (about 52 degrees). Only the heading counts: the foot fix keeps a fish on a slope tilted.
constexpr float kTurnDoneDot = 0.9f;
// A dot of two unit quaternions is the cosine of half the angle between them, so the double-angle
// formula turns it into the cosine of the whole angle: 2 * 0.9 * 0.9 - 1 = 0.62, which can be
// compared with a dot of two directions.
constexpr float kTurnDoneCos = 2.0f * kTurnDoneDot * kTurnDoneDot - 1.0f;
constexpr float kDivingPointSnap = 5.0f;
constexpr float kArrivedDistance = 0.5f;
constexpr lumar::nav::AreaMask kWalkableMask = 1u << lumar::nav::kAreaWalkable;

// Both routines call this behind a local `warned` flag, so it is logged at most once per run of a
// routine although the search goes on.
void WarnNoDivingPoint(const lumar::Component& state)
{
    lumar::Log::Warning("wander {}: no diving point to walk to, the fish keeps wandering", state.name());
}
} // namespace

void CAIWander::Awake()
{
    stateManager_ = GetComponentInParent<CFishAIStateManager>(true);
    fish_ = GetComponent<CFish>();
    initialPosition_ = transform().position();
    RefreshRows();
}

// Without a fish the rows stay as they are, and they may be null; each use of them checks for
// that.
void CAIWander::RefreshRows()
{
    // A pooled object is re-initialised on every spawn: the rows follow its fish.
    if (fish_ == nullptr)
        return;
    refFish_ = fish_->refFish();
    refProperty_ = fish_->refProperty();
}

void CAIWander::on_enter()
{
    RefreshRows();
    isArrivedOnDivingPoint_ = false;
    // Behave and the movement messages use this pointer and do nothing while it is null, so it has
    // to be looked up before they can have an effect.
    walkChild_ = GetComponent<Lumaro_WalkChild>();
    if (walkChild_ != nullptr)
    {
        walkChild_->SetEnabled(true);
        walkChild_->Wakeup();
    }
    Utility::SetFishShadow(gameObject());
}

void CAIWander::on_exit()
{
    if (auto* mover = GetComponent<Lumaro_WalkChild>())
    {
        mover->Stop();
        mover->RefreshSpeed();
    }
}

void CAIWander::on_message(const StateKey& message, const GameMessageArgs& args)
{
    if (message.Is(AIStateMessage::REMOVE_FROM_CONTROLLER))
    {
        LeaveController();
    }
    else if (message.Is(AIStateMessage::MOVE_TO_OTHER_CONTROLLER))
    {
        IController* next = nullptr;
        AI_MODE mode = AI_MODE::INDIVIDUAL;
        // Both arguments are read before anything changes, so a bad message leaves the fish in its
        // present controller and routine.
        try
        {
            next = GetGameMessageArg<IController*>(args, 0);
            mode = GetGameMessageArg<AI_MODE>(args, 1);
        }
        catch (const std::exception& e)
        {
            lumar::Log::Error("wander {}: MOVE_TO_OTHER_CONTROLLER needs a controller and a mode: {}", name(),
                              e.what());
            return;
        }
        // The order matters: leaving needs the old controller, SetMode passes the new one on for
        // GROUP, and StartWander picks its routine by the mode just set.
        LeaveController();
        SetController(next);
        SetMode(mode);
        StartWander();
    }
    else if (message.Is(AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION))
    {
        if (walkChild_ != nullptr)
            walkChild_->MoveToRandomPosition();
    }
    else if (message.Is(AIStateMessage::ON_TOUCH_HEART))
    {
        if (walkChild_ != nullptr)
            walkChild_->MoveFast();
    }
    else if (message.Is(AIStateMessage::START_AI_STATE))
    {
        bool isRandomPosition = false;
        try
        {
            isRandomPosition = GetGameMessageArg<bool>(args, 0);
        }
        catch (const std::exception& e)
        {
            lumar::Log::Error("wander {}: START_AI_STATE needs isRandomPosition: {}", name(), e.what());
            return;
        }
        // A controller kept from before a dive is rejoined directly. Only a fish without one, or
        // whose controller is destroyed, goes on to have a controller determined.
        if (controller() != nullptr)
            StartWander();
        else if (fish_ != nullptr)
            fish_->DetermineWalkController(isRandomPosition);
    }
    else if (message.Is(AIStateMessage::MAP_EXPANDED))
    {
        if (fish_ != nullptr)
            fish_->DetermineWalkController(false);
    }
}

IController* CAIWander::controller() const
{
    // For a controller that is a component, the weak reference tells whether it still exists, so
    // the raw pointer is not handed out after its destruction. A controller of another kind has no
    // such check and must outlive its use here.
    if (controllerIsComponent_ && !controllerComponent_)
        return nullptr;
    return controller_;
}

void CAIWander::SetController(IController* value)
{
    controller_ = value;
    // A null value casts to null, so SetController(nullptr) clears the pointer, the flag and the
    // weak reference together.
    auto* component = dynamic_cast<lumar::Component*>(value);
    controllerIsComponent_ = component != nullptr;
    controllerComponent_ = component;
}

// Unlike GoDiving, this also forgets the controller, so a later START_AI_STATE has to find a new
// one.
void CAIWander::LeaveController()
{
    if (IController* current = controller())
        current->RemoveChild(GetComponent<Lumaro_WalkChild>());
    SetController(nullptr);
}

void CAIWander::SetMode(AI_MODE mode)
{
    if (stateManager_ == nullptr)
        return;
    // Passing null along with INDIVIDUAL drops the master too; the controller is handed over only
    // when the mode really is GROUP.
    if (refProperty_ != nullptr && refProperty_->ignore_group_ai)
        stateManager_->SetAIMode(AI_MODE::INDIVIDUAL, nullptr);
    else
        stateManager_->SetAIMode(mode, mode == AI_MODE::GROUP ? controller() : nullptr);
}

void CAIWander::StartWander()
{
    // Without this, a repeated START_AI_STATE would leave two routines deciding for the same fish.
    StopAllCoroutines();
    // A fish without a state manager decides alone.
    const bool obey = stateManager_ != nullptr && stateManager_->currentAIMode() == AI_MODE::GROUP;
    StartCoroutine(obey ? ObeyRoutine() : IndividualRoutine());
    // Movement is switched from the school child to the walk child and its agent before the fish
    // joins the controller.
    if (auto* school = GetComponent<SchoolChild>())
        school->SetEnabled(false);
    if (auto* walker = GetComponent<Lumaro_WalkChild>())
        walker->SetEnabled(true);
    if (auto* agent = GetComponent<lumar::nav::NavMeshAgent>())
        agent->SetEnabled(true);
    if (IController* current = controller())
        current->AddChild(GetComponent<Lumaro_WalkChild>());
}

// MOVE wakes the walk child; every other behaviour is a kind of rest and is passed on so that the
// walk child knows which. SWIM is filtered out by both callers.
void CAIWander::Behave(ANIMAL_AI_STATE behaviour)
{
    if (walkChild_ == nullptr)
        return;
    if (behaviour == ANIMAL_AI_STATE::MOVE)
        walkChild_->Wakeup();
    else
        walkChild_->Rest(behaviour);
}

// The first decision comes after the fixed delay plus one full interval: with
// frequency_state_change at 5 it falls 8 seconds after the start, and later ones follow 5 seconds
// apart.
lumar::Routine CAIWander::IndividualRoutine()
{
    co_await lumar::WaitForSeconds{kFirstDecisionDelay};
    bool warned = false;
    while (true)
    {
        const float wait =
            refProperty_ != nullptr ? static_cast<float>(refProperty_->frequency_state_change) : 0.0f;
        co_await lumar::WaitForSeconds{wait};
        // A fish without a property row draws IDLE each time and so never dives by its own
        // decision.
        const ANIMAL_AI_STATE behaviour =
            refProperty_ != nullptr ? refProperty_->GetRandomState() : ANIMAL_AI_STATE::IDLE;
        if (behaviour != ANIMAL_AI_STATE::SWIM)
        {
            Behave(behaviour);
            continue;
        }
        CDivingPoint* point = nullptr;
        if (refFish_ != nullptr)
            point = CFishAIStateManager::GetDivingPoint(refFish_->divingpoint_name, refFish_->family_type,
                                                        transform().position());
        // Having no point is not final: the next SWIM draw searches again from wherever the fish
        // is by then.
        if (point == nullptr)
        {
            if (!warned)
                WarnNoDivingPoint(*this);
            warned = true;
            continue;
        }
        co_await GoDiving(point);
        // The routine ends with the dive; deciding resumes only through another StartWander.
        co_return;
    }
}

// Polls the blackboard once per frame and applies its behaviour each time, not just when it
// changes, so the walk child gets repeated Wakeup or Rest calls.
lumar::Routine CAIWander::ObeyRoutine()
{
    co_await lumar::WaitForSeconds{kFirstDecisionDelay};
    co_await lumar::NextFrame{};
    bool warned = false;
    while (true)
    {
        // The local shared pointer keeps this board alive while GoDiving is awaited, even if the
        // manager moves on to another one.
        const std::shared_ptr<const CFishAIBlackboard> board =
            stateManager_ != nullptr ? stateManager_->GetCurrentAIBehaviour() : nullptr;
        if (board != nullptr)
        {
            if (board->currentAIState != ANIMAL_AI_STATE::SWIM)
            {
                Behave(board->currentAIState);
            }
            else if (board->divingPoint != nullptr)
            {
                co_await GoDiving(board->divingPoint);
                co_return;
            }
            else if (!warned)
            {
                WarnNoDivingPoint(*this);
                warned = true;
            }
        }
        co_await lumar::NextFrame{};
    }
}

lumar::Routine CAIWander::GoDiving(CDivingPoint* point)
{
    if (IController* current = controller())
        current->RemoveChild(GetComponent<Lumaro_WalkChild>());
    // The point is stored before the walk, so the manager already holds it when the state changes
    // to DIVING.
    if (stateManager_ != nullptr)
        stateManager_->set_divingPoint(point);
    co_await WalkToDivingPoint(point);
    // A walk that timed out can still have a path to follow, so the agent is halted before the
    // diving state takes over.
    if (auto* agent = GetComponent<lumar::nav::NavMeshAgent>();
        agent != nullptr && agent->isActiveAndEnabled())
        agent->SetIsStopped(true);
    if (stateManager_ != nullptr)
        stateManager_->ChangeState(CFishAIStateManager::STATE::DIVING);
    // The change has stopped this routine: nothing may follow.
}

// Turns on the spot first, then walks. It returns in the same way after arriving and after the
// timeout, so the caller can't tell them apart.
lumar::Routine CAIWander::WalkToDivingPoint(CDivingPoint* point)
{
    if (stateManager_ != nullptr)
        stateManager_->PlayAnimation(ANIMAL_AI_STATE::MOVE, true, kBlending);

    const glm::vec3 pointPosition = point->transform().position();
    glm::vec3 flat = pointPosition - transform().position();
    flat.y = 0.0f;
    // A point straight above or below gives no heading, and normalizing a zero vector would divide
    // by zero, so the turn is skipped.
    if (glm::length(flat) > 1e-5f)
    {
        const glm::vec3 heading = glm::normalize(flat);
        const glm::quat goal = Lumaro_FlockMath::LookRotation(heading);
        while (true)
        {
            // The frame time serves as the fraction of the remaining angle to close, about 2
            // percent at 0.02 s. The turn slows as it nears the goal, which is why it ends at a
            // threshold; a level 90-degree turn takes roughly half a second.
            const glm::quat now =
                Lumaro_FlockMath::Slerp(transform().rotation(), goal, lumar::Time::deltaTime());
            transform().SetRotation(now);
            glm::vec3 facing = transform().forward();
            facing.y = 0.0f;
            // A fish facing straight up or down has no heading to compare yet, so it keeps
            // turning.
            if (glm::length(facing) > 1e-5f && glm::dot(glm::normalize(facing), heading) >= kTurnDoneCos)
                break;
            co_await lumar::NextFrame{};
        }
    }

    auto* agent = GetComponent<lumar::nav::NavMeshAgent>();
    // A disabled agent counts as none; the walk below then ends only if something else brings the
    // fish to the target, or by the timeout.
    if (agent != nullptr && !agent->isActiveAndEnabled())
        agent = nullptr;
    if (agent != nullptr)
    {
        // GoDiving leaves the agent stopped after an earlier walk, and that has to be undone here.
        agent->SetIsStopped(false);
        if (refFish_ != nullptr)
            agent->SetSpeed(refFish_->GetRandomWalkigSpeed());
    }
    if (stateManager_ != nullptr && stateManager_->animationPlayer() != nullptr && refFish_ != nullptr)
        stateManager_->animationPlayer()->ChangeMoveSpeed(refFish_->GetRandomWalkigSpeed());

    const auto hit = lumar::nav::Navigation::SamplePosition(pointPosition, kDivingPointSnap, kWalkableMask);
    // Arrival is measured to the snapped position. With a point 2 units off the walkable mesh, the
    // distance to the point itself would never fall below kArrivedDistance.
    const glm::vec3 target = hit ? hit->position : pointPosition;
    if (agent != nullptr)
        agent->SetDestination(target);
    const float start = lumar::Time::time();
    while (glm::distance(transform().position(), target) >= kArrivedDistance &&
           lumar::Time::time() - start <= kDivingWalkTimeout)
    {
        co_await lumar::NextFrame{};
    }
}

} // namespace ExpansionMap
