/*
 * Draws a sprite or a plain rectangle, either whole, in nine slices or partly filled, and draws
 * free textures for RawImage. Populate settles the rectangle, colour, texture and uv, then hands
 * over to the sliced or filled path or emits a single quad. Geometry stays in the graphic's own
 * space until a Placement turns it into screen pixels. The two setters keep the sprite and its
 * name in step.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>

#include <glm/trigonometric.hpp>
#include <cmath>
#include <numbers>

namespace lumar::ui
{

void Image::SetSpriteName(const std::string& value)
{
    spriteName_ = value;
    sprite_ = SpriteRegistry::Shared().GetSprite(value);
}

// Null clears the name too, so the image falls back to an untextured rectangle.
void Image::SetSprite(const Sprite* value)
{
    sprite_ = value;
    spriteName_ = value ? value->name : std::string();
}

void Image::Populate(GraphicContext& context)
{
    Rect r = rectTransform().rect();
    const glm::vec4 c = DrawColor(context);
    UiTexture tex;
    glm::vec4 uv(0, 0, 1, 1);
    if (sprite_)
    {
        tex.kind = UiTexture::Kind::Atlas;
        tex.atlas = sprite_->atlas;
        uv = sprite_->uv();
        // Shrinks one side to fit the sprite's shape and keeps the centre: a square sprite in a
        // 200 by 100 rectangle is drawn 100 by 100. The size test prevents a division by zero, and
        // the smaller rectangle also applies to sliced and filled images.
        if (preserveAspect && sprite_->size().x > 0 && sprite_->size().y > 0)
        {
            const float aspect = sprite_->size().x / sprite_->size().y;
            glm::vec2 size = r.size();
            if (size.x / size.y > aspect)
                size.x = size.y * aspect;
            else
                size.y = size.x / aspect;
            const glm::vec2 centre = r.center();
            r = {centre - size * 0.5f, centre + size * 0.5f};
        }
    }
    switch (type)
    {
    case Type::Sliced:
        // Without a sprite or a border there is nothing to slice, so the plain quad below is used.
        if (sprite_ && sprite_->border != glm::vec4(0.0f))
        {
            PopulateSliced(context, r, c, tex);
            return;
        }
        break;
    case Type::Filled:
        PopulateFilled(context, r, uv, c, tex);
        return;
    case Type::Simple:
        break;
    }
    EmitQuad(context, r, uv, c, tex);
}

// Splits the rectangle into a 3 by 3 grid. Corners keep their border size, edges stretch along one
// axis and the middle along both. The sprite must not be null, which Populate checks before
// calling.
void Image::PopulateSliced(GraphicContext& context, const Rect& r, const glm::vec4& c,
                           const UiTexture& tex) const
{
    const glm::vec4 b = sprite_->border; // left, bottom, right, top in sprite pixels
    const glm::vec4 uv = sprite_->uv();
    const glm::vec2 spriteSize = sprite_->size();
    // Borders shrink together when the rectangle is smaller than both of them.
    const float sx = std::min(1.0f, r.width() / std::max(1.0f, b.x + b.z));
    // Borders of 20 and 20 in a height of 30 give 0.75, so each becomes 15 and the middle row is
    // empty. The lower limit of 1 avoids dividing by zero when there are no borders.
    const float sy = std::min(1.0f, r.height() / std::max(1.0f, b.y + b.w));
    const float xs[4] = {r.min.x, r.min.x + b.x * sx, r.max.x - b.z * sx, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + b.y * sy, r.max.y - b.w * sy, r.max.y};
    const float du = uv.z - uv.x;
    const float dv = uv.w - uv.y;
    // The uv cuts use the full border, not the shrunk one, so a squeezed corner still shows all of
    // its art. A border of 16 on a sprite 64 wide cuts at a quarter of the uv span.
    const float us[4] = {uv.x, uv.x + du * b.x / spriteSize.x, uv.z - du * b.z / spriteSize.x, uv.z};
    const float vs[4] = {uv.y, uv.y + dv * b.y / spriteSize.y, uv.w - dv * b.w / spriteSize.y, uv.w};
    const Placement placement = Place(context);
    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 3; ++x)
        {
            // Skips empty cells, such as those of a zero border or a middle squeezed to nothing.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y])
                continue;
            EmitQuad(context, placement, {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}},
                     {us[x], vs[y], us[x + 1], vs[y + 1]}, c, tex);
        }
    }
}

void Image::PopulateFilled(GraphicContext& context, const Rect& r, const glm::vec4& uv, const glm::vec4& c,
                           const UiTexture& tex) const
{
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f)
        return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical)
    {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Rect q = r;
        glm::vec4 quv = uv;
        // These point into quv, so the writes below change the quad's uv on the chosen axis.
        float* uvMin = axis == 0 ? &quv.x : &quv.y;
        float* uvMax = axis == 0 ? &quv.z : &quv.w;
        const float uvSpan = *uvMax - *uvMin;
        // Origin 0 keeps the left or bottom part, and other values keep the right or top. At 0.25
        // a width of 200 keeps the first or last 50. The uv is cut by the same fraction, so the
        // image is revealed and not squeezed.
        if (fillOrigin == 0)
        {
            q.max[axis] = r.min[axis] + r.size()[axis] * amount;
            *uvMax = *uvMin + uvSpan * amount;
        }
        else
        {
            q.min[axis] = r.max[axis] - r.size()[axis] * amount;
            *uvMin = *uvMax - uvSpan * amount;
        }
        EmitQuad(context, q, quv, c, tex);
        return;
    }
    // Radial: wedges around the centre, each drawn as a quad with two equal corners.
    constexpr int kSegments = 48;
    const float startAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
    const float start = glm::radians(startAngles[std::clamp(fillOrigin, 0, 3)]);
    // Angles grow counter-clockwise with y up, so a clockwise fill sweeps negative.
    const float sweep = 2.0f * std::numbers::pi_v<float> * amount * (fillClockwise ? -1.0f : 1.0f);
    const glm::vec2 centre = r.center();
    const glm::vec2 half = r.size() * 0.5f;
    auto edgePoint = [&](float a)
    {
        glm::vec2 d(std::cos(a), std::sin(a));
        // Dividing by the larger component moves the direction from the circle to a square: 45
        // degrees becomes (1, 1), a corner of the rectangle.
        const float m = std::max(std::abs(d.x), std::abs(d.y));
        return centre + d / m * half; // on the rectangle's border
    };
    auto uvOf = [&](glm::vec2 p)
    {
        // The tiny minimum avoids dividing by zero in an empty rectangle.
        const glm::vec2 t = (p - r.min) / glm::max(r.size(), glm::vec2(1e-6f));
        return glm::vec2(uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y);
    };
    // The wedge count follows the amount: 0.25 gives 12 wedges of 7.5 degrees, and a tiny fill
    // still gets one.
    const int steps = std::max(1, static_cast<int>(std::ceil(kSegments * amount)));
    const Placement placement = Place(context);
    for (int i = 0; i < steps; ++i)
    {
        const glm::vec2 a = edgePoint(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
        const glm::vec2 b = edgePoint(start + sweep * static_cast<float>(i + 1) / static_cast<float>(steps));
        const glm::vec2 pts[4] = {centre, a, b, b};
        glm::vec2 corners[4];
        for (int k = 0; k < 4; ++k)
            corners[k] = placement.ToScreen(pts[k]);
        const glm::vec2 uvs[4] = {uvOf(pts[0]), uvOf(pts[1]), uvOf(pts[2]), uvOf(pts[3])};
        context.list.AddQuadUv(corners, uvs, c, tex, context.clip);
    }
}

void RawImage::Populate(GraphicContext& context)
{
    UiTexture tex;
    // With neither a texture nor an id, the quad is drawn in plain colour.
    tex.kind = texture || textureId ? UiTexture::Kind::Raw : UiTexture::Kind::White;
    tex.rawId = textureId;
    tex.texture = texture.get();
    // The quad carries only a raw pointer, so the list is also given the owning handle.
    context.list.Retain(texture);
    // uvRect holds a corner and a size, while EmitQuad wants minimum and maximum, hence the sums.
    EmitQuad(context, rectTransform().rect(), {uvRect.x, uvRect.y, uvRect.x + uvRect.z, uvRect.y + uvRect.w},
             DrawColor(context), tex);
}

} // namespace lumar::ui
