/*
 * Turns an area in screen pixels into anchors, so that the rectangle takes the same share of its
 * parent. Start applies the safe area once; after a change of the area or the screen size,
 * SetRectTransformSafeArea has to be called again.
 */
#include "game/ui/widgets/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ExpansionMap
{

using lumar::ui::RectTransform;

void SafeArea::Start()
{
    SetRectTransformSafeArea();
}

void SafeArea::SetRectTransformSafeArea()
{
    auto* panel = GetComponent<RectTransform>();
    if (!panel)
    {
        lumar::Log::Warning("need panel.");
        return;
    }
    ApplySafeArea(*panel, GetSafeArea());
}

void SafeArea::SetRectTransformStandard()
{
    auto* panel = GetComponent<RectTransform>();
    if (!panel)
    {
        lumar::Log::Warning("need panel.");
        return;
    }
    const glm::vec2 screen = lumar::ui::Canvas::ScreenSize();
    ApplySafeArea(*panel, {0.0f, 0.0f, screen.x, screen.y});
}

void SafeArea::ApplySafeArea(RectTransform& panel, glm::vec4 area)
{
    const glm::vec2 screen = lumar::ui::Canvas::ScreenSize();
    // A screen without a size would lead to a division by zero below, so the rectangle is left as
    // it is.
    if (screen.x <= 0.0f || screen.y <= 0.0f)
        return;
    // With position and size delta at zero, the anchors alone decide the edges.
    panel.SetAnchoredPosition({0.0f, 0.0f});
    panel.SetSizeDelta({0.0f, 0.0f});
    panel.SetAnchorMin(glm::vec2(area.x, area.y) / screen);
    // On a 1000 x 2000 screen, an area of (0, 100, 1000, 1800) gives anchors (0, 0.05) and (1,
    // 0.95).
    panel.SetAnchorMax((glm::vec2(area.x, area.y) + glm::vec2(area.z, area.w)) / screen);
}

glm::vec4 SafeArea::GetSafeArea()
{
    if (safeAreaSource)
        return safeAreaSource();
    const glm::vec2 screen = lumar::ui::Canvas::ScreenSize();
    return {0.0f, 0.0f, screen.x, screen.y};
}

} // namespace ExpansionMap
