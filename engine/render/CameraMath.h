#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace lumar::render
{

struct Ray
{
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Pixel rectangle of the target, origin at the bottom left.
struct PixelRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

// Projection settings of a camera. The camera looks along its local +Z with +Y up and +X to the
// right (a left-handed frame, as the scene data is authored).
struct Projection
{
    bool orthographic = false;
    float fieldOfView = 60.0f;     // vertical, degrees
    float orthographicSize = 5.0f; // half the view height, world units
    float nearClip = 0.3f;
    float farClip = 1000.0f;
};

namespace CameraMath
{

glm::mat4 ProjectionMatrix(const Projection& p, float aspect);
// World-to-camera matrix from the camera's local-to-world matrix (scale is ignored).
glm::mat4 ViewMatrix(const glm::mat4& cameraToWorld);
// Ray from the near plane through a screen point (pixels, bottom-left origin).
Ray ScreenPointToRay(const glm::vec2& screen, const glm::mat4& view, const glm::mat4& proj,
                     const PixelRect& viewport);
// Screen point (pixels, bottom-left origin) of a world point; z is its distance in front of the camera
// along the view axis (negative behind it).
glm::vec3 WorldToScreenPoint(const glm::vec3& world, const glm::mat4& view, const glm::mat4& proj,
                             const PixelRect& viewport);
// True when a layer (0..31) is in a culling mask.
constexpr bool LayerInMask(int layer, unsigned mask)
{
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}
// Conservative frustum test of a world-space box against a view-projection matrix.
bool BoxInFrustum(const glm::vec3& min, const glm::vec3& max, const glm::mat4& viewProj);

} // namespace CameraMath

} // namespace lumar::render
