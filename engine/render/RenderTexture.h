#pragma once

#include <memory>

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

    // A texture from a pool of released ones of the same size, depth and format (or a new one).
    // Hand it back with ReleaseTemporary when done; it may then be given out again.
    static std::shared_ptr<RenderTexture> GetTemporary(int w, int h, int depth = 0,
                                                       RenderTextureFormat fmt = RenderTextureFormat::ARGB32);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Empties the pool (its textures are freed once nobody holds them).
    static void ClearTemporaryPool();

private:
    int width;
    int height;
    int depthBits;
    RenderTextureFormat format;
};

} // namespace lumar::render
