#pragma once

#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/CameraMath.h"
#include "engine/render/Image.h"

namespace lumar::render
{

class Material;
class Mesh;
class RenderTexture;
class Shader;
class TextureBase;

// Per-camera values every draw sees (the engine's standard uniforms).
struct ViewUniforms
{
    glm::mat4 view{1.0f};
    glm::mat4 proj{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec4 time{0.0f};                             // (t/20, t, 2t, 3t) in seconds
    glm::vec4 lightDirection{0.0f, 1.0f, 0.0f, 0.0f}; // towards the light
    glm::vec4 lightColor{1.0f};
    glm::vec4 ambientColor{0.4f, 0.4f, 0.4f, 1.0f};
    glm::vec4 screenParams{1.0f}; // (width, height, 1 + 1/width, 1 + 1/height) of the target
};

// What the renderer asks of a graphics API. The null backend does nothing and reads back blank pictures.
class RenderBackend
{
public:
    virtual ~RenderBackend() = default;
    virtual bool IsNull() const = 0;
    // Makes sure the screen buffer has this size (the render resolution).
    virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
    // Selects the target (null: the screen buffer) and the viewport in its pixels.
    virtual void SetTarget(RenderTexture* target, const PixelRect& viewport) = 0;
    virtual void Clear(bool color, bool depth, const glm::vec4& clearColor) = 0;
    virtual void Draw(const Mesh& mesh, const Material& material, const Shader& shader, int pass,
                      const ViewUniforms& view, const glm::mat4& model) = 0;
    // Draws the mesh once for each of `count` object matrices, in that order, in one call of the shader's
    // instanced variant (the renderer asks only for shaders with `instancing`). This default draws them
    // one by one.
    virtual void DrawInstanced(const Mesh& mesh, const Material& material, const Shader& shader, int pass,
                               const ViewUniforms& view, const glm::mat4* models, int count)
    {
        for (int i = 0; i < count; ++i)
            Draw(mesh, material, shader, pass, view, models[i]);
    }
    // Draws a full-target pass of material (or a plain copy without one) sampling src as "_MainTex".
    virtual void Blit(const TextureBase* src, RenderTexture* dst, const Material* material, int pass) = 0;
    // Reads a rectangle (bottom-left origin) of a target (null: the screen buffer); rows from the top.
    virtual Image ReadPixels(RenderTexture* source, int x, int y, int w, int h, bool alpha) = 0;
    // The API's name of a texture for overlay drawing (made or uploaded as needed); 0 when there is none.
    virtual std::uint32_t NativeTextureId(const TextureBase&) { return 0; }
    // Binds the screen buffer with default state for overlay drawing.
    virtual void BindScreenForOverlay(int width, int height) = 0;
    // Shows the screen buffer in the window's drawable area.
    virtual void Present(int windowWidth, int windowHeight) = 0;
};

} // namespace lumar::render
