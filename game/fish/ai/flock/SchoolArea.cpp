/*
 * Draws starting places and facing angles for a school's fish from a box around this component and
 * a direction setting; SchoolController asks it for both when a fish goes back to its start.
 */
#include "game/fish/ai/flock/SchoolArea.h"

#include "engine/core/Transform.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{

namespace
{
float RandomWholeDegrees()
{
    return static_cast<float>(TableRandom::RangeInt(0, 358));
}
} // namespace

glm::vec3 SchoolArea::GetRandomPosition(const glm::vec3& center, const glm::vec3& size)
{
    // Three statements fix the draw order; as constructor arguments the calls could run in any
    // order. Sizes are half extents: 25 covers 50 units, from -25 to 25.
    const float x = TableRandom::RangeFloat(-size.x, size.x);
    const float y = TableRandom::RangeFloat(-size.y, size.y);
    const float z = TableRandom::RangeFloat(-size.z, size.z);
    return center + glm::vec3(x, y, z);
}

glm::vec3 SchoolArea::GetRandomAreaPosion()
{
    return GetRandomPosition(transform().position(), GetCubeArea());
}

glm::vec3 SchoolArea::GetRandomEulerAngle() const
{
    switch (initialDirection)
    {
    case DIRECTION::LEFT:
        return {0.0f, -90.0f, 0.0f};
    case DIRECTION::RIGHT:
        return {0.0f, 90.0f, 0.0f};
    case DIRECTION::UP:
        return {-90.0f, 0.0f, 0.0f};
    case DIRECTION::DOWN:
        return {90.0f, 0.0f, 0.0f};
    case DIRECTION::FRONT:
        return {0.0f, 180.0f, 0.0f};
    case DIRECTION::BACK:
        return {0.0f, 0.0f, 0.0f};
    case DIRECTION::RANDOM_LEFT_RIGHT:
    case DIRECTION::RANDOM_FRONT_BACK:
        return {0.0f, RandomWholeDegrees(), 0.0f};
    case DIRECTION::RANDOM_UP_DOWN:
        return {RandomWholeDegrees(), 0.0f, 0.0f};
    case DIRECTION::RANDOM_LEFT_RIGHT_UP_DOWN:
    {
        const float k1 = RandomWholeDegrees();
        const float k2 = RandomWholeDegrees();
        return {k1, k2, 0.0f};
    }
    }
    // Reached by a value outside the enum, such as a cast number; it faces the same way as LEFT.
    return {0.0f, -90.0f, 0.0f};
}

} // namespace ExpansionMap
