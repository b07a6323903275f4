#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Fwd.h"
#include "game/base/CSingletonMonobehaviour.h"
#include "game/scene/CCameraViewProperty.h"
#include "game/scene/UltimateOrbitCamera.h"
#include "game/tables/MapCode.h"

namespace ExpansionMap
{

class RefFish;

// The facade through which the game moves the camera: sets the orbit camera's target, mode, distances
// and clip planes, applies the map's presets, turns a tap on a fish or the stone into a focus on it,
// and eases the main camera's tilt and field of view.
class CCameraManager : public CSingletonMonobehaviour<CCameraManager>
{
public:
    using CAMERA_MODE = UltimateOrbitCamera::CAMERA_MODE;
    using VIEW_TARGET = CCameraViewProperty::VIEW_TARGET;
    enum class PLAY_MODE : int32_t
    {
        ALWAYS = 0,
    };

    static constexpr float RETURN_STANDARD_TIME = 2.0f;
    // Pixels a touch may move between down and up and still be a tap.
    static constexpr float kTapSlop = 10.0f;
    static constexpr float kTapRayLength = 10000.0f;

    // Makes the map's presets under this object.
    void CreateViewProperties(MAP_CODE mapCode);
    // Keeps the orbit camera, tells the environment manager, takes its target as the initial one and
    // finds the water surface.
    void Initialize(UltimateOrbitCamera* orbitCamera);

    void SetCameraFocus(lumar::Transform* target, bool touchEnable, float targetDistance, float nearClipPlane,
                        PLAY_MODE playMode, CAMERA_MODE cameraMode, float zoomSpeed, float zoomFactor,
                        float tmpPosX, float tmpPosY, float tmpPosZ, float maxDistance, float farClipPlane,
                        float rotationX, float rotationY, float rotationZ, float fov, float angle);
    // Focus on an object with the distance its tag gives, in ORBIT_CUSTOM.
    void SetCameraFocusTarget(lumar::Transform* target, bool touchEnable);
    // Focus on the preset of a state; a missing preset logs and changes nothing.
    void SetCameraFocusToViewProperty(VIEW_TARGET state, CAMERA_MODE cam_mode);
    static float GetDistanceFromTag(const lumar::Transform* target);
    static float GetFishYPosFromMenuOpenState();
    // The stone view in ORBIT_CUSTOM, then the camera's ease home over time seconds.
    void ViewReset(float time, std::function<void()> onEnd);
    lumar::Routine IE_ViewReset(float time, std::function<void()> onEnd);
    void TurnOn(PLAY_MODE mode);
    void TurnOff();
    void SaveTouchEnable();
    void LoadTouchEnable();
    void EnableWaterClipping(bool enable);
    lumar::render::LowPolyWater* GetWater();
    void SetStoneViewHeight();
    bool IsFishTargeted() const;
    const RefFish* GetTargetedFish() const;
    bool IsCustomObjectTargeted() const;
    int GetCustomObjectId() const;
    lumar::Transform* GetTargetObject() const { return currentTargetObject.get(); }

    UltimateOrbitCamera* OrbitCamera() const { return orbitCamera_.get(); }
    CCameraViewProperty* viewProperty() const { return viewProperty_.get(); }
    bool setTargetLock() const { return setTargetLock_; }
    void SetTargetLock(bool value) { setTargetLock_ = value; }
    lumar::Transform* shadowCameraTarget() const { return shadowCameraTarget_.get(); }
    void SetShadowCameraTarget(lumar::Transform* value) { shadowCameraTarget_ = value; }
    bool isInit() const { return isInit_; }
    // The camera that draws the game: the render camera in the orbit camera's rig, else the main one.
    lumar::render::Camera* MainCamera() const;

    // Tap to focus (one frame of it).
    void TapToFocus();
    // Tilt and field of view toward the targets by unscaled time x smoothSpeed.
    void SmoothMainCamera();

    void Update() override { TapToFocus(); }
    void LateUpdate() override { SmoothMainCamera(); }
    void OnDisable() override { StopAllCoroutines(); }

    CAMERA_MODE getCameraControlMode = CAMERA_MODE::ORBIT_CUSTOM;
    bool isAutoInitialize = false;
    lumar::Weak<lumar::Transform> initialTarget;
    lumar::Weak<lumar::Transform> hitObject;
    lumar::Weak<lumar::Transform> currentTargetObject;
    float smoothSpeed = 2.0f;
    glm::vec2 onTouchedPosition{0.0f};
    float smoothTargetFov = 50.0f;
    glm::vec3 smoothTargetRotation{0.0f};
    bool isPlaying = false;
    float durationSpan = 5.0f;
    bool tempTouchEnable = false;

private:
    lumar::Transform* RayHit(const glm::vec2& screen) const;

    lumar::Weak<UltimateOrbitCamera> orbitCamera_;
    lumar::Weak<CCameraViewProperty> viewProperty_;
    lumar::Weak<lumar::Transform> shadowCameraTarget_;
    lumar::Weak<lumar::render::LowPolyWater> waterObject_;
    bool waterSearched_ = false;
    bool setTargetLock_ = false;
    bool isInit_ = false;
};

} // namespace ExpansionMap
