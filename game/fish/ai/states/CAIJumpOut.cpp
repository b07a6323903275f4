/*
 * Takes the fish ashore with two routines that run side by side: Jump moves it along two curves
 * through MoveAlong, and WaitForJumpAnimation watches the animation and ends the state. They share
 * jumpAnimationStarted_, which MoveAlong raises when it plays JUMPOUT, and landingPoint_, which is
 * set only while the second curve runs. on_enter must reset both before it starts the routines. If
 * there is no usable way, Jump goes through GiveUp instead, and the watcher never fires because
 * the flag stays down.
 */
#include "game/fish/ai/states/CAIJumpOut.h"

#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/flock/CPathContainer.h"
#include "game/fish/ai/flock/Lumaro_FlockMath.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/fish/ai/states/CBezier.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAIProperty.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{
namespace
{
constexpr float kLeadDistance = 10.0f;     // the first curve's handles, in units of the headings
// If the second curve takes 4 s, the animation starts 1.2 s into it.
constexpr float kAnimationFraction = 0.3f; // of the second curve, where the jump animation starts
// A fish whose school child stands still would never finish a curve; it jumps at this speed.
constexpr float kStillFishSpeed = 1.0f;
} // namespace

void CAIJumpOut::Awake()
{
    stateManager_ = GetComponentInParent<CFishAIStateManager>(true);
    const CFish* fish = GetComponent<CFish>();
    refFish_ = fish != nullptr ? fish->refFish() : nullptr;
    refProperty_ = refFish_ != nullptr ? RefFishAIProperty::Find(refFish_->idx) : nullptr;
    // A curve evaluator already on the object is reused, so it does not get a second one.
    bezier_ = GetComponent<CBezier>();
    if (bezier_ == nullptr)
        bezier_ = &gameObject().AddComponent<CBezier>();
}

void CAIJumpOut::on_enter()
{
    const CFish* fish = GetComponent<CFish>();
    refFish_ = fish != nullptr ? fish->refFish() : nullptr;
    refProperty_ = refFish_ != nullptr ? RefFishAIProperty::Find(refFish_->idx) : nullptr;
    if (auto* walkChild = GetComponent<Lumaro_WalkChild>())
        walkChild->SetEnabled(false);

    CAIController* controller = CFish::MapAIController();
    schoolController_ =
        controller != nullptr && refFish_ != nullptr
            ? controller->FindJumpoutController(CFish::ExpansionStep(), refFish_->jumpout_controller_name)
            : nullptr;
    // A flag left over from an earlier jump would let the watcher take the end of some other
    // animation for the end of this jump.
    jumpAnimationStarted_ = false;
    landingPoint_.reset();
    // Both routines use the manager without checking it, so neither may start without one.
    if (stateManager_ == nullptr)
        return;
    StartCoroutine(Jump());
    StartCoroutine(WaitForJumpAnimation());
}

lumar::Routine CAIJumpOut::Jump()
{
    std::vector<CPathContainer*> ways;
    if (schoolController_ != nullptr)
        ways = schoolController_->gameObject().GetComponentsInChildren<CPathContainer>();
    CPathContainer* way = TableRandom::Pick(ways);
    const auto* schoolChild = GetComponent<SchoolChild>();
    // Two points are the least that give the way a heading, which the first curve needs for its
    // second handle.
    if (way == nullptr || way->GetPathCount() < 2 || schoolChild == nullptr)
    {
        co_await GiveUp();
        co_return;
    }

    const int count = way->GetPathCount();
    const glm::vec3 p0 = way->GetPath(0)->position();
    const glm::vec3 p1 = way->GetPath(1)->position();
    float speed = schoolChild->_speed;
    // Written as a negated test so that a NaN speed is replaced too, not just zero or a negative
    // one.
    if (!(speed > 0.0f))
        speed = kStillFishSpeed;

    // The first curve leaves along the fish's own heading and reaches p0 in the direction of p1,
    // so it runs smoothly into the second. The second handle scales with the first segment: p0 at
    // z = 0 and p1 at z = 2 put it at z = -20.
    const lumar::Transform& self = transform();
    const glm::vec3 start = self.position();
    // Named first: a braced list inside co_await does not build with every compiler.
    std::vector<glm::vec3> toWay{start, start + kLeadDistance * self.forward(),
                                 p0 + kLeadDistance * (p0 - p1), p0};
    co_await MoveAlong(std::move(toWay), speed, true, false);
    // The ends of the way are the curve's ends and their neighbours its handles: five points give
    // 0, 1, 3, 4, and two give 0, 1, 0, 1. Points in between are not used.
    std::vector<glm::vec3> alongWay{p0, p1, way->GetPath(count - 2)->position(),
                                    way->GetPath(count - 1)->position()};
    landingPoint_ = alongWay.back();
    co_await MoveAlong(std::move(alongWay), speed, true, true);
    // The curve has run to its end, so the watcher has no position left to correct.
    landingPoint_.reset();
}

