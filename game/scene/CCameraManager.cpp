/*
 * Decides what the orbit camera looks at and how the view settles there. Focus requests, whether
 * from a tap, a tagged object or a view preset, all end in one routine that sets up the orbit
 * camera, changes the clip planes at once and stores the wanted tilt and field of view. A separate
 * smoothing step then moves the lens towards those stored values while the camera has power. The
 * focused object is kept as a weak reference, and the fish and custom object queries read it.
 * Initialize must supply the orbit camera before taps have any effect.
 */
#include "game/scene/CCameraManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LowPolyWater.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/frame/CObjectProperty.h"
#include "game/progression/IFishUnlockPopups.h"
#include "game/progression/ITutorialState.h"
#include "game/scene/ICameraSurroundings.h"
#include "game/scene/ICameraTargets.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
// Turns the short way round. From 350 to 10 the difference of -340 becomes 20, so halfway is 360,
// not 180. The result is not wrapped back into 0 to 360.
float LerpAngle(float from, float to, float t)
{
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    else if (delta < -180.0f)
        delta += 360.0f;
    return from + delta * std::clamp(t, 0.0f, 1.0f);
}

// Only objects with these tags can be focused by a tap.
bool IsFocusTag(const lumar::GameObject& object)
{
    return object.CompareTag("Fish") || object.CompareTag("SanhoStone");
}
} // namespace

void CCameraManager::CreateViewProperties(MAP_CODE mapCode)
{
    viewProperty_ = CCameraViewProperty::Create(mapCode, &transform());
}

void CCameraManager::Initialize(UltimateOrbitCamera* orbitCamera)
{
    orbitCamera_ = orbitCamera;
    if (orbitCamera != nullptr)
    {
        Service<ICameraSurroundings>::Get().SetOrbitCameraTransform(orbitCamera->transform());
        initialTarget = orbitCamera->target;
    }
    // Set even when the orbit camera is null; methods that use the camera check for it separately.
    isInit_ = true;
    GetWater();
}

// The common end of every focus change. Many neighbouring parameters are plain floats, so a
// swapped pair still compiles; note that maxDistance comes before farClipPlane.
void CCameraManager::SetCameraFocus(lumar::Transform* target, bool touchEnable, float targetDistance,
                                    float nearClipPlane, PLAY_MODE playMode, CAMERA_MODE cameraMode,
                                    float zoomSpeed, float zoomFactor, float tmpPosX, float tmpPosY,
                                    float tmpPosZ, float maxDistance, float farClipPlane, float rotationX,
                                    float rotationY, float rotationZ, float fov, float angle)
{
    // Popups go off for every focus change; SetCameraFocusToViewProperty switches them on again
    // afterwards for the stone view.
    Service<IFishUnlockPopups>::Get().DisableFishPopup();
    shadowCameraTarget_ = target;
    UltimateOrbitCamera* camera = orbitCamera_.get();
    // Must be worked out before the target is overwritten below, or it would never report a
    // change. Without an orbit camera each call counts as a change.
    const bool changed = camera == nullptr || camera->target.get() != target;
    if (camera != nullptr)
    {
        camera->SetCameraMode(cameraMode);
        camera->target = target;
        camera->EnableTouchControl(touchEnable);
        camera->targetDistance = targetDistance;
        camera->SetAngle(angle);
    }
    if (lumar::render::Camera* main = MainCamera())
    {
        main->SetNearClipPlane(nearClipPlane);
        main->SetFarClipPlane(farClipPlane);
    }
    // Only stored here; SmoothMainCamera turns and zooms the lens towards these values over the
    // following frames.
    smoothTargetRotation = glm::vec3(rotationX, rotationY, rotationZ);
    smoothTargetFov = fov;
    TurnOn(playMode);
    if (camera != nullptr)
    {
        camera->zoomSpeed = zoomSpeed;
        camera->zoomFactor = zoomFactor;
        camera->tmpPosR = glm::vec3(tmpPosX, tmpPosY, tmpPosZ);
    }
    if (changed)
    {
        if (CUser* user = CUser::Current(); user != nullptr && !user->isDestroyed())
            user->HandleMessage(GAME_MESSAGE::CHANGE_CAMERA_TARGET, MakeGameMessageArgs(target));
        currentTargetObject = target;
    }
    if (camera != nullptr)
    {
        // Depends on currentTargetObject, so it has to follow the update above to judge the new
        // target and not the previous one.
        if (IsFishTargeted())
            camera->tmpPosR_AddPosY = GetFishYPosFromMenuOpenState();
        camera->maxDistance = maxDistance;
    }
}

