/*
 * Keeps one orbit view (pivot, distance, yaw, pitch) and places the camera transform from it. From
 * frame to frame that view is moved by the engine's viewer while the player drives, by the eases
 * in LateUpdate, or by the IE_ViewInit routine. Apply writes the view to the transform and the
 * viewer, while SyncViewer decides whether the viewer may run, so a change of power, mode or touch
 * has to be followed by SyncViewer. SetGoal moves nothing itself; the eases read the stored goal.
 */
#include "game/root/standin/UltimateOrbitCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/SimpleOrbitViewer.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/root/standin/CCameraManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap::standin
{

namespace
{
// Pitch is applied first and yaw second, so the tilt is about the camera's own right axis and the
// turn stays about world up; swapping the factors would roll the horizon.
glm::quat RotationOf(float yaw, float pitch)
{
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
}

// The angle from `from` toward `to` the short way round.
float LerpAngle(float from, float to, float t)
{
    // From 350 to 10 the raw difference is -340; adding 360 makes it +20, so halfway gives 360
    // instead of swinging back through 180. The result is not wrapped into 0..360.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    else if (delta < -180.0f)
        delta += 360.0f;
    return from + delta * t;
}

OrbitView Lerp(const OrbitView& from, const OrbitView& to, float t)
{
    OrbitView out;
    out.pivot = from.pivot + (to.pivot - from.pivot) * t;
    out.distance = from.distance + (to.distance - from.distance) * t;
    out.yaw = LerpAngle(from.yaw, to.yaw, t);
    out.pitch = LerpAngle(from.pitch, to.pitch, t);
    return out;
}
} // namespace

void UltimateOrbitCamera::Awake()
{
    viewer_ = GetComponent<lumar::render::SimpleOrbitViewer>();
}

void UltimateOrbitCamera::SetInitialView(const OrbitView& view)
{
    // The goal is set along with the current view; otherwise the next ease would pull the camera
    // away toward an older goal.
    initialView_ = view;
    goal_ = view;
    tmpPos = view.pivot;
    distance = view.distance;
    targetDistance = view.distance;
    yaw = view.yaw;
    pitch = view.pitch;
    Apply();
    SyncViewer();
}

void UltimateOrbitCamera::SetGoal(const OrbitView& view)
{
    goal_ = view;
    targetDistance = view.distance;
}

OrbitView UltimateOrbitCamera::view() const
{
    return OrbitView{tmpPos, distance, yaw, pitch};
}

void UltimateOrbitCamera::SetPower(POWER value)
{
    if (value == power_)
        return;
    power_ = value;
    if (power_ == POWER::ON)
    {
        // Inverts RotationOf: yaw comes from the forward vector's ground direction and pitch from
        // its height, negated because positive pitch looks down. The clamp keeps rounding just
        // past 1 from making asin return NaN.
        const glm::vec3 forward = transform().rotation() * glm::vec3(0, 0, 1);
        yaw = glm::degrees(std::atan2(forward.x, forward.z));
        pitch = glm::degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));
        distance = targetDistance;
        // The pivot is taken on the line of sight, so the camera goes on without a jump (the full
        // camera keeps the tmpPos another part wrote).
        tmpPos = transform().position() + forward * distance;
    }
    SyncViewer();
}

void UltimateOrbitCamera::SetCameraMode(CAMERA_MODE value)
{
    // Compared as a number because a cast can put any integer into the enum; KEEP is 0 and so
    // falls out here too.
    const auto raw = static_cast<int32_t>(value);
    if (raw < 1 || raw > 4 || value == mode_)
        return;
    lumar::Log::Debug("[CAMERA MODE CHANGE] : [{}] -> [{}]", static_cast<int32_t>(mode_), raw);
    mode_ = value;
    SyncViewer();
}

void UltimateOrbitCamera::EnableTouchControl(bool isEnable)
{
    if (isEnable == touchEnable_)
        return;
    touchEnable_ = isEnable;
    // Any real change of the switch drops a pending give-back, so GiveTouchBackOnArrival has to be
    // called after touch is turned off, not before.
    touchBackOnArrival_ = false;
    SyncViewer();
    if (CUser* user = CUser::Current(); user != nullptr && !user->isDestroyed())
        user->HandleMessage(GAME_MESSAGE::CHANGE_TOUCH_ENABLE, MakeGameMessageArgs(isEnable));
    if (CCameraManager* cameras = CCameraManager::KeptInstance())
        cameras->EnableWaterClipping(!isEnable);
}

