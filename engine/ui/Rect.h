/*
 * Rectangle arithmetic derived from two corners; a caller may build one with max below min, but
 * Intersect does not return one.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <algorithm>

namespace lumar::ui
{

// An axis-aligned rectangle, y up: `min` is the lower-left corner.
struct Rect
{
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersect(const Rect& o) const
    {
        Rect r{glm::max(min, o.min), glm::min(max, o.max)};
        // Without this, disjoint inputs would give a negative size: x spans 0..2 and 5..6 give
        // 5..2, which becomes 5..5.
        r.max = glm::max(r.max, r.min);
        return r;
    }
    bool operator==(const Rect&) const = default;

    static Rect FromPositionSize(glm::vec2 position, glm::vec2 size) { return {position, position + size}; }
};

} // namespace lumar::ui
