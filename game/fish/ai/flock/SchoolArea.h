#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace ExpansionMap
{

// An optional box below a school controller: where its fish are put when they go back to a
// starting position, and which way they face there.
class SchoolArea : public lumar::Component
{
public:
    enum class DIRECTION
    {
        LEFT = 0,
        RIGHT = 1,
        UP = 2,
        DOWN = 3,
        FRONT = 4,
        BACK = 5,
        RANDOM_LEFT_RIGHT = 6,
        RANDOM_UP_DOWN = 7,
        RANDOM_LEFT_RIGHT_UP_DOWN = 8,
        RANDOM_FRONT_BACK = 9,
    };

    bool enableDebugging = true;
    float areaX = 25.0f; // half extents of the starting box around the area's position
    float areaY = 5.0f;
    float areaZ = 5.0f;
    DIRECTION initialDirection = DIRECTION::LEFT;

    // center + a uniform offset in [-size, size] per axis, drawn x, y, z.
    static glm::vec3 GetRandomPosition(const glm::vec3& center, const glm::vec3& size);
    glm::vec3 GetRandomAreaPosion();
    // Euler angles in degrees for initialDirection; the random ones draw whole degrees 0..358.
    glm::vec3 GetRandomEulerAngle() const;
    glm::vec3 GetCubeArea() const { return {areaX, areaY, areaZ}; }
};

} // namespace ExpansionMap
