#pragma once

#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/CameraMath.h"

namespace lumar::render
{

class RenderTexture;
class Shader;

enum class CameraClearFlags
{
    Skybox,
    SolidColor,
    Depth,
    Nothing
};

// A view of the scene. Enabled cameras are drawn every frame in increasing depth into their target
// texture, or the screen without one. Looks along its object's +Z.
class Camera : public Component
{
public:
    Projection projection;
    unsigned cullingMask = 0xFFFFFFFFu;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;
    // Normalised viewport (x, y, width, height) of the target.
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture;

    float fieldOfView() const { return projection.fieldOfView; }
    void SetFieldOfView(float degrees) { projection.fieldOfView = degrees; }
    bool orthographic() const { return projection.orthographic; }
    void SetOrthographic(bool value) { projection.orthographic = value; }
    float orthographicSize() const { return projection.orthographicSize; }
    void SetOrthographicSize(float value) { projection.orthographicSize = value; }
    float nearClipPlane() const { return projection.nearClip; }
    float farClipPlane() const { return projection.farClip; }
    void SetNearClipPlane(float value) { projection.nearClip = value; }
    void SetFarClipPlane(float value) { projection.farClip = value; }

    // Draws every renderer in the mask with this shader instead of its own (materials' values kept).
    void SetReplacementShader(std::shared_ptr<Shader> shader) { replacementShader = std::move(shader); }
    void ResetReplacementShader() { replacementShader.reset(); }
    const std::shared_ptr<Shader>& GetReplacementShader() const { return replacementShader; }

    // Draws this camera once now (also when disabled).
    void Render();

    // Size of the target (or the screen) in pixels, and the viewport in it.
    int targetWidth() const;
    int targetHeight() const;
    PixelRect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    float aspect() const;

    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    // Screen points are pixels of the target with the origin at the bottom left.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    // z of the result is the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The inverse: screen x, y and a distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;

    // The first enabled camera tagged "MainCamera"; nullptr when none.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Shader> replacementShader;
};

} // namespace lumar::render
