/*
 * Moves its object along an arc as a function of the time since SetTarget, which records both end
 * points and a random depth. Update computes the position afresh from those values, so no error
 * builds up between frames. On arrival it starts one coroutine that hides the object later.
 */
#include "game/scene/effects/CLifeEffectControl.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/frame/Utility.h"

namespace ExpansionMap
{

namespace
{

// Spherical interpolation of two vectors: the direction turns at a steady rate, the length goes linearly.
glm::vec3 Slerp(const glm::vec3& from, const glm::vec3& to, float t)
{
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A vector of almost no length has no direction to turn, so this falls back to a straight
    // blend.
    if (fromLength < 1e-6f || toLength < 1e-6f)
        return from + (to - from) * t;
    const glm::vec3 a = from / fromLength;
    const glm::vec3 b = to / toLength;
    const float cosAngle = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    const float length = fromLength + (toLength - fromLength) * t;
    // For nearly equal directions sin(angle) is close to 0 and the division below would fail.
    if (angle < 1e-5f)
        return glm::normalize(a + (b - a) * t) * length;
    glm::vec3 direction;
    if (std::fabs(angle - 3.14159265f) < 1e-4f)
    {
        // Opposite: turn about any axis square to them.
        glm::vec3 axis = glm::cross(a, glm::vec3(0.0f, 1.0f, 0.0f));
        // A direction along y gives no cross product with y, so x serves instead.
        if (glm::length(axis) < 1e-4f)
            axis = glm::cross(a, glm::vec3(1.0f, 0.0f, 0.0f));
        axis = glm::normalize(axis);
        const float turn = angle * t;
        direction = a * std::cos(turn) + glm::cross(axis, a) * std::sin(turn);
    }
    else
    {
        const float s = std::sin(angle);
        direction = a * (std::sin((1.0f - t) * angle) / s) + b * (std::sin(t * angle) / s);
    }
    return direction * length;
}

} // namespace

void CLifeEffectControl::SetTarget(const lumar::Transform& target)
{
    startTime = lumar::Time::time();
    sunrise = transform().position();
    dem = Utility::GetRandomRange(1.2f, 3.0f);
    sunset = target.position();
    hasTarget = true;
}

void CLifeEffectControl::OnEnable()
{
    isActive = false;
    // Lets an arrival after re-enabling start the hiding again.
    isDone = false;
}

void CLifeEffectControl::Update()
{
    if (!hasTarget)
        return; // no flight yet: stays where it was put
    const glm::vec3 centre = sunrise + sunset - glm::vec3(0.0f, dem, 0.0f);
    // A journey time of zero or less lands at once; 0.5 s into a 2 s journey gives 0.25.
    const float fraction = journeyTime > 0.0f ? (lumar::Time::time() - startTime) / journeyTime : 1.0f;
    // Both ends are taken relative to centre and it is added back, so fraction 0 gives sunrise and
    // 1 gives sunset.
    const glm::vec3 position =
        Slerp(sunrise - centre, sunset - centre, std::clamp(fraction, 0.0f, 1.0f)) + centre;
    transform().SetPosition(position);
    // isDone keeps later frames near the target from starting HideLater again.
    if (glm::distance(position, sunset) < kArrivalDistance && !isDone)
    {
        effectIndex = 0;
        isDone = true;
        StartCoroutine(HideLater());
    }
}

lumar::Routine CLifeEffectControl::HideLater()
{
    co_await lumar::WaitForSeconds{kHideDelay};
    gameObject().SetActive(false);
}

} // namespace ExpansionMap
