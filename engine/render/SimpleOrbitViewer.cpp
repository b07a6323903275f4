/*
 * Turns one-finger drags and pinches into yaw, pitch and distance, then rebuilds the camera's pose
 * from those three in each late update.
 */
#include "engine/render/SimpleOrbitViewer.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/platform/Input.h"

namespace lumar::render
{

void SimpleOrbitViewer::Start()
{
    Apply();
}

void SimpleOrbitViewer::LateUpdate()
{
    using platform::Input;
    using platform::TouchPhase;
    if (Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Moved)
    {
        const glm::vec2 d = Input::GetTouch(0).deltaPosition;
        yaw += d.x * degreesPerPixel;
        // The limits stop short of 90 degrees, so the view cannot tip over the top.
        pitch = std::clamp(pitch - d.y * degreesPerPixel, -60.0f, 80.0f);
    }
    distance = std::clamp(distance - Input::pinchDelta() * 0.03f, minDistance, maxDistance);
    Apply();
}

void SimpleOrbitViewer::Apply()
{
    const glm::quat rot = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
                          glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
    transform().SetRotation(rot);
    // With yaw 0, pitch 30 and distance 20 the offset is about (0, 10, -17.3): above and behind
    // the target, looking at it.
    transform().SetPosition(target + rot * glm::vec3(0, 0, -distance));
}

} // namespace lumar::render
