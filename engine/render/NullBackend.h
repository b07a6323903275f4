/*
 * Lets the renderer run without a graphics API by accepting drawing requests and ignoring them,
 * while pixel reads still return an image of the requested size and channel count.
 */
#pragma once

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"

namespace lumar::render
{

// Headless backend: no GL calls; read-backs are black pictures of the asked size.
class NullBackend final : public RenderBackend
{
public:
    bool IsNull() const override { return true; }
    void BeginFrame(int, int) override {}
    void SetTarget(RenderTexture*, const PixelRect&) override {}
    void Clear(bool, bool, const glm::vec4&) override {}
    void Draw(const Mesh&, const Material&, const Shader&, int, const ViewUniforms&,
              const glm::mat4&) override
    {
    }
    // Overridden because the base version would call Draw once per matrix, to no effect.
    void DrawInstanced(const Mesh&, const Material&, const Shader&, int, const ViewUniforms&,
                       const glm::mat4*, int) override
    {
    }
    void Blit(const TextureBase*, RenderTexture*, const Material*, int) override {}
    Image ReadPixels(RenderTexture*, int, int, int w, int h, bool alpha) override
    {
        Image img(w, h, alpha ? 4 : 3);
        // Alpha is every fourth byte starting at 3, so a 2 x 1 read with alpha sets bytes 3 and 7
        // and comes back opaque.
        if (alpha)
            for (std::size_t i = 3; i < img.pixels.size(); i += 4)
                img.pixels[i] = 255;
        return img;
    }
    void BindScreenForOverlay(int, int) override {}
    void Present(int, int) override {}
};

} // namespace lumar::render
