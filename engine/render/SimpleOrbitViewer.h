#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace lumar::render
{

// A plain look-around camera for the viewer: dragging (mouse or one finger) turns it around a point,
// the wheel or a pinch moves it nearer or farther. Put it on the object that carries the Camera.
class SimpleOrbitViewer : public Component
{
public:
    glm::vec3 target{0.0f};
    float distance = 16.0f;
    float minDistance = 5.0f;
    float maxDistance = 45.0f;
    float yaw = 0.0f;    // degrees about world up; 0 looks along +Z
    float pitch = 12.0f; // degrees, positive looks down
    float degreesPerPixel = 0.25f;

    void Start() override;
    void LateUpdate() override;
    // Puts the camera where yaw, pitch and distance say.
    void Apply();
};

} // namespace lumar::render
