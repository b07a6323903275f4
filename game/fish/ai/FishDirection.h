#pragma once

#include <glm/vec3.hpp>

namespace ExpansionMap
{

// Euler angles in degrees of the six headings a school draws its start heading from.
struct FishDirection
{
    static constexpr glm::vec3 Left{0.0f, -90.0f, 0.0f};
    static constexpr glm::vec3 Right{0.0f, 90.0f, 0.0f};
    static constexpr glm::vec3 Up{-90.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 Down{90.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 Front{0.0f, 180.0f, 0.0f};
    static constexpr glm::vec3 Back{0.0f, 0.0f, 0.0f};
};

} // namespace ExpansionMap