void CCameraManager::SetCameraFocusTarget(lumar::Transform* target, bool touchEnable)
{
    // Tagged objects have no preset, so the lens is fixed: clip planes 0.3 and 320, maximum
    // distance 50, no tilt and a field of view of 60. Only the distance depends on the tag.
    SetCameraFocus(target, touchEnable, GetDistanceFromTag(target), 0.3f, PLAY_MODE::ALWAYS,
                   CAMERA_MODE::ORBIT_CUSTOM, 10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 50.0f, 320.0f, 0.0f, 0.0f, 0.0f,
                   60.0f, 0.0f);
}

void CCameraManager::SetCameraFocusToViewProperty(VIEW_TARGET state, CAMERA_MODE cam_mode)
{
    UltimateOrbitCamera* camera = orbitCamera_.get();
    if (camera != nullptr)
    {
        // A stone view requested with KEEP does not pull the player away from a fish being viewed:
        // only the height offset is updated for the menu state, and the focus stays.
        if (state == VIEW_TARGET::STONE && cam_mode == CAMERA_MODE::KEEP &&
            camera->CameraMode() == CAMERA_MODE::ORBIT_CUSTOM)
        {
            if (IsFishTargeted())
            {
                camera->tmpPosR_AddPosY = GetFishYPosFromMenuOpenState();
                return;
            }
        }
        else
        {
            camera->tmpPosR_AddPosY = 0.0f;
        }
    }
    CCameraViewProperty* presets = viewProperty_.get();
    CCameraProperty* preset = presets != nullptr ? presets->GetTarget(state) : nullptr;
    // The current focus stays as it was when no preset exists for this state.
    if (preset == nullptr)
    {
        lumar::Log::Error("target is null. ev lv: {}, state: {}", CCameraViewProperty::evolutionLevel(),
                          EnumName(state));
        return;
    }
    const glm::vec3 tilt = preset->transform().eulerAngles();
    // The preset's distance also serves as the z offset, and zooming out is allowed 15 further: a
    // distance of 30 gives a maximum of 45. Touch control keeps its present state.
    SetCameraFocus(&preset->transform(), camera != nullptr && camera->isTouchEnable(), preset->distance,
                   preset->nearClip, PLAY_MODE::ALWAYS, cam_mode, 10.0f, 0.0f, 0.0f, 0.0f, preset->distance,
                   preset->distance + 15.0f, preset->farClip, tilt.x, tilt.y, tilt.z, preset->fieldOfView,
                   0.0f);
    // Replaces the preset transform that SetCameraFocus has just stored, so this has to come after
    // that call.
    shadowCameraTarget_ = Service<ICameraTargets>::Get().StoneCameraTarget();
    if (state == VIEW_TARGET::STONE)
        Service<IFishUnlockPopups>::Get().EnableFishPopup();
}

float CCameraManager::GetDistanceFromTag(const lumar::Transform* target)
{
    // A null target is accepted and gets the same distance as an object without a known tag.
    if (target == nullptr)
        return 8.0f;
    if (target->CompareTag("Fish"))
        return 10.0f;
    if (target->CompareTag("SanhoStone"))
        return 20.0f;
    return 8.0f;
}

float CCameraManager::GetFishYPosFromMenuOpenState()
{
    // The offset shifts a focused fish by -10 while the menu is open.
    return CCameraViewProperty::MenuOpen() ? -10.0f : 0.0f;
}

void CCameraManager::ViewReset(float time, std::function<void()> onEnd)
{
    SetCameraFocusToViewProperty(VIEW_TARGET::STONE, CAMERA_MODE::ORBIT_CUSTOM);
    if (UltimateOrbitCamera* camera = orbitCamera_.get())
        camera->DoViewInit(time, std::move(onEnd));
    else if (onEnd)
        onEnd();
}

