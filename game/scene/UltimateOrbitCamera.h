#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/platform/Input.h"

namespace ExpansionMap
{

// The player's view of the aquarium, on the camera rig (the main camera is a child of it). Circles
// `target`: one-finger drags orbit, a two-finger pinch (or the mouse wheel) zooms, six sphere casts
// keep it off the ground and the stone, the motion is damped per frame. ORBIT_ANIMATION eases home
// (or spins slowly); IE_ViewInit and IE_Rotate_90_Degree are scripted moves across frames.
class UltimateOrbitCamera : public lumar::Component
{
public:
    enum class CAMERA_MODE : int32_t
    {
        KEEP = 0,
        ORBIT_ANIMATION = 1,
        ORBIT_CUSTOM = 2,
        VIEW_INIT = 3,
        ROTATING_90_DEGREE = 4,
    };
    enum class POWER : int32_t
    {
        OFF = 0,
        ON = 1,
    };
    enum class ROTATE_MODE : int32_t
    {
        LANDSCAPE = 0,
        PORTRAIT = 1,
    };
    enum class PLATFORM_MODE : int32_t
    {
        NONE = 0,
        EDITOR = 1,
        DEVICE = 2,
    };

    // Collision margins (world units) and the height range of the environment mix.
    static constexpr float MINIMUM_RAY_DISTANCE_FORWARD = 2.0f;
    static constexpr float MINIMUM_RAY_DISTANCE_VERTICAL = 1.0f;
    static constexpr float MINIMUM_RAY_DISTANCE_HORIZONTAL = 2.0f;
    static constexpr float ENV_HEIGHT_ZERO = 0.0f;
    static constexpr float ENV_HEIGHT_TOP_MAX = 30.0f;
    static constexpr float ENV_HEIGHT_BOTTOM_MAX = 20.0f;
    static constexpr int kLimitSlots = 3;

    POWER power() const { return power_; }
    void SetPower(POWER value) { power_ = value; }
    CAMERA_MODE CameraMode() const { return cameraMode_; }
    // Stores modes 1..4 (KEEP and other values keep the current one); a change is logged and stops
    // the rotation velocities.
    void SetCameraMode(CAMERA_MODE value);

    bool isTouchEnable() const { return isTouchEnable_; }
    void SetTouchEnable(bool value) { isTouchEnable_ = value; }
    float x() const { return _x; }
    float y() const { return _y; }
    bool isLimitTouched() const { return isLimitTouched_; }
    void setLimitTouched(bool value) { isLimitTouched_ = value; }
    bool isRotated90Degree() const { return isRotated_90_Degree; }

    // Input variant, touch off, inversion factors, home rotation and the initial angles.
    void Init();
    // Stores the flag; when it changed, sends CHANGE_TOUCH_ENABLE and sets the water clipping to the
    // opposite of the flag.
    void EnableTouchControl(bool isEnable);
    // Starts IE_ViewInit on this component.
    void DoViewInit(float totalTime, std::function<void()> onEnd);
    // Rolls the camera 90 degrees (portrait photo) or back; nothing when already so.
    void Rotate90Degree(bool isRotate, bool isImmediately);
    // Sphere cast (collisionRadius, length distance + 5) from the camera toward the target + addPosition;
    // true with the first object hit.
    bool TryGetRayHit(const lumar::Transform& target, const glm::vec3& addPosition,
                      lumar::Transform*& hitTransform) const;
    void SetAngle(float angle) { angleOnAutoRotate = angle; }
    void SetRecordingMode(bool recording) { isRecoding = recording; }
    void Reset();
    bool IsHolding() const { return holdtime_current >= holdtime_target; }
    void ShowStateLog() const;

    // Eases rotation, pivot and distance home over totalTime seconds of game time, restores the mode
    // and calls onEnd. A second move started meanwhile makes this one jump to its end first.
    lumar::Routine IE_ViewInit(float totalTime, std::function<void()> onEnd);
    lumar::Routine IE_Rotate_90_Degree(bool isRotate, bool isImmediately);

    // Two-finger pan velocity (not applied by the frame step).
    void Calc_TouchVelocity_2Finger();
    // Pulls the distance in to what lies between the target and the camera.
    void Calc_FishCollision();

    // The frame step's parts, in the order the frame runs them.
    void UpdateLimitFlags();
    void UpdateHoldTime();
    void AddTouchVelocity();
    void ApplySpin();
    void ApplyPinch();
    void CollisionCasts();
    void SmoothDistance();
    void RotateHorizontal();
    void RotateVertical();
    void PlaceCamera();
    void OrbitStep();
    void AnimationStep();
    void ReportHeight();
    void UpdateShadow();
    // Target position + tmpPosR, raised by tmpPosR_AddPosY x distance / maxDistance in ORBIT_CUSTOM.
    glm::vec3 DestinationPivot() const;
    // Puts the camera where its moves are heading at once: `distance` = `targetDistance`, the pivot on
    // the destination, the position behind it along the current rotation.
    void JumpToDestination();

