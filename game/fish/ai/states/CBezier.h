#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace ExpansionMap
{

// A Bezier curve of three (quadratic) or four (cubic) control points, evaluated by de Casteljau.
class CBezier : public lumar::Component
{
public:
    // Exactly four points replace the control points; any other count is ignored.
    void SetPoints4(const std::vector<glm::vec3>& eachPoints);
    // The point at t (clamped to [0, 1]); (0, 0, 0) unless there are three or four control points.
    glm::vec3 bezier(float t) const;

    static glm::vec3 bezier2(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t);
    static glm::vec3 bezier3(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                             const glm::vec3& p3, float t);

    std::vector<glm::vec3> points{4, glm::vec3(0.0f)};
};

} // namespace ExpansionMap
