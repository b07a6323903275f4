#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "engine/platform/Input.h"
#include "engine/render/Fwd.h"
#include "engine/resources/ComponentRegistry.h"

namespace ExpansionMap
{

// The free "map" camera rig shared by CameraMovement and CameraMovement_Origin: a base dragged over the
// ground (terrainLayer), a rotor child turning about its vertical axis, a tilter child pitching, and the
// camera inside moving along its own depth axis to zoom.
//
// Touch gestures read the screen's fingers (the mouse, touch 0, drives the desktop gestures instead):
// one finger drags the ground under it; two pinch to zoom, move up or down together to tilt, and move
// opposite ways vertically to turn. Desktop: wheel zooms, the secondary button with the pointer tilts
// (y) and turns (x); each form drags with the primary button in its own way.
class CameraMovementBase : public lumar::Component
{
public:
    // Mouse axis units per pixel of pointer movement.
    static constexpr float kMouseAxisPerPixel = 0.1f;
    // Screen heights are brought to this many pixels before speeds apply.
    static constexpr float kReferenceHeight = 1080.0f;

    lumar::render::Camera* camera() const;
    lumar::Transform* rotorTransform() const;
    lumar::Transform* tilterTransform() const;

    // Authored references (set in code, or by child path from a prefab at Start).
    lumar::Weak<lumar::render::Camera> cam;
    lumar::Weak<lumar::Transform> rotor;
    lumar::Weak<lumar::Transform> tilter;
    std::string camPath, rotorPath, tilterPath;

    bool mobileMovement = true;
    bool editorMovement = true;
    float mobileMoveSpeed = 7.0f;
    float editorMoveSpeed = 7.0f;
    std::uint32_t terrainLayer = 0xFFFFFFFBu;
    float minXpos = 0.0f, maxXpos = 0.0f; // world x bounds of the base
    float minYpos = 0.0f, maxYpos = 0.0f; // world z bounds of the base
    bool scanOldRay = true;
    bool editorScanOldRay = true;
    glm::vec3 oldRayPos{0.0f};
    glm::vec3 editorOldRayPos{0.0f};
    float mobileRotSpeed = 2.4f;
    float editorRotSpeed = 4.0f;
    float mRotX = 0.0f;
    float mRotY = 0.0f; // desktop tilt, degrees (negative pitch)
    float mobileZoomSpeed = 1.3f;
    float editorZoomSpeed = 4.0f;
    float minZoom = 30.0f;
    float maxZoom = 100.0f;
    float minMovement = 0.0f;     // pinch dead zone, pixels
    float maxMovementY = 1000.0f; // both fingers moving this far vertically in a frame: no zoom
    float mobileTiltSpeed = 4.0f;
    float editorTiltSpeed = 1.0f;
    float minRot = 30.0f;
    float maxRot = 90.0f;
    float rotX = 0.0f; // touch tilt, degrees (negative pitch)
    glm::vec2 oldMidPoint{0.0f};
    bool scanOld = true;

protected:
    // Per-gesture speed factors of a form.
    struct Factors
    {
        float drag, zoom, tilt, rotate;
    };

    // Finds unset references by their child paths under this object.
    void ResolvePaths();
    // Both tilt states from the tilter's current pitch, so the first tilt goes on from there.
    void ReadTilt();
    void TouchGestures(lumar::Transform& base, const Factors& s);
    // Wheel zoom, then (secondary button, no finger) tilt and turn.
    void DesktopZoomTiltRotate(const Factors& s);
    // Moves the base so that the ground under `screen` goes back toward the anchor, kept in the bounds.
    // The first ground hit after `scan` was set becomes the anchor.
    void DragGround(lumar::Transform& base, glm::vec2 screen, bool& scan, glm::vec3& anchor, float factor);
    void ClampBase(lumar::Transform& base) const;

    // The screen's fingers this frame (without the mouse's touch 0).
    static int ScreenTouchCount();
    static void ReadCommonFields(CameraMovementBase& c, const lumar::resources::ComponentRegistry::Json& j);

private:
    std::vector<lumar::platform::Touch> fingers_; // this frame's screen fingers, kept for its capacity
};

} // namespace ExpansionMap
