/*
 * Maps anchor and pivot presets to the fractions that RectLayout computes with, and derives a
 * canvas scale from screen and reference sizes. The preset tables are indexed by the enum's
 * numeric value, so their row order must match the enums.
 */
#include "engine/ui/RectLayout.h"

#include <cmath>

namespace lumar::ui
{

void RectLayout::SetAnchor(AnchorPresets preset, int offsetX, int offsetY)
{
    anchoredPosition = {static_cast<float>(offsetX), static_cast<float>(offsetY)};
    struct Anchors
    {
        glm::vec2 min;
        glm::vec2 max;
    };
    static const Anchors kTable[] = {
        {{0, 1}, {0, 1}},
        {{0.5f, 1}, {0.5f, 1}},
        {{1, 1}, {1, 1}},
        {{0, 0.5f}, {0, 0.5f}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}},
        {{1, 0.5f}, {1, 0.5f}},
        {{0, 0}, {0, 0}},
        {{0.5f, 0}, {0.5f, 0}},
        {{1, 0}, {1, 0}},
        {{0, 0}, {0, 0}},
        {{0, 0}, {0, 1}},
        {{1, 0}, {1, 1}},
        {{0.5f, 0}, {0.5f, 1}},
        {{0, 1}, {1, 1}},
        {{0, 0.5f}, {1, 0.5f}},
        {{0, 0}, {1, 0}},
        {{0, 0}, {1, 1}},
    };
    const int i = static_cast<int>(preset);
    // The BottomStretch row only keeps later indices aligned. An early return here still leaves
    // the new anchored position in place.
    if (i < 0 || i > 16 || preset == AnchorPresets::BottomStretch)
        return;
    anchorMin = kTable[i].min;
    anchorMax = kTable[i].max;
}

void RectLayout::SetPivot(PivotPresets preset)
{
    static const glm::vec2 kTable[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0, 0.5f}, {0.5f, 0.5f},
                                       {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
    const int i = static_cast<int>(preset);
    if (i < 0 || i > 8)
        return;
    pivot = kTable[i];
}

float CanvasScaleFactor(glm::vec2 screen, glm::vec2 reference, float match)
{
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0)
        return 1.0f;
    // Blending logarithms lets opposite ratios cancel: ratios 2 and 0.5 give 1 and -1, which at
    // match 0.5 blend to 0, a scale of 1.
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    return std::exp2(logW + (logH - logW) * std::clamp(match, 0.0f, 1.0f));
}

} // namespace lumar::ui
