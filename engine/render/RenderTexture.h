#pragma once

#include "engine/render/Texture.h"

namespace lumar::render
{

enum class RenderTextureFormat
{
    ARGB32,
    RGB565,
    R8,
};

// An off-screen target a camera or a blit draws into; readable as a texture.
// The GPU storage is made on first use and again after a change of size or format.
class RenderTexture : public TextureBase
{
public:
    RenderTexture(int w, int h, int depth = 24, RenderTextureFormat fmt = RenderTextureFormat::ARGB32);

    int Width() const override { return width; }
    int Height() const override { return height; }
    int DepthBits() const { return depthBits; }
    RenderTextureFormat Format() const { return format; }
    // Frees the GPU storage; it is made again when the texture is next drawn into.
    void Release() { gpu.reset(); }
    bool IsCreated() const { return gpu != nullptr; }

private:
    int width;
    int height;
    int depthBits;
    RenderTextureFormat format;
};

} // namespace lumar::render
