/*
 * Evaluates a curve by repeated linear mixing: bezier picks the degree from the number of points,
 * and the cubic form mixes two quadratics over neighbouring points.
 */
#include "game/fish/ai/states/CBezier.h"

#include <algorithm>

#include <glm/common.hpp>

namespace ExpansionMap
{

void CBezier::SetPoints4(const std::vector<glm::vec3>& eachPoints)
{
    if (eachPoints.size() == 4)
        points = eachPoints;
}

glm::vec3 CBezier::bezier(float t) const
{
    t = std::clamp(t, 0.0f, 1.0f);
    if (points.size() == 3)
        return bezier2(points[0], points[1], points[2], t);
    if (points.size() == 4)
        return bezier3(points[0], points[1], points[2], points[3], t);
    return glm::vec3(0.0f);
}

glm::vec3 CBezier::bezier2(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t)
{
    // On one axis with points 0, 2, 0 and t = 0.5, the inner mixes give 1 and 1, so the result is
    // 1: the middle point attracts the curve without lying on it.
    return glm::mix(glm::mix(p0, p1, t), glm::mix(p1, p2, t), t);
}

glm::vec3 CBezier::bezier3(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                           float t)
{
    return glm::mix(bezier2(p0, p1, p2, t), bezier2(p1, p2, p3, t), t);
}

} // namespace ExpansionMap
