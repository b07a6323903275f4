#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace ExpansionMap::Lumaro_FlockMath
{

// The rotation whose forward (+Z) is `forward`, with `up` kept as close to up as it can be;
// identity for a zero direction.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
// The rotation whose forward (+Z) is `direction` with up as near world up as it can be (for a straight
// up or down direction, world -Z or +Z); identity for a zero direction.
glm::quat LookAlong(const glm::vec3& direction);
// `v` of length 1, or zero for a vector shorter than 1e-5.
glm::vec3 NormalizedOrZero(const glm::vec3& v);
// Spherical interpolation along the shorter arc, t limited to [0, 1].
glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t);
// The shortest rotation that turns direction `from` onto direction `to`.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
// Degrees from `from` toward `to` the shorter way around the circle, t limited to [0, 1].
float LerpAngle(float from, float to, float t);
// Equal within 1e-5 units.
bool Approximately(const glm::vec3& a, const glm::vec3& b);
float SqrDistance(const glm::vec3& a, const glm::vec3& b);

} // namespace ExpansionMap::Lumaro_FlockMath