lumar::Routine CAIJumpOut::MoveAlong(std::vector<glm::vec3> points, float speed, bool isRotate,
                                     bool isAnimation)
{
    lumar::Transform& self = transform();
    // Only the heading at the start of the curve is kept; it is the pose the fish levels out to
    // once the jump animation has started.
    const glm::quat upright = glm::angleAxis(glm::radians(self.eulerAngles().y), glm::vec3(0.0f, 1.0f, 0.0f));
    bezier_->SetPoints4(points);
    bool animationStarted = false;

    // Based on the straight line, so a bent curve is travelled faster than `speed`: 6 units at
    // speed 2 take 3 s, even if the curve itself is 9 units long.
    const float duration = glm::distance(self.position(), points.back()) / speed;
    glm::vec3 previous = self.position();
    float elapsed = 0.0f;
    while (elapsed <= duration)
    {
        const float deltaTime = lumar::Time::deltaTime();
        elapsed += deltaTime;
        const glm::vec3 p = bezier_->bezier(duration > 0.0f ? elapsed / duration : 1.0f);
        if (isRotate)
        {
            const glm::vec3 direction = p - previous;
            // A step of zero length has no direction, so the rotation is left as it was.
            if (glm::dot(direction, direction) > 0.0f)
                self.SetRotation(Lumaro_FlockMath::LookAlong(direction));
        }
        self.SetPosition(p);
        previous = p;

        if (isAnimation)
        {
            if (animationStarted)
            {
                // Turns by a share of the remaining angle each frame, 2 % at a frame time of 0.02
                // s, so the fish eases towards upright.
                self.SetRotation(Lumaro_FlockMath::Slerp(self.rotation(), upright, deltaTime));
            }
            else if (elapsed >= kAnimationFraction * duration)
            {
                // A penguin loses its pitch and roll at once, where other fish only ease out of
                // them.
                if (refFish_ != nullptr && refFish_->family_type == FISH_FAMILY_TYPE::Penguin)
                    self.SetEulerAngles({0.0f, self.eulerAngles().y, 0.0f});
                if (CFishAnimationPlayer* player = stateManager_->animationPlayer())
                    player->ForceChanceAnimationSpeed(1.0f);
                stateManager_->PlayAnimation(ANIMAL_AI_STATE::JUMPOUT, true, 0.5f);
                animationStarted = true;
                // Raised after the animation has been requested, so the watcher does not count an
                // end reported before it.
                jumpAnimationStarted_ = true;
                // Stops the turn along the curve, which would otherwise undo the levelling on each
                // later pass.
                isRotate = false;
            }
        }
        co_await lumar::NextFrame{};
    }
}

lumar::Routine CAIJumpOut::WaitForJumpAnimation()
{
    // Only the jump-out animation counts: the swim loop before it reports an end at every turn.
    while (true)
    {
        const CFishAnimationPlayer* player = stateManager_->animationPlayer();
        if (jumpAnimationStarted_ && player != nullptr && player->IsFinished())
        {
            // A slow fish whose curve is still running would be left in the water, off the walkable
            // ground it wanders on: it lands on the way's end.
            if (landingPoint_)
                transform().SetPosition(*landingPoint_);
            stateManager_->ChangeState(CFishAIStateManager::STATE::WANDER);
            stateManager_->SendStateMessage(AIStateMessage::START_AI_STATE, MakeGameMessageArgs(false));
            co_return;
        }
        co_await lumar::NextFrame{};
    }
}

lumar::Routine CAIJumpOut::GiveUp()
{
    if (!reportedNoWayOut_)
    {
        reportedNoWayOut_ = true;
        lumar::Log::Warning(
            "jump-out on {}: no way out of two points in the jump-out school '{}', or no school "
            "child; the fish swims on",
            name(), refFish_ != nullptr ? refFish_->jumpout_controller_name : std::string());
    }
    // Waiting a frame keeps the state change out of on_enter, which may still be starting its
    // routines.
    co_await lumar::NextFrame{};
    stateManager_->ChangeState(CFishAIStateManager::STATE::SCHOOLING);
}

} // namespace ExpansionMap