// Awaitable form of the reset. Unlike ViewReset it does not focus the stone preset first; it only
// runs the orbit camera's own view reset.
lumar::Routine CCameraManager::IE_ViewReset(float time, std::function<void()> onEnd)
{
    UltimateOrbitCamera* camera = orbitCamera_.get();
    if (camera == nullptr)
    {
        if (onEnd)
            onEnd();
        co_return;
    }
    co_await camera->IE_ViewInit(time, std::move(onEnd));
}

void CCameraManager::TurnOn(PLAY_MODE mode)
{
    StopAllCoroutines();
    // Other modes only stop the running coroutines and leave the camera's power unchanged.
    if (mode == PLAY_MODE::ALWAYS)
    {
        durationSpan = 5.0f;
        isPlaying = false;
        if (UltimateOrbitCamera* camera = orbitCamera_.get())
            camera->SetPower(UltimateOrbitCamera::POWER::ON);
    }
}

void CCameraManager::TurnOff()
{
    StopAllCoroutines();
    // The power is not touched, so SmoothMainCamera goes on. Taps stop focusing, because
    // TapToFocus requires ORBIT_CUSTOM.
    if (UltimateOrbitCamera* camera = orbitCamera_.get())
        camera->SetCameraMode(CAMERA_MODE::KEEP);
}

void CCameraManager::SaveTouchEnable()
{
    // There is one slot, so a second save before a load overwrites the first.
    if (UltimateOrbitCamera* camera = orbitCamera_.get())
        tempTouchEnable = camera->isTouchEnable();
}

void CCameraManager::LoadTouchEnable()
{
    if (UltimateOrbitCamera* camera = orbitCamera_.get())
        camera->EnableTouchControl(tempTouchEnable);
}

void CCameraManager::EnableWaterClipping(bool enable)
{
    if (lumar::render::LowPolyWater* water = GetWater())
        water->SetClipping(enable);
}

lumar::render::LowPolyWater* CCameraManager::GetWater()
{
    if (waterObject_.get() == nullptr && !waterSearched_)
    {
        waterObject_ = lumar::GameObject::FindObjectOfType<lumar::render::LowPolyWater>(true);
        // The flag is set only on success, so a search that finds nothing is repeated at the next
        // call. Once water has been found, its later destruction gives null without another
        // search.
        waterSearched_ = waterObject_.get() != nullptr;
    }
    return waterObject_.get();
}

void CCameraManager::SetStoneViewHeight()
{
    UltimateOrbitCamera* camera = orbitCamera_.get();
    CCameraViewProperty* presets = viewProperty_.get();
    if (camera == nullptr || presets == nullptr)
        return;
    CCameraProperty* preset =
        presets->GetTarget(CCameraViewProperty::MenuOpen() ? VIEW_TARGET::MENU_ON : VIEW_TARGET::MENU_OFF);
    // Moves only the orbit target. The lens, the focused object and the user's target message are
    // left alone, unlike in SetCameraFocus.
    if (preset != nullptr)
        camera->target = &preset->transform();
}

bool CCameraManager::IsFishTargeted() const
{
    // The weak reference gives null once the object is destroyed, so a fish that has gone no
    // longer counts as targeted.
    const lumar::Transform* focused = currentTargetObject.get();
    return focused != nullptr && focused->CompareTag("Fish");
}

const RefFish* CCameraManager::GetTargetedFish() const
{
    lumar::Transform* focused = currentTargetObject.get();
    // This check also proves that focused is not null for the call below.
    if (!IsFishTargeted())
        return nullptr;
    return Service<ICameraTargets>::Get().FishRowOf(focused->gameObject());
}

bool CCameraManager::IsCustomObjectTargeted() const
{
    const lumar::Transform* focused = currentTargetObject.get();
    return focused != nullptr && focused->gameObject().GetComponent<CObjectProperty>() != nullptr;
}

int CCameraManager::GetCustomObjectId() const
{
    const lumar::Transform* focused = currentTargetObject.get();
    const CObjectProperty* property =
        focused != nullptr ? focused->gameObject().GetComponent<CObjectProperty>() : nullptr;
    // 0 stands for no custom object, so a property whose id is 0 looks the same to the caller.
    return property != nullptr ? property->id : 0;
}