    void Start() override { Init(); }
    void LateUpdate() override;

    // --- Settings (authored on the rig) and state ---
    PLATFORM_MODE playerMode = PLATFORM_MODE::NONE;
    lumar::Weak<lumar::Transform> target;
    float distance = 10.0f;
    float maxDistance = 25.0f;
    float minDistance = 5.0f;
    float initialAngleX = 0.0f;
    float initialAngleY = 0.0f;
    bool invertAxisX = false;
    bool invertAxisY = false;
    bool invertAxisZoom = false;
    float xSpeed = 1.0f;
    float ySpeed = 1.0f;
    float xSpeed_2fingerEditor = 1.0f;
    float ySpeed_2fingerEditor = 1.0f;
    float xSpeed_2fingerMobile = 0.05f;
    float ySpeed_2fingerMobile = 0.05f;
    float zoomSpeed = 5.0f;
    float dampeningX = 0.9f;
    float dampeningY = 0.9f;
    float smoothingZoom = 0.1f;
    bool limitY = true;
    float yMinLimit = -60.0f;
    float yMaxLimit = 60.0f;
    float yLimitOffset = 0.0f;
    bool limitX = false;
    float xMinLimit = -60.0f;
    float xMaxLimit = 60.0f;
    float xLimitOffset = 0.0f;
    bool mouseControl = true;
    bool keyboardControl = false;
    bool clickToRotate = true;
    bool leftClickToRotate = true;
    bool rightClickToRotate = false;
    bool autoRotateOn = false;
    bool autoRotateReverse = false;
    float autoRotateSpeed = 0.1f;
    bool SpinEnabled = false;
    bool spinUseAxis = false;
    lumar::platform::KeyCode spinKey = lumar::platform::KeyCode::LeftControl;
    float maxSpinSpeed = 3.0f;
    bool spinning = false;
    float spinSpeed = 0.0f;
    float collisionRadius = 0.25f;
    float xVelocity = 0.0f; // degrees per frame
    float yVelocity = 0.0f;
    float zoomVelocity = 0.0f;
    float targetDistance = 10.0f;
    glm::vec3 position{0.0f};
    int invertXValue = 1;
    int invertYValue = 1;
    int invertZoomValue = 1;
    int autoRotateReverseValue = 1;
    glm::vec3 tmpPos{0.0f};  // smoothed pivot
    glm::vec3 tmpPosR{0.0f}; // pivot offset from the target
    float tmpPosR_AddPosY = 0.0f;
    glm::quat initRotate{1.0f, 0.0f, 0.0f, 0.0f};
    float zoomFactor = 0.0f;
    float pinchDist = 0.0f; // finger distance of the previous pinch frame; 0: no pinch
    float limitPosY = 0.0f; // pixels from the bottom below which touches neither orbit nor pinch
    std::array<bool, kLimitSlots> isLimitTouchedFinger{};
    float angleOnAutoRotate = 0.0f;
    float holdtime_current = 0.0f; // s of unscaled time
    float holdtime_target = 0.1f;
    float addforce_distance = 0.0f;
    bool isRecoding = false;
    bool scanOld = true;
    glm::vec2 oldMidPoint{0.0f};
    float xVelocity_2finger = 0.0f;
    float yVelocity_2finger = 0.0f;
    glm::vec2 deltaMidPoint{0.0f};
    float camHeightRatio = 0.0f;
    float initialDistance = 0.0f;
    bool isWaitingVIewInit = false;
    bool isWatingRotate90 = false;
    float _x = 0.0f; // accumulated horizontal angle used by the limits
    float _y = 0.0f; // accumulated vertical angle

private:
    // A touch that begins here may not orbit (below limitPosY, or over a selected UI element).
    bool BlocksAtBegin(const lumar::platform::Touch& touch) const;
    void ApplyLimit(float& velocity, float& angle, bool limit, float min, float max, float offset);
    void PlaceAt(float dist);

    POWER power_ = POWER::OFF;
    CAMERA_MODE cameraMode_ = CAMERA_MODE::KEEP;
    CAMERA_MODE _cameraMode_RotatePrev = CAMERA_MODE::KEEP;
    bool isRotated_90_Degree = false;
    bool isTouchEnable_ = false;
    bool isLimitTouched_ = false;
};

const char* CameraModeName(UltimateOrbitCamera::CAMERA_MODE mode);

} // namespace ExpansionMap
