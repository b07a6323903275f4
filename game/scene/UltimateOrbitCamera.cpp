/*
 * Moves the camera rig around a target, with the mode deciding what drives it. In ORBIT_CUSTOM and
 * ORBIT_ANIMATION, LateUpdate turns the rig, eases the smoothed pivot tmpPos and the distance
 * toward their goals, places the rig behind the pivot and reports its height and shadow distance.
 * In VIEW_INIT and ROTATING_90_DEGREE the frame step does nothing: a coroutine moves the rig and
 * then puts the former mode back. A newer scripted move of the same kind raises a waiting flag
 * that makes the running one finish early. The frame step needs a target and power ON.
 */
#include "game/scene/UltimateOrbitCamera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/progression/ITutorialState.h"
#include "game/scene/CCameraManager.h"
#include "game/scene/ICameraSurroundings.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};

float Clamp01(float t)
{
    return std::clamp(t, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t)
{
    return a + (b - a) * Clamp01(t);
}

// Degrees in (-180, 180].
float SignedAngle(float degrees)
{
    // fmod keeps the sign and leaves a value in (-360, 360), so one correction is enough: 350
    // becomes -10, -190 becomes 170 and -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f)
        a -= 360.0f;
    else if (a <= -180.0f)
        a += 360.0f;
    return a;
}

float LerpAngle(float from, float to, float t)
{
    // Wrapping the difference gives the short way round: from 170 to -170 the full step is +20,
    // not -340. The result may therefore pass 180.
    return from + SignedAngle(to - from) * Clamp01(t);
}
} // namespace

const char* CameraModeName(UltimateOrbitCamera::CAMERA_MODE mode)
{
    using M = UltimateOrbitCamera::CAMERA_MODE;
    switch (mode)
    {
    case M::KEEP:
        return "KEEP";
    case M::ORBIT_ANIMATION:
        return "ORBIT_ANIMATION";
    case M::ORBIT_CUSTOM:
        return "ORBIT_CUSTOM";
    case M::VIEW_INIT:
        return "VIEW_INIT";
    case M::ROTATING_90_DEGREE:
        return "ROTATING_90_DEGREE";
    }
    return "?";
}

void UltimateOrbitCamera::SetCameraMode(CAMERA_MODE value)
{
    const auto raw = static_cast<int32_t>(value);
    if (raw < 1 || raw > 4 || value == cameraMode_)
        return;
    lumar::Log::Info("[CAMERA MODE CHANGE] : [{}] -> [{}]", CameraModeName(cameraMode_),
                     CameraModeName(value));
    cameraMode_ = value;
    xVelocity = 0.0f;
    yVelocity = 0.0f;
}

void UltimateOrbitCamera::Init()
{
    playerMode = PLATFORM_MODE::DEVICE;
    lumar::Log::Debug("UltimateOrbitCamera.playerMode:DEVICE");
    isTouchEnable_ = false;
    targetDistance = distance;
    initialDistance = distance;
    invertXValue = invertAxisX ? -1 : 1;
    invertYValue = invertAxisY ? -1 : 1;
    invertZoomValue = invertAxisZoom ? -1 : 1;
    autoRotateReverseValue = autoRotateReverse ? -1 : 1;
    // Home is taken before the initial angles are added, so easing back to initRotate ends without
    // them. A second Init would take the turned pose as home and add the angles again.
    initRotate = transform().localRotation();
    _x = initialAngleX;
    _y = initialAngleY;
    transform().Rotate(kUp, initialAngleX, lumar::Space::World);
    transform().Rotate(kRight, initialAngleY, lumar::Space::Self);
    leftClickToRotate = true;
    rightClickToRotate = false;
}

void UltimateOrbitCamera::EnableTouchControl(bool isEnable)
{
    // SetTouchEnable writes the same flag without telling anyone, so a later call here with that
    // value sends no message and leaves the water clipping alone.
    if (isEnable == isTouchEnable_)
        return;
    isTouchEnable_ = isEnable;
    if (CUser* user = CUser::Current(); user != nullptr && !user->isDestroyed())
        user->HandleMessage(GAME_MESSAGE::CHANGE_TOUCH_ENABLE, MakeGameMessageArgs(isEnable));
    if (CCameraManager* cameras = CCameraManager::KeptInstance())
        cameras->EnableWaterClipping(!isEnable);
}

