/*
 * Makes the geometry for the nav tests as plain vertex and index lists. Island combines two grids
 * with a hand-made pier and places all three by the same localToWorld, so an offset moves them
 * together.
 */
#include "tests/engine/nav/TestIsland.h"

#include <glm/gtc/matrix_transform.hpp>

namespace lumar::nav::test
{

NavMeshSource Grid(float size, int cells, float y, int area)
{
    NavMeshSource s;
    s.area = area;
    const float step = size / static_cast<float>(cells);
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            s.vertices.emplace_back(-size / 2 + step * static_cast<float>(x), y,
                                    -size / 2 + step * static_cast<float>(z));
    // Vertices are stored row by row along x with cells + 1 in each row: with 4 cells, at(1, 2) is
    // 2 * 5 + 1 = 11.
    const auto at = [cells](int x, int z) { return static_cast<std::uint32_t>(z * (cells + 1) + x); };
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x)
            s.indices.insert(s.indices.end(), {at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z),
                                               at(x + 1, z + 1), at(x, z + 1)});
    return s;
}

std::vector<NavMeshSource> Island(glm::vec3 offset)
{
    NavMeshSource ground = Grid(20.0f, 4, 0.0f, kAreaWalkable);
    ground.localToWorld = glm::translate(glm::mat4(1.0f), offset);

    NavMeshSource pier;
    pier.area = kAreaJump;
    // Starts half a unit inside the ground's edge at x = 10, so the two overlap.
    pier.vertices = {{9.5f, 0, -1}, {16, 0, -1}, {16, 0, 1}, {9.5f, 0, 1}};
    pier.indices = {0, 2, 1, 0, 3, 2}; // wound the other way on purpose
    pier.localToWorld = ground.localToWorld;

    NavMeshSource sea = Grid(80.0f, 2, -0.5f, kAreaNotWalkable);
    sea.localToWorld = ground.localToWorld;
    return {ground, pier, sea};
}

} // namespace lumar::nav::test
