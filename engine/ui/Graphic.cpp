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

void Graphic::EmitQuad(GraphicContext& context, const Rect& local, const glm::vec4& uv, const glm::vec4& quadColor,
                       const UiTexture& texture) const
{
    const RectTransform& rt = rectTransform();
    const glm::vec2 pivot = rt.CanvasPivot();
    const glm::vec2 scale = rt.CanvasScale();
    const float angle = glm::radians(transform().localEulerAngles().z);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const glm::vec2 locals[4] = {local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
    glm::vec2 corners[4];
    for (int i = 0; i < 4; ++i)
    {
        const glm::vec2 p = locals[i] * scale;
        const glm::vec2 r = angle == 0.0f ? p : glm::vec2(p.x * c - p.y * s, p.x * s + p.y * c);
        corners[i] = (pivot + r) * context.screenScale;
    }
    context.list.AddQuad(corners, uv, quadColor, texture, context.clip);
}

} // namespace lumar::ui
