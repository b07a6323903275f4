#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/RectLayout.h"

namespace ExpansionMap
{

// Edge, anchor and pivot setters for UI rectangles.
class RectTransformExtensions
{
public:
    // The engine's presets (same names and numbers).
    using AnchorPresets = lumar::ui::AnchorPresets;
    using PivotPresets = lumar::ui::PivotPresets;

    // Edge offsets from the anchors: left = offsetMin.x, right = -offsetMax.x, top = -offsetMax.y,
    // bottom = offsetMin.y; the other coordinate is kept.
    static void SetLeft(lumar::ui::RectTransform& rect, float left);
    static void SetRight(lumar::ui::RectTransform& rect, float right);
    static void SetTop(lumar::ui::RectTransform& rect, float top);
    static void SetBottom(lumar::ui::RectTransform& rect, float bottom);

    // Routines (start them on a component of the rectangle's object) that ease one edge toward its
    // goal over `time_duration` seconds of game time; the last step is not forced onto the goal.
    static lumar::Routine SetLeftLerp(lumar::ui::RectTransform& rect, float left, float time_duration);
    static lumar::Routine SetRightLerp(lumar::ui::RectTransform& rect, float right, float time_duration);

    // Sets the anchored position to (offsetX, offsetY), then the anchors of the preset
    // (BottomStretch keeps the anchors).
    static void SetAnchor(lumar::ui::RectTransform& rect, AnchorPresets allign, int offsetX = 0,
                          int offsetY = 0);
    // Sets the pivot of the preset; other values change nothing.
    static void SetPivot(lumar::ui::RectTransform& rect, PivotPresets preset);
};

} // namespace ExpansionMap
