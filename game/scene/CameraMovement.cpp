/*
 * Drives the camera rig once per frame from touch and mouse input, and teaches the prefab registry
 * to fill both rig variants from JSON. Initialize hands over the rig's parts; Tick then packs this
 * form's four factors and passes them to the shared gesture code, while the primary-button drag is
 * handled here. That drag keeps its state in dragOrigin and condition between frames.
 */
#include "game/scene/CameraMovement.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/scene/CameraMovement_Origin.h"

namespace ExpansionMap
{

void CameraMovement::RegisterComponents()
{
    using lumar::resources::ComponentRegistry;
    if (!ComponentRegistry::IsRegistered("CameraMovement"))
        ComponentRegistry::Register<CameraMovement>("CameraMovement",
                                                    [](CameraMovement& c, const ComponentRegistry::Json& j)
                                                    {
                                                        // Shared fields first, then this form's own; a key
                                                        // absent from the JSON leaves the member's value in
                                                        // place.
                                                        ReadCommonFields(c, j);
                                                        c.smoot_Drag = j.value("smoot_Drag", c.smoot_Drag);
                                                        c.smoot_Zoom = j.value("smoot_Zoom", c.smoot_Zoom);
                                                        c.smoot_Tilt = j.value("smoot_Tilt", c.smoot_Tilt);
                                                        c.smoot_Rotate =
                                                            j.value("smoot_Rotate", c.smoot_Rotate);
                                                    });
    if (!ComponentRegistry::IsRegistered("CameraMovement_Origin"))
        ComponentRegistry::Register<CameraMovement_Origin>(
            "CameraMovement_Origin",
            [](CameraMovement_Origin& c, const ComponentRegistry::Json& j)
            {
                ReadCommonFields(c, j);
                c.smoot = j.value("smoot", c.smoot);
            });
}

void CameraMovement::Initialize(lumar::Transform& baseObject, lumar::Transform& rotorObject,
                                lumar::Transform& tilterObject, lumar::render::Camera& camera)
{
    base = &baseObject;
    rotor = &rotorObject;
    tilter = &tilterObject;
    cam = &camera;
    // Has to follow the tilter assignment, because the starting angle is read through it.
    ReadTilt();
}

void CameraMovement::Tick()
{
    lumar::Transform* moved = base.get();
    if (moved == nullptr || moved->isDestroyed())
        return;
    const Factors s{smoot_Drag, smoot_Zoom, smoot_Tilt, smoot_Rotate};
    if (mobileMovement)
        TouchGestures(*moved, s);
    if (!editorMovement)
        return;
    DesktopDrag(*moved);
    DesktopZoomTiltRotate(s);
}

void CameraMovement::DesktopDrag(lumar::Transform& moved)
{
    using lumar::platform::Input;
    // The press only records where the drag starts; the base moves from the next frame on.
    if (Input::GetMouseButtonDown(0))
    {
        dragOrigin = Input::mousePosition();
        condition = true;
        return;
    }
    if (!Input::GetMouseButton(0))
    {
        condition = false;
        return;
    }
    // Held without a recorded press: there is no origin to measure from.
    if (!condition)
        return;
    const glm::vec2 screen(static_cast<float>(std::max(1, lumar::platform::Screen::width())),
                           static_cast<float>(std::max(1, lumar::platform::Screen::height())));
    const glm::vec2 viewport = (Input::mousePosition() - dragOrigin) / screen;
    const float speed = smoot_Drag * editorMoveSpeed;
    // At factor 2 and speed 7, a pointer moving 192 px right on a 1920 px wide screen gives 0.1 *
    // 14, so the base goes 1.4 units toward negative x.
    moved.SetPosition(moved.position() - glm::vec3(viewport.x * speed, 0.0f, viewport.y * speed));
    // Moving the origin along makes each frame apply just its own increment, not the whole
    // distance since the press.
    dragOrigin = Input::mousePosition();
}

} // namespace ExpansionMap
