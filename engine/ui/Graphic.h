#pragma once

#include "engine/core/Component.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Rect.h"

#include <glm/vec4.hpp>

namespace lumar::ui
{

class Canvas;
class RectTransform;

// What a graphic needs while it adds its quads.
struct GraphicContext
{
    DrawList& list;
    float screenScale = 1.0f;   // screen pixels per canvas unit
    float alpha = 1.0f;         // combined canvas-group alpha
    const Rect* clip = nullptr; // screen pixels, from the masks above
};

// Base of everything the UI draws and hits. Its rectangle is its RectTransform's (added on Awake).
// Raycasts hit a graphic when raycastTarget is on and the point is inside its rectangle.
class Graphic : public Component
{
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    void Awake() override;

    RectTransform& rectTransform() const;
    // Adds the graphic's quads in draw order.
    virtual void Populate(GraphicContext& context) = 0;
    // True when a point in canvas space hits this graphic.
    virtual bool Raycast(glm::vec2 canvasPoint) const;
    // Applied by the colour-tint transition of selectables (multiplies `color`).
    glm::vec4 tint{1.0f};

protected:
    // Own space to screen pixels for this frame; compute once per Populate.
    struct Placement
    {
        glm::vec2 pivot{0.0f}; // canvas space
        glm::vec2 scale{1.0f};
        float cosine = 1.0f;
        float sine = 0.0f;
        float screenScale = 1.0f;
        glm::vec2 ToScreen(glm::vec2 local) const;
    };
    Placement Place(const GraphicContext& context) const;
    // Adds a quad given in own space (the pivot at the origin).
    void EmitQuad(GraphicContext& context, const Rect& local, const glm::vec4& uv, const glm::vec4& quadColor,
                  const UiTexture& texture) const;
    void EmitQuad(GraphicContext& context, const Placement& placement, const Rect& local, const glm::vec4& uv,
                  const glm::vec4& quadColor, const UiTexture& texture) const;
    glm::vec4 DrawColor(const GraphicContext& context) const
    {
        glm::vec4 c = color * tint;
        c.a *= context.alpha;
        return c;
    }
};

// A graphic that draws nothing but receives touches.
class EmptyGraphic : public Graphic
{
public:
    void Populate(GraphicContext&) override {}
};

} // namespace lumar::ui
