/*
 * Direction and rotation helpers for the flock movers, built on glm's left-handed look rotation
 * with +Z as forward. They handle degenerate input, such as zero vectors and parallel axes, before
 * glm would normalise or cross it.
 */
#include "game/fish/ai/flock/Lumaro_FlockMath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace ExpansionMap::Lumaro_FlockMath
{

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up)
{
    if (glm::length(forward) < 1e-6f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 direction = glm::normalize(forward);
    glm::vec3 upAxis = up;
    // An up axis parallel to the direction leaves no right axis to build from. Looking along (0,
    // 1, 0) with the default up has |y| = 1, so world Z takes over.
    if (glm::length(glm::cross(direction, upAxis)) < 1e-6f)
        upAxis = std::abs(direction.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    return glm::quatLookAtLH(direction, glm::normalize(upAxis));
}

glm::vec3 NormalizedOrZero(const glm::vec3& v)
{
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

glm::quat LookAlong(const glm::vec3& direction)
{
    const glm::vec3 forward = NormalizedOrZero(direction);
    if (forward == glm::vec3(0.0f))
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // These are the limits of pitching away from +Z: tilting up to vertical swings the up axis to
    // -Z, tilting down swings it to +Z.
    if (glm::length(glm::cross(forward, up)) < 1e-6f)
        up = glm::vec3(0.0f, 0.0f, forward.y > 0.0f ? -1.0f : 1.0f);
    return glm::quatLookAtLH(forward, up);
}

glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t)
{
    return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f)));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to)
{
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-12f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 a = glm::normalize(from);
    const glm::vec3 b = glm::normalize(to);
    // Rounding can push the dot product slightly past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    if (cosine > 1.0f - 1e-6f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 axis = glm::cross(a, b);
    if (glm::length(axis) < 1e-6f)
    {
        // Opposite directions: any axis at right angles will do.
        axis = glm::cross(a, glm::vec3(1, 0, 0));
        // The X axis fails when a itself lies along X; Z is then at right angles to it.
        if (glm::length(axis) < 1e-6f)
            axis = glm::cross(a, glm::vec3(0, 0, 1));
    }
    return glm::angleAxis(std::acos(cosine), glm::normalize(axis));
}

float LerpAngle(float from, float to, float t)
{
    // The difference is brought into (-180, 180]. From 350 to 10 it is -340, then 20, so t = 0.5
    // gives 360: the result is not wrapped back into one turn.
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0.0f)
        delta += 360.0f;
    if (delta > 180.0f)
        delta -= 360.0f;
    return from + delta * std::clamp(t, 0.0f, 1.0f);
}

bool Approximately(const glm::vec3& a, const glm::vec3& b)
{
    // The limit is 1e-5 squared, to match the squared distance.
    return SqrDistance(a, b) < 1e-10f;
}

float SqrDistance(const glm::vec3& a, const glm::vec3& b)
{
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

} // namespace ExpansionMap::Lumaro_FlockMath
