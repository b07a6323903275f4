/*
 * Runs the touch gestures and then the desktop controls once per frame, passing both the same
 * smoot value in all four factors.
 */
#include "game/scene/CameraMovement_Origin.h"

#include "engine/platform/Input.h"

namespace ExpansionMap
{

void CameraMovement_Origin::Start()
{
    ResolvePaths();
    ReadTilt();
}

void CameraMovement_Origin::Update()
{
    using lumar::platform::Input;
    const Factors s{smoot, smoot, smoot, smoot};
    if (mobileMovement)
        TouchGestures(transform(), s);
    if (!editorMovement)
        return;
    if (Input::GetMouseButton(0) && ScreenTouchCount() == 0)
        DragGround(transform(), Input::mousePosition(), editorScanOldRay, editorOldRayPos,
                   smoot * editorMoveSpeed);
    if (Input::GetMouseButtonUp(0))
    {
        // Releasing the button drops the anchor, so the next press starts a fresh drag.
        editorScanOldRay = true;
        editorOldRayPos = glm::vec3(0.0f);
    }
    DesktopZoomTiltRotate(s);
}

} // namespace ExpansionMap
