/*
 * Derives a camera's viewport, matrices and point conversions from its transform, projection and
 * target. Nothing is cached, so a changed field counts from the next call. The results build on
 * each other: target size gives pixelRect, that gives aspect, and that the projection matrix.
 * Enabling registers the camera with the renderer, whose list main searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace lumar::render
{

void Camera::Render()
{
    Renderer::Get().RenderCamera(*this);
}

int Camera::targetWidth() const
{
    return targetTexture ? targetTexture->Width() : platform::Screen::width();
}

int Camera::targetHeight() const
{
    return targetTexture ? targetTexture->Height() : platform::Screen::height();
}

PixelRect Camera::pixelRect() const
{
    const float w = static_cast<float>(targetWidth());
    const float h = static_cast<float>(targetHeight());
    PixelRect r;
    r.x = rect.x * w;
    r.y = rect.y * h;
    // At least one pixel each way, so that aspect and WorldToViewportPoint do not divide by zero.
    // A rect of (0.5, 0, 0.5, 1) on a 1920x1080 target gives x 960, width 960 and height 1080.
    r.width = std::max(1.0f, rect.z * w);
    r.height = std::max(1.0f, rect.w * h);
    return r;
}

float Camera::aspect() const
{
    const PixelRect r = pixelRect();
    return r.width / r.height;
}

glm::mat4 Camera::worldToCameraMatrix() const
{
    return CameraMath::ViewMatrix(transform().localToWorldMatrix());
}

glm::mat4 Camera::projectionMatrix() const
{
    return CameraMath::ProjectionMatrix(projection, aspect());
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const
{
    return CameraMath::ScreenPointToRay(screen, worldToCameraMatrix(), projectionMatrix(), pixelRect());
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    return CameraMath::WorldToScreenPoint(world, worldToCameraMatrix(), projectionMatrix(), pixelRect());
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const
{
    const Ray ray = ScreenPointToRay(glm::vec2(screen));
    // Distance along the ray that lies `screen.z` in front of the camera.
    const glm::vec3 forward = transform().forward();
    const glm::vec3 camPos = transform().position();
    // The ray need not start at the camera's position, so the depth it starts at is subtracted.
    // For a start 0.5 in front, a cosine of 0.8 and screen.z 10, the distance is (10 - 0.5) / 0.8
    // = 11.875.
    const float originDepth = glm::dot(ray.origin - camPos, forward);
    const float cosAngle = glm::dot(ray.direction, forward);
    // A ray square to the view direction, or pointing backwards, has no usable crossing; its
    // origin is returned instead of dividing by about zero.
    if (cosAngle <= 1e-6f)
        return ray.origin;
    return ray.GetPoint((screen.z - originDepth) / cosAngle);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const
{
    const glm::vec3 s = WorldToScreenPoint(world);
    const PixelRect r = pixelRect();
    return {(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z};
}

Camera* Camera::main()
{
    for (Camera* c : Renderer::Get().cameras())
        if (c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera"))
            return c;
    return nullptr;
}

void Camera::OnEnable()
{
    Renderer::Get().Register(this);
}

void Camera::OnDisable()
{
    Renderer::Get().Unregister(this);
}

} // namespace lumar::render
