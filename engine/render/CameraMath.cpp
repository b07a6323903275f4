/*
 * Builds camera matrices and uses them to convert between world and screen space. ProjectionMatrix
 * and ViewMatrix supply the proj and view that ScreenPointToRay and WorldToScreenPoint take, and
 * BoxInFrustum expects their product, proj * view. They share a left-handed view space and clip
 * depth from -w to w, so a change of convention has to be made in all of them.
 */
#include "engine/render/CameraMath.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace lumar::render::CameraMath
{

glm::mat4 ProjectionMatrix(const Projection& p, float aspect)
{
    // NaN passes the <= 0 comparison, so isfinite is needed to catch it.
    if (aspect <= 0.0f || !std::isfinite(aspect))
        aspect = 1.0f;
    if (p.orthographic)
    {
        const float h = p.orthographicSize;
        const float w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, p.nearClip, p.farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(p.fieldOfView), aspect, p.nearClip, p.farClip);
}

glm::mat4 ViewMatrix(const glm::mat4& cameraToWorld)
{
    glm::mat4 m(1.0f);
    // Unit axes drop the scale: an axis of length 2 would otherwise halve view-space distances.
    m[0] = glm::vec4(glm::normalize(glm::vec3(cameraToWorld[0])), 0.0f);
    m[1] = glm::vec4(glm::normalize(glm::vec3(cameraToWorld[1])), 0.0f);
    m[2] = glm::vec4(glm::normalize(glm::vec3(cameraToWorld[2])), 0.0f);
    m[3] = cameraToWorld[3];
    return glm::inverse(m);
}

Ray ScreenPointToRay(const glm::vec2& screen, const glm::mat4& view, const glm::mat4& proj,
                     const PixelRect& viewport)
{
    // With viewport x 100 and width 800, pixel 300 gives 2 * 200 / 800 - 1 = -0.5.
    const float nx = 2.0f * (screen.x - viewport.x) / viewport.width - 1.0f;
    const float ny = 2.0f * (screen.y - viewport.y) / viewport.height - 1.0f;
    const glm::mat4 inv = glm::inverse(proj * view);
    glm::vec4 a = inv * glm::vec4(nx, ny, -1.0f, 1.0f);
    glm::vec4 b = inv * glm::vec4(nx, ny, 1.0f, 1.0f);
    a /= a.w;
    b /= b.w;
    Ray ray;
    ray.origin = glm::vec3(a);
    ray.direction = glm::normalize(glm::vec3(b) - glm::vec3(a));
    return ray;
}

glm::vec3 WorldToScreenPoint(const glm::vec3& world, const glm::mat4& view, const glm::mat4& proj,
                             const PixelRect& viewport)
{
    const glm::vec4 viewPos = view * glm::vec4(world, 1.0f);
    glm::vec4 clip = proj * viewPos;
    // A point in the camera's own plane has w = 0 under perspective; this keeps the division
    // finite.
    if (std::abs(clip.w) < 1e-12f)
        clip.w = 1e-12f;
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {viewport.x + (ndc.x + 1.0f) * 0.5f * viewport.width,
            viewport.y + (ndc.y + 1.0f) * 0.5f * viewport.height, viewPos.z};
}

bool BoxInFrustum(const glm::vec3& min, const glm::vec3& max, const glm::mat4& viewProj)
{
    // A box is outside when all eight corners are beyond one clip plane.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
    {
        // The bits of i pick the corner: 5 (binary 101) takes max.x, min.y, max.z.
        const glm::vec4 c = viewProj * glm::vec4((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y,
                                                 (i & 4) ? max.z : min.z, 1.0f);
        // Comparing with w before any division keeps the test valid for corners behind the camera.
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
    }
    for (int n : outside)
        if (n == 8)
            return false;
    return true;
}

} // namespace lumar::render::CameraMath
