#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace lumar::render
{

struct GlContextState;

// OpenGL 3.3 core backend. Needs a current context when made and for every call.
// The scene is drawn into an off-screen screen buffer; Present scales it into the window.
class GlBackend final : public RenderBackend
{
public:
    GlBackend();
    ~GlBackend() override;

    bool IsNull() const override { return false; }
    void BeginFrame(int screenWidth, int screenHeight) override;
    void SetTarget(RenderTexture* target, const PixelRect& viewport) override;
    void Clear(bool color, bool depth, const glm::vec4& clearColor) override;
    void Draw(const Mesh& mesh, const Material& material, const Shader& shader, int pass,
              const ViewUniforms& view, const glm::mat4& model) override;
    void DrawInstanced(const Mesh& mesh, const Material& material, const Shader& shader, int pass,
                       const ViewUniforms& view, const glm::mat4* models, int count) override;
    void Blit(const TextureBase* src, RenderTexture* dst, const Material* material, int pass) override;
    Image ReadPixels(RenderTexture* source, int x, int y, int w, int h, bool alpha) override;
    std::uint32_t NativeTextureId(const TextureBase& texture) override;
    void BindScreenForOverlay(int width, int height) override;
    void Present(int windowWidth, int windowHeight) override;

    // Renderer string of the context ("llvmpipe (LLVM ...)").
    std::string DeviceName() const;

private:
    // Uploads the mesh and binds the pass's program (its instanced variant when asked) with the material's
    // and the view's values; null when nothing can be drawn.
    struct GlProgram* Prepare(const Mesh& mesh, const Material& material, const Shader& shader, int pass,
                              const ViewUniforms& view, bool instanced, struct GlMesh*& gl);
    std::shared_ptr<GlContextState> state;
};

} // namespace lumar::render