void UltimateOrbitCamera::DoViewInit(float totalTime, std::function<void()> onEnd)
{
    StartCoroutine(IE_ViewInit(totalTime, std::move(onEnd)));
}

void UltimateOrbitCamera::Rotate90Degree(bool isRotate, bool isImmediately)
{
    // The flag flips when the routine begins its turn, not when it ends, so asking for the way
    // back in mid-turn starts a second routine that cuts the first short.
    if (isRotate != isRotated_90_Degree)
        StartCoroutine(IE_Rotate_90_Degree(isRotate, isImmediately));
}

void UltimateOrbitCamera::Reset()
{
    xVelocity = 0.0f;
    yVelocity = 0.0f;
}

void UltimateOrbitCamera::ShowStateLog() const
{
    lumar::Log::Info("rotateMode:{}", isRotated_90_Degree ? "LANDSCAPE" : "PORTRAIT");
    lumar::Log::Info("cameraMode:{}", CameraModeName(cameraMode_));
    lumar::Log::Info("playerMode:{}", playerMode == PLATFORM_MODE::DEVICE   ? "DEVICE"
                                      : playerMode == PLATFORM_MODE::EDITOR ? "EDITOR"
                                                                            : "NONE");
    lumar::Log::Info("this._isTouchEnable:{}", isTouchEnable_);
}

void UltimateOrbitCamera::LateUpdate()
{
    if (target.get() == nullptr || power_ == POWER::OFF)
        return;
    if (cameraMode_ == CAMERA_MODE::ORBIT_CUSTOM)
        OrbitStep();
    else if (cameraMode_ == CAMERA_MODE::ORBIT_ANIMATION)
        AnimationStep();
}

// The rotation has to be settled before PlaceCamera, which puts the rig behind the pivot along it;
// ReportHeight and UpdateShadow then read the resulting position. With touch off or a forced
// tutorial playing, no turn is applied, but collisions, pivot following and damping go on.
void UltimateOrbitCamera::OrbitStep()
{
    if (isTouchEnable_ && !Service<ITutorialState>::Get().IsForcedTutorialPlaying())
    {
        UpdateLimitFlags();
        UpdateHoldTime();
        if (!isLimitTouched_)
            AddTouchVelocity();
        ApplySpin();
        ApplyPinch();
        CollisionCasts();
        SmoothDistance();
        if (!isLimitTouched_)
        {
            RotateHorizontal();
            RotateVertical();
        }
    }
    else
    {
        CollisionCasts();
    }
    // On the touch path this is the second easing of the frame: at smoothingZoom 0.1 it leaves 0.9
    // x 0.9 = 81% of the gap, against 90% with touch off.
    SmoothDistance();
    PlaceCamera();
    if (!(SpinEnabled && spinning))
    {
        // Damping is per frame, not per second: at 0.9 about half the speed is left after 6 to 7
        // frames. It also runs while turning is blocked, so old speed fades instead of waiting.
        xVelocity *= dampeningX;
        yVelocity *= dampeningY;
    }
    zoomVelocity = 0.0f;
    ReportHeight();
    UpdateShadow();
}

void UltimateOrbitCamera::SmoothDistance()
{
    distance = Lerp(distance, targetDistance, smoothingZoom);
}

// Trims the velocity so that the angle stops exactly on a bound. With bounds of -60 and 60, offset
// 0, angle 58 and velocity 5, the velocity becomes 2 and the angle 60. The velocity is changed in
// place because the caller rotates by it, which keeps the angle and the transform in step. An
// angle already outside the range is brought back in one step; without a limit it grows unwrapped.
void UltimateOrbitCamera::ApplyLimit(float& velocity, float& angle, bool limit, float min, float max,
                                     float offset)
{
    if (limit)
    {
        if (angle + velocity < min + offset)
            velocity = min + offset - angle;
        else if (angle + velocity > max + offset)
            velocity = max + offset - angle;
    }
    angle += velocity;
}