lumar::render::Camera* CCameraManager::MainCamera() const
{
    // A camera inside the orbit rig takes precedence; the global main camera is used when there is
    // no rig or the rig contains none.
    if (UltimateOrbitCamera* camera = orbitCamera_.get())
        if (auto* inRig = camera->gameObject().GetComponentInChildren<lumar::render::Camera>())
            return inRig;
    return lumar::render::Camera::main();
}

lumar::Transform* CCameraManager::RayHit(const glm::vec2& screen) const
{
    const lumar::render::Camera* main = MainCamera();
    if (main == nullptr)
        return nullptr;
    const auto ray = main->ScreenPointToRay(screen);
    const auto hit =
        lumar::physics::Physics::Raycast(lumar::physics::Ray{ray.origin, ray.direction}, kTapRayLength);
    return hit ? &hit->transform() : nullptr;
}

void CCameraManager::TapToFocus()
{
    using lumar::platform::Input;
    using lumar::platform::TouchPhase;
    UltimateOrbitCamera* camera = orbitCamera_.get();
    // Taps count only while the player may steer the orbit camera; in other camera modes they are
    // ignored.
    if (!isInit_ || camera == nullptr || !camera->isTouchEnable() ||
        camera->CameraMode() != CAMERA_MODE::ORBIT_CUSTOM || Input::touchCount() == 0)
        return;
    const lumar::platform::Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began)
    {
        // A forced tutorial is checked only at the press, while the target lock is checked at both
        // press and release.
        if (Service<ITutorialState>::Get().IsForcedTutorialPlaying() || setTargetLock_)
            return;
        onTouchedPosition = touch.position;
        lumar::Transform* hit = RayHit(touch.position);
        if (hit != nullptr && IsFocusTag(hit->gameObject()))
            hitObject = hit;
    }
    else if (touch.phase == TouchPhase::Ended)
    {
        if (setTargetLock_)
            return;
        // Each axis is tested on its own, so a drag beyond the slop in either direction moves the
        // view without changing the focus.
        const glm::vec2 moved = glm::abs(touch.position - onTouchedPosition);
        if (moved.x > kTapSlop || moved.y > kTapSlop)
            return;
        onTouchedPosition = glm::vec2(0.0f);
        lumar::Transform* hit = RayHit(touch.position);
        // Press and release must hit the same object. The null test comes first, since an empty
        // hitObject would otherwise match a release over nothing.
        if (hit == nullptr || hit != hitObject.get())
            return;
        currentTargetObject = hit;
        // The target was already stored above, but SetCameraFocus detects a change by the orbit
        // camera's target, so the user is still notified.
        SetCameraFocusTarget(hit, true);
        hitObject.reset();
    }
}

void CCameraManager::SmoothMainCamera()
{
    UltimateOrbitCamera* camera = orbitCamera_.get();
    if (camera == nullptr || camera->power() != UltimateOrbitCamera::POWER::ON)
        return;
    lumar::render::Camera* main = MainCamera();
    if (main == nullptr)
        return;
    // Unscaled time keeps the view settling even when the game's time scale is zero.
    const float t = lumar::Time::unscaledDeltaTime() * smoothSpeed;
    lumar::Transform& tr = main->transform();
    const glm::vec3 now = tr.localEulerAngles();
    tr.SetLocalEulerAngles(glm::vec3(LerpAngle(now.x, smoothTargetRotation.x, t),
                                     LerpAngle(now.y, smoothTargetRotation.y, t),
                                     LerpAngle(now.z, smoothTargetRotation.z, t)));
    // Covers a share of the remaining gap each frame: with t at 0.1, a field of view of 50 heading
    // for 60 goes to 51, then 51.9. The clamp stops a long frame from overshooting, as LerpAngle
    // does for the tilt.
    main->SetFieldOfView(main->fieldOfView() +
                         (smoothTargetFov - main->fieldOfView()) * std::clamp(t, 0.0f, 1.0f));
}

} // namespace ExpansionMap
