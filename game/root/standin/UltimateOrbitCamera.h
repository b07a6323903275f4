#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace lumar::render
{
class SimpleOrbitViewer;
}

namespace ExpansionMap::standin
{

// Where an orbit camera looks from: `distance` behind `pivot`, turned by `yaw` about world up and
// `pitch` about its own right axis (degrees, positive pitch looks down).
struct OrbitView
{
    glm::vec3 pivot{0.0f};
    float distance = 20.0f;
    float yaw = 0.0f;
    float pitch = 0.0f;
};

// Stand-in of the orbit camera, on the map's camera object (with the engine's look-around viewer
// when the game draws). It has the power switch (OFF: its own frame step leaves the transform to
// others), the working pivot `tmpPos` and `targetDistance`, the touch switch with its message, the
// focus goal set by the camera manager and the ease back to the focused view (IE_ViewInit). The
// player's drag and pinch are the viewer's, allowed only in ORBIT_CUSTOM with touch on. Not here:
// the real camera's velocities, limits, collision casts, auto-rotation, 90-degree turn, two-finger
// pan, height report to the audio mixer and shadow-map follow.
class UltimateOrbitCamera : public lumar::Component
{
public:
    enum class POWER : int32_t
    {
        OFF = 0,
        ON = 1,
    };
    enum class CAMERA_MODE : int32_t
    {
        KEEP = 0,
        ORBIT_ANIMATION = 1,
        ORBIT_CUSTOM = 2,
        VIEW_INIT = 3,
        ROTATING_90_DEGREE = 4,
    };

    // Seconds-of-game-time factor of the ease toward the focused view (per frame: dt x 3).
    static constexpr float kAnimationEase = 3.0f;

    // The home view; it becomes the current view and the focus goal, and is applied at once.
    void SetInitialView(const OrbitView& view);
    const OrbitView& initialView() const { return initialView_; }
    // The view the camera moves toward (the camera manager's preset).
    void SetGoal(const OrbitView& view);
    const OrbitView& goal() const { return goal_; }
    // The view the transform shows now.
    OrbitView view() const;

    POWER power() const { return power_; }
    // Switching on takes the transform's current pose as the view (angles from its rotation,
    // `targetDistance` along its line of sight to the pivot), so the camera goes on from where
    // another part left it.
    void SetPower(POWER value);
    CAMERA_MODE CameraMode() const { return mode_; }
    // KEEP (and any value outside 1..4) leaves the mode as it is.
    void SetCameraMode(CAMERA_MODE value);

    bool isTouchEnable() const { return touchEnable_; }
    // Stores the flag; when it changed, sends CHANGE_TOUCH_ENABLE with it and sets the water
    // clipping to its opposite.
    void EnableTouchControl(bool isEnable);
    // Gives touch back once the next custom-orbit move has arrived at its goal (what the camera's own
    // screens do in the full game).
    void GiveTouchBackOnArrival() { touchBackOnArrival_ = true; }

    // Eases rotation, pivot and distance from where they are to the goal over `totalTime` seconds of
    // game time (frame by frame), then restores the previous mode and calls `onEnd` (may be empty).
    // A routine that awaits it waits until it has ended. totalTime <= 0 warns and only calls onEnd.
    lumar::Routine IE_ViewInit(float totalTime, std::function<void()> onEnd);
    bool isViewInitRunning() const { return viewInitRunning_; }

    // Sphere cast (radius collisionRadius, length distance + 5) from the camera toward the target's
    // position + addPosition: the first object hit, or null when nothing is in the way.
    lumar::Transform* TryGetRayHit(const lumar::Transform& target, const glm::vec3& addPosition) const;
    float collisionRadius = 0.25f;

    glm::vec3 tmpPos{0.0f};      // working pivot (world)
    float distance = 20.0f;      // current distance from the pivot
    float targetDistance = 20.0f; // distance the camera approaches
    float yaw = 0.0f;
    float pitch = 0.0f;

    void Awake() override;
    void LateUpdate() override;

private:
    // Places the transform where pivot, distance, yaw and pitch say.
    void Apply();
    void SyncViewer();
    bool Arrived() const;

    lumar::Weak<lumar::render::SimpleOrbitViewer> viewer_;
    OrbitView initialView_;
    OrbitView goal_;
    POWER power_ = POWER::ON;
    CAMERA_MODE mode_ = CAMERA_MODE::ORBIT_CUSTOM;
    bool touchEnable_ = true;
    bool touchBackOnArrival_ = false;
    bool viewInitRunning_ = false;
    bool viewInitCancel_ = false;
};

} // namespace ExpansionMap::standin
