/*
 * Takes rectangles in a graphic's own space, with the pivot at the origin, to screen pixels and
 * adds them to the draw list. Place gathers pivot, scale, rotation and screen scale,
 * Placement::ToScreen applies them to a point, and EmitQuad does so for four corners. Code that
 * adds several quads can compute one Placement and pass it to each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace lumar::ui
{

void Graphic::Awake()
{
    EnsureRect(gameObject());
}

RectTransform& Graphic::rectTransform() const
{
    return EnsureRect(gameObject());
}

bool Graphic::Raycast(glm::vec2 canvasPoint) const
{
    return raycastTarget && rectTransform().CanvasRect().Contains(canvasPoint);
}

glm::vec2 Graphic::Placement::ToScreen(glm::vec2 local) const
{
    // Order matters: scale, rotate, move to the pivot, then convert to pixels. Local (10, 0) with
    // scale 2, a 90 degree turn, pivot (100, 50) and screen scale 2 ends at (200, 140).
    const glm::vec2 p = local * scale;
    const glm::vec2 r(p.x * cosine - p.y * sine, p.x * sine + p.y * cosine);
    return (pivot + r) * screenScale;
}

Graphic::Placement Graphic::Place(const GraphicContext& context) const
{
    const RectTransform& rt = rectTransform();
    Placement p;
    p.pivot = rt.CanvasPivot();
    p.scale = rt.CanvasScale();
    const float z = transform().localRotation().z;
    if (z != 0.0f)
    {
        const float angle = glm::radians(transform().localEulerAngles().z);
        p.cosine = std::cos(angle);
        p.sine = std::sin(angle);
    }
    p.screenScale = context.screenScale;
    return p;
}

void Graphic::EmitQuad(GraphicContext& context, const Rect& local, const glm::vec4& uv,
                       const glm::vec4& quadColor, const UiTexture& texture) const
{
    EmitQuad(context, Place(context), local, uv, quadColor, texture);
}

void Graphic::EmitQuad(GraphicContext& context, const Placement& placement, const Rect& local,
                       const glm::vec4& uv, const glm::vec4& quadColor, const UiTexture& texture) const
{
    // Corners run counter-clockwise from the minimum, with y up.
    const glm::vec2 corners[4] = {
        placement.ToScreen(local.min), placement.ToScreen({local.max.x, local.min.y}),
        placement.ToScreen(local.max), placement.ToScreen({local.min.x, local.max.y})};
    context.list.AddQuad(corners, uv, quadColor, texture, context.clip);
}

} // namespace lumar::ui
