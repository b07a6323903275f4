#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace lumar::render
{

RenderTexture::RenderTexture(int w, int h, int depth, RenderTextureFormat fmt)
    : width(std::max(1, w)), height(std::max(1, h)), depthBits(depth), format(fmt)
{
    wrapMode = WrapMode::Clamp;
}

} // namespace lumar::render
