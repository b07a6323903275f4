/*
 * Writes the edges, anchors and pivot of a rectangle, keeping no state between calls. Each edge
 * setter changes one coordinate of a corner offset and reads the other back, so the four edges can
 * be set in any order. The routines repeat such a step once a frame, while presets become plain
 * values through a switch and a table.
 */
#include "game/ui/widgets/RectTransformExtensions.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>

namespace ExpansionMap
{

using lumar::ui::RectTransform;

void RectTransformExtensions::SetLeft(RectTransform& rect, float left)
{
    rect.SetOffsetMin({left, rect.offsetMin().y});
}

void RectTransformExtensions::SetRight(RectTransform& rect, float right)
{
    // Inward distances are negative on this corner: a right margin of 20 is stored as x -20.
    rect.SetOffsetMax({-right, rect.offsetMax().y});
}

void RectTransformExtensions::SetTop(RectTransform& rect, float top)
{
    rect.SetOffsetMax({rect.offsetMax().x, -top});
}

void RectTransformExtensions::SetBottom(RectTransform& rect, float bottom)
{
    rect.SetOffsetMin({rect.offsetMin().x, bottom});
}

lumar::Routine RectTransformExtensions::SetLeftLerp(RectTransform& rect, float left, float time_duration)
{
    // The test comes before the division, so a duration of zero or less ends the routine at once
    // and leaves the edge where it is.
    for (float t = 0.0f; t < time_duration; t += lumar::Time::deltaTime())
    {
        // Each step mixes from the current edge, not from a stored start, so the steps compound:
        // from 0 to 100 over 1 second in frames of 0.25, the edge goes 0, 25, 62.5, 90.6 and the
        // routine ends there.
        SetLeft(rect, glm::mix(rect.offsetMin().x, left, t / time_duration));
        // The rectangle is held by reference across this wait, so it has to outlive the routine.
        co_await lumar::NextFrame{};
    }
}

lumar::Routine RectTransformExtensions::SetRightLerp(RectTransform& rect, float right, float time_duration)
{
    for (float t = 0.0f; t < time_duration; t += lumar::Time::deltaTime())
    {
        // The mix works on the stored offset, so the goal is negated rather than the current
        // value.
        rect.SetOffsetMax({glm::mix(rect.offsetMax().x, -right, t / time_duration), rect.offsetMax().y});
        co_await lumar::NextFrame{};
    }
}

void RectTransformExtensions::SetAnchor(RectTransform& rect, AnchorPresets allign, int offsetX, int offsetY)
{
    // Set ahead of the switch, so the position changes even when the preset leaves the anchors
    // alone.
    rect.SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    switch (allign)
    {
    case AnchorPresets::TopLeft:
        // Equal min and max pin the rectangle to one point of its parent; y grows upward, so 1 is
        // the top.
        min = max = {0.0f, 1.0f};
        break;
    case AnchorPresets::TopCenter:
        min = max = {0.5f, 1.0f};
        break;
    case AnchorPresets::TopRight:
        min = max = {1.0f, 1.0f};
        break;
    case AnchorPresets::MiddleLeft:
        min = max = {0.0f, 0.5f};
        break;
    case AnchorPresets::MiddleCenter:
        min = max = {0.5f, 0.5f};
        break;
    case AnchorPresets::MiddleRight:
        min = max = {1.0f, 0.5f};
        break;
    case AnchorPresets::BottomLeft:
        min = max = {0.0f, 0.0f};
        break;
    case AnchorPresets::BottonCenter:
        min = max = {0.5f, 0.0f};
        break;
    case AnchorPresets::BottomRight:
        min = max = {1.0f, 0.0f};
        break;
    case AnchorPresets::VertStretchLeft:
        // Where min and max differ, the size follows the parent on that axis: here the height
        // stretches while x stays pinned to the left edge.
        min = {0.0f, 0.0f};
        max = {0.0f, 1.0f};
        break;
    case AnchorPresets::VertStretchRight:
        min = {1.0f, 0.0f};
        max = {1.0f, 1.0f};
        break;
    case AnchorPresets::VertStretchCenter:
        min = {0.5f, 0.0f};
        max = {0.5f, 1.0f};
        break;
    case AnchorPresets::HorStretchTop:
        min = {0.0f, 1.0f};
        max = {1.0f, 1.0f};
        break;
    case AnchorPresets::HorStretchMiddle:
        min = {0.0f, 0.5f};
        max = {1.0f, 0.5f};
        break;
    case AnchorPresets::HorStretchBottom:
        min = {0.0f, 0.0f};
        max = {1.0f, 0.0f};
        break;
    case AnchorPresets::StretchAll:
        min = {0.0f, 0.0f};
        max = {1.0f, 1.0f};
        break;
    default:
        return; // BottomStretch and unknown values keep the anchors
    }
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

void RectTransformExtensions::SetPivot(RectTransform& rect, PivotPresets preset)
{
    // Indexed by the preset's number, so the order matters: rows run top, middle, bottom and
    // columns left, center, right. Index 5 is (1, 0.5).
    static constexpr glm::vec2 kPivots[] = {{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f},
                                            {0.0f, 0.5f}, {0.5f, 0.5f}, {1.0f, 0.5f},
                                            {0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}};
    const int i = static_cast<int>(preset);
    // The 9 is the length of the table and has to change with it.
    if (i >= 0 && i < 9)
        rect.SetPivot(kPivots[i]);
}

} // namespace ExpansionMap
