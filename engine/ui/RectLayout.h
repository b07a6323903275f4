#pragma once

#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

namespace lumar::ui
{

enum class AnchorPresets
{
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottonCenter = 7,
    BottomRight = 8,
    BottomStretch = 9,
    VertStretchLeft = 10,
    VertStretchRight = 11,
    VertStretchCenter = 12,
    HorStretchTop = 13,
    HorStretchMiddle = 14,
    HorStretchBottom = 15,
    StretchAll = 16,
};

enum class PivotPresets
{
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

// The placement of a UI rectangle inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (fraction of itself), the size beyond the anchors' span and the pivot's offset from the
// anchor reference point. Pure value maths; RectTransform holds one.
struct RectLayout
{
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 anchoredPosition{0.0f};

    // The rectangle in the parent's space.
    Rect Compute(const Rect& parent) const
    {
        const glm::vec2 ps = parent.size();
        const glm::vec2 aMin = parent.min + anchorMin * ps;
        const glm::vec2 aMax = parent.min + anchorMax * ps;
        const glm::vec2 size = (aMax - aMin) + sizeDelta;
        const glm::vec2 reference = aMin + (aMax - aMin) * pivot;
        const glm::vec2 pivotPoint = reference + anchoredPosition;
        const glm::vec2 lo = pivotPoint - size * pivot;
        return {lo, lo + size};
    }

    // Size of the rectangle for a parent of `parentSize`.
    glm::vec2 Size(glm::vec2 parentSize) const { return (anchorMax - anchorMin) * parentSize + sizeDelta; }

    // Offsets of the lower-left and upper-right corners from their anchors.
    glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
    void SetOffsetMin(glm::vec2 value)
    {
        const glm::vec2 offset = value - offsetMin();
        sizeDelta -= offset;
        anchoredPosition += offset * (glm::vec2(1.0f) - pivot);
    }
    void SetOffsetMax(glm::vec2 value)
    {
        const glm::vec2 offset = value - offsetMax();
        sizeDelta += offset;
        anchoredPosition += offset * pivot;
    }

    // Edge setters: left / bottom move the lower-left offset, right / top the upper-right one.
    void SetLeft(float left) { SetOffsetMin({left, offsetMin().y}); }
    void SetRight(float right) { SetOffsetMax({-right, offsetMax().y}); }
    void SetTop(float top) { SetOffsetMax({offsetMax().x, -top}); }
    void SetBottom(float bottom) { SetOffsetMin({offsetMin().x, bottom}); }

    // Sets the anchored position to (offsetX, offsetY), then the anchors of the preset
    // (BottomStretch leaves the anchors as they are).
    void SetAnchor(AnchorPresets preset, int offsetX = 0, int offsetY = 0);
    // Sets the pivot of the preset; values outside the presets change nothing.
    void SetPivot(PivotPresets preset);
};

// Scale factor of a canvas of `screen` pixels for a reference resolution, blending width and height
// matching logarithmically (0 = match width, 1 = match height).
float CanvasScaleFactor(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight);

} // namespace lumar::ui
