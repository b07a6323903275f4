#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/nav/Fwd.h"
#include "game/fish/ai/flock/IChild.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

class CFish;
class CFishAnimationPlayer;
class Lumaro_ControllerBase;

// The walking mover of a land fish: drives the fish's navigation agent between waits (idle or sit)
// and walks to fresh random targets of its controller's waypoint box, turning toward each first;
// runs off when touched; keeps its feet on the ground every frame. At most one movement routine
// chain runs at a time: every restart stops all of its routines first.
class Lumaro_WalkChild : public lumar::Component, public IChild
{
public:
    enum class STATE : int32_t
    {
        IDLE = 0,
        SIT = 1,
        MOVABLE = 2,
    };

    static constexpr float SURPRISE_SPEED = 1.5f;

    Lumaro_WalkChild() = default;
    // Copies the scene values only.
    Lumaro_WalkChild(const Lumaro_WalkChild& other);

    void OnDestroy() override;
    // The foot fix: stands the fish on the ground below it and, unless it is a penguin, tilts it
    // toward the slope.
    void LateUpdate() override;

    // IChild.
    void ChangeWayPoint() override;
    void SetSpawner(IController* controller) override;
    bool ValidSpawner(const IController* controller) const override;
    void SetSpot(ISpot* value) override { spot = value; }
    bool ValidSpot(const ISpot* /*spot*/) const override { return spot == nullptr; }
    // Sends the agent to `pos` for 30 s (nothing when it is the current target).
    void SetWayPoint(const glm::vec3& pos) override;
    void ChangeMoveState(bool state) override;
    lumar::GameObject& GetGameObject() override;
    lumar::Transform& GetTransform() override;
    const RefFish* GetRefFish() const override;
    void Stop() override;

    void Wakeup() { currentState = STATE::MOVABLE; }
    // IDLE and SIT rest the child; any other value changes nothing.
    void Rest(ANIMAL_AI_STATE aiState);
    // The reaction to a touch: 1.5 x walking speed for 1 s; a standing fish also runs off.
    void MoveFast();
    void MoveToRandomPosition();
    // Agent speed and angular speed from walkSpeed and _damping; the walk cycle follows.
    void RefreshSpeed();

    Lumaro_ControllerBase* spawner() const { return spawner_.get(); }
    const glm::vec3& wayPoint() const { return _wayPoint; }
    bool move() const { return _move; }
    ISpot* boundSpot() const { return spot; }
    lumar::nav::NavMeshAgent* agent() const { return _agent; }
    float walkSpeed() const { return walkSpeed_; }
    bool isFirstBehaviour() const { return isFirstBehaviour_; }
    // The child stands by design: it plays its idle or sit wait, or waits beside a target too near to
    // walk to. A wake-up ends a wait only once its animation cycle and pause are over.
    bool isWaiting() const { return waiting_; }

    float _damping = 120.0f;   // the agent's angular speed, degrees per second
    float stopDistance = 0.2f; // remaining path length at which a walk has arrived
    STATE currentState = STATE::IDLE;

private:
    lumar::Routine WanderWithFlyChild();
    lumar::Routine MoveAnywhere();
    lumar::Routine Move(glm::vec3 target);
    lumar::Routine RotateTo(glm::vec3 target);
    lumar::Routine RunWaitingState();
    lumar::Routine Surprised();
    lumar::Routine MoveNotArrivedCheck();
    CFishAnimationPlayer* AnimationPlayer() const;
    bool IsPenguin() const;
    // The resting animation has played one cycle (or none could be started).
    bool WaitAnimationDone(int hash, float& lastFraction) const;

    lumar::Weak<Lumaro_ControllerBase> spawner_;
    glm::vec3 _wayPoint{0.0f};
    bool _move = true;
    ISpot* spot = nullptr;
    lumar::nav::NavMeshAgent* _agent = nullptr;
    float walkSpeed_ = 0.0f;
    bool isFirstBehaviour_ = true;
    bool waiting_ = false;
    // Looked up once found (every frame otherwise): the fish and its animation player.
    mutable lumar::Weak<const CFish> fish_;
    mutable lumar::Weak<CFishAnimationPlayer> player_;
};

} // namespace ExpansionMap
