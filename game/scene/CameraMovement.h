#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Weak.h"
#include "game/scene/CameraMovementBase.h"

namespace ExpansionMap
{

// The free camera rig driven by its owner: Initialize once with the rig, then Tick every frame.
// Desktop drag moves the base by the pointer's movement in viewport units (screen x to world x,
// screen y to world z), opposite to the pointer.
class CameraMovement : public CameraMovementBase
{
public:
    // Registers CameraMovement and CameraMovement_Origin with the prefab component registry (the
    // common fields; cam, rotor and tilter as child paths). Idempotent.
    static void RegisterComponents();

    // Keeps the four parts of the rig and reads the tilter's current pitch.
    void Initialize(lumar::Transform& base, lumar::Transform& rotor, lumar::Transform& tilter,
                    lumar::render::Camera& camera);
    // One frame: the touch gestures (with mobileMovement), then the desktop ones (with editorMovement).
    void Tick();

    float smoot_Drag = 2.0f;
    float smoot_Zoom = 0.16f;
    float smoot_Tilt = 0.015f;
    float smoot_Rotate = 0.005f;
    lumar::Weak<lumar::Transform> base; // the object dragged over the ground
    glm::vec2 dragOrigin{0.0f};         // pointer position of the last desktop drag frame
    bool condition = false;             // a desktop drag is under way

private:
    void DesktopDrag(lumar::Transform& moved);
};

} // namespace ExpansionMap
