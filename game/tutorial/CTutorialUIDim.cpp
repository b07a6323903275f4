/*
 * Draws the tutorial's shade and decides which touches it takes, both from the same hole
 * rectangle. The hole is kept in canvas space, so drawing converts it to the layer's own space
 * while hit testing compares canvas points directly. Nothing is drawn or hit until the layer is
 * shown.
 */
#include "game/tutorial/CTutorialUIDim.h"

#include "engine/ui/RectTransform.h"

namespace ExpansionMap
{

CTutorialUIDim::CTutorialUIDim()
{
    color = glm::vec4(0.0f, 0.0f, 0.0f, 0.55f);
}

void CTutorialUIDim::Populate(lumar::ui::GraphicContext& context)
{
    if (!shown_)
        return;
    const lumar::ui::RectTransform& rt = rectTransform();
    const lumar::ui::Rect own = rt.rect();
    const glm::vec4 uv(0.0f, 0.0f, 1.0f, 1.0f);
    const glm::vec4 shade = DrawColor(context);
    lumar::ui::UiTexture white;
    white.kind = lumar::ui::UiTexture::Kind::White;
    const Placement placement = Place(context);
    if (!hole_)
    {
        EmitQuad(context, placement, own, uv, shade, white);
        return;
    }
    // The hole in own space, kept inside the layer; four bands around it.
    lumar::ui::Rect h{rt.CanvasToLocal(hole_->min), rt.CanvasToLocal(hole_->max)};
    h = h.Intersect(own);
    // With own (0,0)-(100,100) and h (20,30)-(60,50) the bands are 100x30, 100x50, 20x20 and
    // 40x20. They meet without overlapping, since an overlap would blend the translucent shade
    // twice.
    const lumar::ui::Rect bands[4] = {
        {own.min, {own.max.x, h.min.y}},            // below
        {{own.min.x, h.max.y}, own.max},            // above
        {{own.min.x, h.min.y}, {h.min.x, h.max.y}}, // left
        {{h.max.x, h.min.y}, {own.max.x, h.max.y}}, // right
    };
    for (const lumar::ui::Rect& band : bands)
    {
        // A hole flush with an edge leaves a band without area there.
        if (band.width() > 0.0f && band.height() > 0.0f)
            EmitQuad(context, placement, band, uv, shade, white);
    }
}

bool CTutorialUIDim::Raycast(glm::vec2 canvasPoint) const
{
    if (!shown_ || !hole_ || !raycastTarget)
        return false;
    return rectTransform().CanvasRect().Contains(canvasPoint) && !hole_->Contains(canvasPoint);
}

} // namespace ExpansionMap