void UltimateOrbitCamera::RotateHorizontal()
{
    // With the rig rolled by 90 degrees its own up axis lies level, so turning about it tilts the
    // view. _x then holds the tilt and takes the Y limits.
    if (isRotated_90_Degree)
    {
        ApplyLimit(xVelocity, _x, limitY, yMinLimit, yMaxLimit, yLimitOffset);
        transform().Rotate(kUp, xVelocity, lumar::Space::Self);
    }
    else
    {
        ApplyLimit(xVelocity, _x, limitX, xMinLimit, xMaxLimit, xLimitOffset);
        transform().Rotate(kUp, xVelocity, lumar::Space::World);
    }
}

void UltimateOrbitCamera::RotateVertical()
{
    // The counterpart of RotateHorizontal: when rolled, _y holds the turn about the world's
    // vertical axis and takes the X limits.
    if (isRotated_90_Degree)
    {
        ApplyLimit(yVelocity, _y, limitX, xMinLimit, xMaxLimit, xLimitOffset);
        transform().Rotate(kUp, yVelocity, lumar::Space::World);
    }
    else
    {
        ApplyLimit(yVelocity, _y, limitY, yMinLimit, yMaxLimit, yLimitOffset);
        transform().Rotate(kRight, yVelocity, lumar::Space::Self);
    }
}

glm::vec3 UltimateOrbitCamera::DestinationPivot() const
{
    const lumar::Transform* t = target.get();
    // Without a target the offset cancels out and the pivot stays at tmpPos.
    glm::vec3 pivot = (t != nullptr ? t->position() : tmpPos - tmpPosR) + tmpPosR;
    // The raise grows with distance: 2 units at distance 10 of 25 add 0.8. The zero test avoids a
    // division by zero.
    if (cameraMode_ == CAMERA_MODE::ORBIT_CUSTOM && maxDistance != 0.0f)
        pivot.y += tmpPosR_AddPosY * distance / maxDistance;
    return pivot;
}

void UltimateOrbitCamera::PlaceCamera()
{
    // Unscaled time keeps the pivot following while game time is paused or slowed.
    tmpPos = Lerp(tmpPos, DestinationPivot(), lumar::Time::unscaledDeltaTime() * 5.0f);
    // The rig looks along its local +Z, so it sits at negative Z from the pivot. A positive
    // addforce_distance brings it closer; PlaceAt leaves that term out.
    position = transform().localRotation() * glm::vec3(0.0f, 0.0f, addforce_distance - distance) + tmpPos;
    transform().SetPosition(position);
}

void UltimateOrbitCamera::JumpToDestination()
{
    // The distance comes first because DestinationPivot reads it for the raise in ORBIT_CUSTOM.
    distance = targetDistance;
    tmpPos = DestinationPivot();
    PlaceAt(distance);
}

void UltimateOrbitCamera::PlaceAt(float dist)
{
    position = transform().localRotation() * glm::vec3(0.0f, 0.0f, -dist) + tmpPos;
    transform().SetPosition(position);
}

void UltimateOrbitCamera::AnimationStep()
{
    const float dt = lumar::Time::unscaledDeltaTime();
    lumar::Transform& self = transform();
    if (autoRotateOn)
    {
        // The velocity builds up instead of being set: at the default speed of 0.1 it gains 0.05
        // degrees per frame for each second. A mode change through SetCameraMode clears it.
        xVelocity += dt * (autoRotateSpeed * 0.5f * static_cast<float>(autoRotateReverseValue));
        self.Rotate(kUp, xVelocity, lumar::Space::World);
        glm::vec3 euler = self.localEulerAngles();
        // A pitch read as 350 is taken as -10, so easing toward 20 passes through 0.
        euler.x = LerpAngle(SignedAngle(euler.x), angleOnAutoRotate, dt);
        self.SetLocalEulerAngles(euler);
    }
    else
    {
        glm::quat to = initRotate;
        const glm::quat from = self.localRotation();
        // glm::mix does not choose the shorter arc itself, unlike the glm::slerp used by the
        // scripted moves.
        if (glm::dot(from, to) < 0.0f)
            to = -to;
        self.SetLocalRotation(glm::normalize(glm::mix(from, to, Clamp01(dt * 3.0f))));
    }
    _y = self.localRotation().y;
    tmpPos = Lerp(tmpPos, DestinationPivot(), dt * 3.0f);
    distance = Lerp(distance, targetDistance, dt * 3.0f);
    PlaceAt(distance);
    ReportHeight();
    UpdateShadow();
}