lumar::Routine UltimateOrbitCamera::IE_ViewInit(float totalTime, std::function<void()> onEnd)
{
    if (totalTime <= 0.0f)
    {
        lumar::Log::Warning("totalTime is wrong. :{}", totalTime);
        if (onEnd)
            onEnd();
        co_return;
    }
    // The routine outlives single frames, so after each wait the camera is reached through this
    // weak pointer and not through `this`, which may be gone by then.
    lumar::Weak<UltimateOrbitCamera> self(this);
    if (viewInitRunning_)
    {
        // A second move ends the running one at its next frame.
        viewInitCancel_ = true;
        // Waiting for the first move to finish lets it restore its mode before `previous` is read
        // below. Otherwise `previous` would be VIEW_INIT and the camera would stay in that mode
        // after the second move.
        co_await lumar::WaitWhile{[self] { return self.get() != nullptr && self->viewInitRunning_; }};
        if (self.get() == nullptr)
            co_return;
    }
    const CAMERA_MODE previous = mode_;
    mode_ = CAMERA_MODE::VIEW_INIT;
    viewInitRunning_ = true;
    SyncViewer();
    const OrbitView from = view();
    float t = 0.0f;
    while (t < 1.0f)
    {
        UltimateOrbitCamera* camera = self.get();
        if (camera == nullptr)
            co_return;
        if (camera->viewInitCancel_)
            break;
        // `from` is fixed but the goal is read anew each frame, so a SetGoal during the move bends
        // the path to the new goal. With totalTime 2 and frames of 0.5 s, t runs 0, 0.25, 0.5,
        // 0.75 and the loop ends at 1.
        const OrbitView now = Lerp(from, camera->goal_, t);
        camera->tmpPos = now.pivot;
        camera->distance = now.distance;
        camera->yaw = now.yaw;
        camera->pitch = now.pitch;
        camera->Apply();
        co_await lumar::NextFrame{};
        t += lumar::Time::deltaTime() / totalTime;
    }
    if (UltimateOrbitCamera* camera = self.get())
    {
        // The loop never draws t = 1, so the exact goal is set here. A cancelled move also comes
        // through here and ends on the goal.
        camera->tmpPos = camera->goal_.pivot;
        camera->distance = camera->goal_.distance;
        camera->yaw = camera->goal_.yaw;
        camera->pitch = camera->goal_.pitch;
        camera->Apply();
        camera->viewInitCancel_ = false;
        camera->viewInitRunning_ = false;
        camera->mode_ = previous;
        // Called after the mode is restored, since the viewer may run in ORBIT_CUSTOM but not in
        // VIEW_INIT.
        camera->SyncViewer();
    }
    if (onEnd)
        onEnd();
}

void UltimateOrbitCamera::LateUpdate()
{
    if (power_ == POWER::OFF)
        return;
    lumar::render::SimpleOrbitViewer* viewer = viewer_.get();
    // Without a viewer there is nothing to follow, so the custom mode falls through to the ease
    // below even with touch on.
    if (mode_ == CAMERA_MODE::ORBIT_CUSTOM && touchEnable_ && viewer != nullptr)
    {
        // The player drives the viewer; follow it.
        tmpPos = viewer->target;
        distance = viewer->distance;
        yaw = viewer->yaw;
        pitch = viewer->pitch;
        return;
    }
    // Each frame covers a share of the remaining way: 1/60 s gives 0.05, so 5 percent, slowing
    // near the goal. The clamp makes a frame longer than a third of a second land on the goal
    // instead of passing it.
    const float step = std::clamp(lumar::Time::unscaledDeltaTime() * kAnimationEase, 0.0f, 1.0f);
    if (mode_ == CAMERA_MODE::ORBIT_ANIMATION)
    {
        const OrbitView now = Lerp(view(), goal_, step);
        tmpPos = now.pivot;
        distance = now.distance;
        yaw = now.yaw;
        pitch = now.pitch;
    }
    else if (mode_ == CAMERA_MODE::ORBIT_CUSTOM)
    {
        // Without touch the angles stay; pivot and distance still follow the goal.
        tmpPos += (goal_.pivot - tmpPos) * step;
        distance += (targetDistance - distance) * step;
        // Checked after this frame's step. Turning touch on starts the viewer from the view just
        // computed, and the next LateUpdate follows the viewer.
        if (touchBackOnArrival_ && Arrived())
            EnableTouchControl(true);
    }
    else
    {
        return; // scripted moves place the camera themselves
    }
    Apply();
}

void UltimateOrbitCamera::Apply()
{
    const glm::quat rot = RotationOf(yaw, pitch);
    transform().SetRotation(rot);
    // The camera sits behind the pivot on its own line of sight: pivot at the origin, distance 20
    // and zero angles give (0, 0, -20), looking along +z.
    transform().SetPosition(tmpPos + rot * glm::vec3(0, 0, -distance));
    if (lumar::render::SimpleOrbitViewer* viewer = viewer_.get())
    {
        // The viewer's copy is kept in step even while it is disabled, so both hold the same view
        // when the player takes over.
        viewer->target = tmpPos;
        viewer->distance = distance;
        viewer->yaw = yaw;
        viewer->pitch = pitch;
    }
}

void UltimateOrbitCamera::SyncViewer()
{
    lumar::render::SimpleOrbitViewer* viewer = viewer_.get();
    if (viewer == nullptr)
        return;
    const bool playerDrives = power_ == POWER::ON && mode_ == CAMERA_MODE::ORBIT_CUSTOM && touchEnable_;
    // The view is copied just when the viewer goes from disabled to enabled. While it already
    // runs, its values are newer than the ones here, and copying would undo the player's latest
    // movement.
    if (playerDrives && !viewer->enabled())
    {
        viewer->target = tmpPos;
        viewer->distance = distance;
        viewer->yaw = yaw;
        viewer->pitch = pitch;
    }
    viewer->SetEnabled(playerDrives);
}

bool UltimateOrbitCamera::Arrived() const
{
    // The tolerance is needed because the ease only approaches its goal. Angles are left out, as
    // the ease that uses this check does not turn the camera.
    constexpr float kNear = 0.05f;
    const glm::vec3 d = goal_.pivot - tmpPos;
    return std::abs(d.x) < kNear && std::abs(d.y) < kNear && std::abs(d.z) < kNear &&
           std::abs(targetDistance - distance) < kNear;
}

lumar::Transform* UltimateOrbitCamera::TryGetRayHit(const lumar::Transform& target, const glm::vec3& addPosition) const
{
    const glm::vec3 origin = transform().position();
    const lumar::physics::Ray ray{origin, target.position() - origin + addPosition};
    // Nothing here excludes the target, so the returned transform can be the target's own; a
    // caller that looks for obstacles has to compare.
    if (const auto hit = lumar::physics::Physics::SphereCast(ray, collisionRadius, distance + 5.0f))
        return &hit->transform();
    return nullptr;
}

} // namespace ExpansionMap::standin
