/*
 * Reuses render textures through one static pool: a released texture waits there until a request
 * of the same size, depth and format takes it out, in the state its last user left it.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

namespace lumar::render
{

RenderTexture::RenderTexture(int w, int h, int depth, RenderTextureFormat fmt)
    : width(std::max(1, w)), height(std::max(1, h)), depthBits(depth), format(fmt)
{
    wrapMode = WrapMode::Clamp;
}

namespace
{

std::vector<std::shared_ptr<RenderTexture>>& Pool()
{
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}

} // namespace

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int w, int h, int depth, RenderTextureFormat fmt)
{
    auto& pool = Pool();
    for (auto it = pool.begin(); it != pool.end(); ++it)
    {
        const auto& t = *it;
        // The constructor raises sizes below 1 to 1, so the request is clamped too; otherwise 0 x
        // 0 would never match a pooled 1 x 1.
        if (t->Width() == std::max(1, w) && t->Height() == std::max(1, h) && t->DepthBits() == depth &&
            t->Format() == fmt)
        {
            // Copied first, because t refers to the element that erase destroys.
            auto found = t;
            pool.erase(it);
            return found;
        }
    }
    return std::make_shared<RenderTexture>(w, h, depth, fmt);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture)
{
    if (!texture)
        return;
    auto& pool = Pool();
    // A texture released twice is pooled once, or two callers could be given the same one.
    if (std::find(pool.begin(), pool.end(), texture) == pool.end())
        pool.push_back(texture);
}

void RenderTexture::ClearTemporaryPool()
{
    Pool().clear();
}

} // namespace lumar::render
