#pragma once

namespace lumar
{
class Transform;
} // namespace lumar

namespace ExpansionMap
{

// The camera focus of the creation scene, handed to the camera manager's SetCameraFocus as it is.
struct CreationCameraFocus
{
    lumar::Transform* target = nullptr;
    bool touchEnable = false;
    float targetDistance = 0.0f;
    float nearClipPlane = 0.3f;
    int playMode = 0;   // ALWAYS
    int cameraMode = 1; // ORBIT_ANIMATION
    float zoomSpeed = 10.0f;
    float zoomFactor = 0.0f;
    float tmpPosX = 0.0f;
    float tmpPosY = 1.0f;
    float tmpPosZ = 0.0f;
    float maxDistance = 50.0f;
    float farClipPlane = 320.0f;
    float rotationX = 16.0f;
    float rotationY = 0.0f;
    float rotationZ = 0.0f;
    float fov = 50.0f;
    float angle = 0.0f;
};

} // namespace ExpansionMap