void UltimateOrbitCamera::ReportHeight()
{
    const float h = transform().localPosition().y;
    // Each side is scaled by its own range, giving -1 to 1: a height of 15 reports 0.5, -10
    // reports -0.5, and 40 is capped at 1.
    camHeightRatio = h >= ENV_HEIGHT_ZERO
                         ? std::clamp(h, ENV_HEIGHT_ZERO, ENV_HEIGHT_TOP_MAX) / ENV_HEIGHT_TOP_MAX
                         : std::clamp(h, -ENV_HEIGHT_BOTTOM_MAX, ENV_HEIGHT_ZERO) / ENV_HEIGHT_BOTTOM_MAX;
    Service<ICameraSurroundings>::Get().EnvironmentHeight(camHeightRatio);
}

void UltimateOrbitCamera::UpdateShadow()
{
    CCameraManager* cameras = CCameraManager::KeptInstance();
    const lumar::Transform* shadowTarget = cameras != nullptr ? cameras->shadowCameraTarget() : nullptr;
    if (shadowTarget == nullptr)
        return;
    Service<ICameraSurroundings>::Get().ShadowFollow(
        *shadowTarget, glm::distance(transform().position(), shadowTarget->position()));
}

namespace
{
// Restores the camera's mode when a scripted move's routine is stopped before it finished.
struct ScriptedMoveGuard
{
    lumar::Weak<UltimateOrbitCamera> camera;
    UltimateOrbitCamera::CAMERA_MODE previous;
    std::function<void(UltimateOrbitCamera&, UltimateOrbitCamera::CAMERA_MODE)> restore;
    bool done = false;
    // Runs when the coroutine frame goes away, including when the routine is stopped while
    // suspended. The weak handle skips the restore if the camera is already gone.
    ~ScriptedMoveGuard()
    {
        if (done)
            return;
        if (UltimateOrbitCamera* c = camera.get())
            restore(*c, previous);
    }
};
} // namespace

lumar::Routine UltimateOrbitCamera::IE_ViewInit(float totalTime, std::function<void()> onEnd)
{
    // A zero duration would divide by zero below. The rig does not move, but onEnd still runs so
    // that the caller can carry on.
    if (totalTime <= 0.0f)
    {
        lumar::Log::Warning("totalTime is wrong. :{}", totalTime);
        if (onEnd)
            onEnd();
        co_return;
    }
    lumar::Weak<UltimateOrbitCamera> self(this);
    // Asks the running move to finish and waits until it clears the flag. By then it has also
    // restored its mode, so the guard below records the mode from before the moves, not VIEW_INIT.
    if (cameraMode_ == CAMERA_MODE::VIEW_INIT)
    {
        isWaitingVIewInit = true;
        while (self.get() != nullptr && self->isWaitingVIewInit)
            co_await lumar::NextFrame{};
        if (self.get() == nullptr)
            co_return;
    }
    ScriptedMoveGuard guard{self, cameraMode_,
                            [](UltimateOrbitCamera& c, CAMERA_MODE previous)
                            {
                                c.isWaitingVIewInit = false;
                                c.cameraMode_ = previous;
                            }};
    cameraMode_ = CAMERA_MODE::VIEW_INIT;
    const glm::quat fromRotation = transform().localRotation();
    const glm::vec3 fromPivot = tmpPos;
    const float fromDistance = distance;
    float t = 0.0f;
    while (true)
    {
        // The component may be destroyed between frames, so it is looked up again after each wait;
        // in that case onEnd is not called.
        UltimateOrbitCamera* c = self.get();
        if (c == nullptr)
            co_return;
        if (t >= 1.0f || c->isWaitingVIewInit)
            break;
        lumar::Transform& tr = c->transform();
        tr.SetLocalRotation(glm::slerp(fromRotation, c->initRotate, t));
        c->_y = tr.localRotation().y;
        // The start is fixed but the goal is read anew each frame, so the move still ends on a
        // target that is moving.
        c->tmpPos = Lerp(fromPivot, c->DestinationPivot(), t);
        c->distance = Lerp(fromDistance, c->targetDistance, t);
        c->PlaceAt(c->distance);
        co_await lumar::NextFrame{};
        t += lumar::Time::deltaTime() / totalTime;
    }
    // Nothing suspends between the loop's null check and here, so the pointer still holds. The
    // exact end pose is set because t may step past 1 or the move may be cut short.
    UltimateOrbitCamera* c = self.get();
    c->transform().SetLocalRotation(c->initRotate);
    c->tmpPos = c->DestinationPivot();
    c->distance = c->targetDistance;
    c->PlaceAt(c->distance);
    c->_y = c->transform().localRotation().y;
    c->isWaitingVIewInit = false;
    c->cameraMode_ = guard.previous;
    // Set before onEnd, so that a mode chosen inside the callback is not overwritten when the
    // guard is destroyed.
    guard.done = true;
    if (onEnd)
        onEnd();
}

