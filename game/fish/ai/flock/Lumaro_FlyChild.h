#pragma once

#include <limits>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/fish/ai/flock/IChild.h"

namespace ExpansionMap
{

class CFishAnimationPlayer;
class Lumaro_ControllerBase;

// The flying mover: flies straight toward random points of its controller's waypoint box, turning
// smoothly, without a navigation mesh. A landing spot can send it to a point and hold it still. At
// most one movement routine runs at a time: every restart stops all of its routines first.
class Lumaro_FlyChild : public lumar::Component, public IChild
{
public:
    static constexpr float SURPRISE_SPEED = 1.5f;
    // The value of cachedDistance that marks "no distance stored".
    static constexpr float kNoDistance = std::numeric_limits<float>::denorm_min();

    Lumaro_FlyChild() = default;
    // Copies the scene values only.
    Lumaro_FlyChild(const Lumaro_FlyChild& other);

    void OnDestroy() override;

    // IChild.
    void ChangeWayPoint() override;
    void SetSpawner(IController* controller) override;
    bool ValidSpawner(const IController* controller) const override;
    void SetSpot(ISpot* value) override { spot = value; }
    bool ValidSpot(const ISpot* /*spot*/) const override { return spot == nullptr; }
    // Flies toward `pos` for 30 s without an arrival test (nothing when it is the current target).
    void SetWayPoint(const glm::vec3& pos) override;
    // false holds the child in place; its routine keeps running and keeps its clock.
    void ChangeMoveState(bool state) override { _move = state; }
    lumar::GameObject& GetGameObject() override;
    lumar::Transform& GetTransform() override;
    const RefFish* GetRefFish() const override;
    void Stop() override { StopAllCoroutines(); }

    // The reaction to a touch: 1.5 x speed for 1 s.
    void MoveFast();
    void RestoreSpeed() { additionalSpeedRatio = 1.0f; }
    void MoveToRandomPosition();
    // flySpeed x additionalSpeedRatio.
    float CurrentSpeed() const { return flySpeed * additionalSpeedRatio; }

    Lumaro_ControllerBase* spawner() const { return spawner_.get(); }
    const glm::vec3& wayPoint() const { return _wayPoint; }
    bool move() const { return _move; }
    ISpot* boundSpot() const { return spot; }

    float _damping = 0.0f;              // turning rate factor
    float cachedDistance = kNoDistance; // squared distance to the target in the previous frame
    float additionalSpeedRatio = 1.0f;
    float flySpeed = 0.0f; // units per second, drawn when the child gets a controller

private:
    lumar::Routine WanderWithFlyChild();
    lumar::Routine Move(glm::vec3 target);
    lumar::Routine MoveNotArrivedCheck();
    // One step toward _wayPoint: turn, then move along the facing for `moveDelta` seconds.
    void FlightStep(float moveDelta);

    lumar::Weak<Lumaro_ControllerBase> spawner_;
    glm::vec3 _wayPoint{0.0f};
    glm::vec3 prevWaypoint{0.0f};
    bool _move = true;
    ISpot* spot = nullptr;
};

} // namespace ExpansionMap
