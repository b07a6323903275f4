#pragma once

#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace lumar::render
{
class TextureBase;
}

namespace lumar::ui
{

struct Sprite;

// Draws an atlas sprite (or a plain colour without one), tinted by `color`.
class Image : public Graphic
{
public:
    enum class Type
    {
        Simple,
        Sliced, // the sprite's border keeps its size; the middle stretches
        Filled, // only `fillAmount` of it, by `fillMethod`
    };
    enum class FillMethod
    {
        Horizontal, // origin 0 = left, 1 = right
        Vertical,   // origin 0 = bottom, 1 = top
        Radial360,  // origin 0 = bottom, 1 = right, 2 = top, 3 = left
    };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Looks the sprite up by name in the shared sprite registry (null name or unknown: no sprite).
    void SetSpriteName(const std::string& spriteName);
    void SetSprite(const Sprite* value);
    const Sprite* sprite() const { return sprite_; }
    const std::string& spriteName() const { return spriteName_; }

    void Populate(GraphicContext& context) override;

private:
    void PopulateSliced(GraphicContext& context, const Rect& r, const glm::vec4& c,
                        const UiTexture& tex) const;
    void PopulateFilled(GraphicContext& context, const Rect& r, const glm::vec4& uv, const glm::vec4& c,
                        const UiTexture& tex) const;

    const Sprite* sprite_ = nullptr;
    std::string spriteName_;
};

// Draws a texture with a UV rectangle (x, y, w, h; v up, as a render texture's rows): the renderer's
// `texture` (a render texture a camera draws into, a photo) when set, else a GL texture by id.
// Without either it is a plain rectangle of its colour.
class RawImage : public Graphic
{
public:
    std::shared_ptr<render::TextureBase> texture;
    std::uint32_t textureId = 0;
    glm::vec4 uvRect{0, 0, 1, 1};

    void Populate(GraphicContext& context) override;
};

} // namespace lumar::ui