lumar::Routine UltimateOrbitCamera::IE_Rotate_90_Degree(bool isRotate, bool isImmediately)
{
    lumar::Weak<UltimateOrbitCamera> self(this);
    // The previous mode is saved only when no turn is running. A queued turn therefore returns to
    // the mode from before the first one, not to ROTATING_90_DEGREE.
    if (cameraMode_ == CAMERA_MODE::ROTATING_90_DEGREE)
        isWatingRotate90 = true;
    else
        _cameraMode_RotatePrev = cameraMode_;
    while (self.get() != nullptr && self->isWatingRotate90)
        co_await lumar::NextFrame{};
    if (self.get() == nullptr)
        co_return;
    ScriptedMoveGuard guard{self, _cameraMode_RotatePrev,
                            [](UltimateOrbitCamera& c, CAMERA_MODE)
                            {
                                c.isWatingRotate90 = false;
                                c.cameraMode_ = c._cameraMode_RotatePrev;
                            }};
    cameraMode_ = CAMERA_MODE::ROTATING_90_DEGREE;
    isRotated_90_Degree = isRotate;
    const glm::vec3 from = transform().localEulerAngles();
    const glm::vec3 to(from.x, from.y, isRotate ? 90.0f : 0.0f);
    if (!isImmediately)
    {
        // Euler angles as the transform reads them (Z, then X, then Y).
        lumar::Transform& tr = transform();
        // The transform itself converts the Euler angles: the end pose is written, read back as a
        // quaternion and undone before the routine yields a frame.
        tr.SetLocalEulerAngles(to);
        const glm::quat toRotation = tr.localRotation();
        tr.SetLocalEulerAngles(from);
        const glm::quat start = tr.localRotation();
        float t = 0.0f;
        while (true)
        {
            UltimateOrbitCamera* c = self.get();
            if (c == nullptr)
                co_return;
            if (t >= 1.0f || c->isWatingRotate90)
                break;
            c->transform().SetLocalRotation(glm::slerp(start, toRotation, t));
            co_await lumar::NextFrame{};
            // A factor of 4 makes the turn last a quarter of a second of game time.
            t += lumar::Time::deltaTime() * 4.0f;
        }
    }
    UltimateOrbitCamera* c = self.get();
    // The two angles trade roles with the roll, and the sign follows the rolled up axis. Portrait
    // (30, 10) becomes (-10, 30) in landscape, and turning back gives (30, 10) again.
    const float ax = c->_x;
    const float ay = c->_y;
    if (c->isRotated_90_Degree)
    {
        c->_x = -ay;
        c->_y = ax;
    }
    else
    {
        c->_x = ay;
        c->_y = -ax;
    }
    c->transform().SetLocalEulerAngles(to);
    c->isWatingRotate90 = false;
    c->cameraMode_ = c->_cameraMode_RotatePrev;
    guard.done = true;
}

} // namespace ExpansionMap
