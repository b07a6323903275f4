#pragma once

// A generated island for the benchmarks: a 120 x 120 heightfield of rolling hills that falls
// into the sea toward its edge. Ground above the water (y > 0) is what fish walk on.

#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace lumar::bench
{

struct IslandMesh
{
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;     // every triangle
    std::vector<std::uint32_t> landIndices; // triangles above the water only
};

inline float IslandHeight(float x, float z)
{
    const float r = std::sqrt(x * x + z * z) / 50.0f;
    const float hills = 1.2f * std::sin(x * 0.15f) * std::cos(z * 0.13f) + 0.6f * std::sin((x + z) * 0.31f);
    return 4.0f * (1.0f - r * r) + hills * (1.0f - r);
}

inline IslandMesh MakeIsland(int cells = 120, float size = 120.0f)
{
    IslandMesh m;
    const float step = size / static_cast<float>(cells);
    for (int z = 0; z <= cells; ++z)
    {
        for (int x = 0; x <= cells; ++x)
        {
            const float px = -size / 2 + step * static_cast<float>(x);
            const float pz = -size / 2 + step * static_cast<float>(z);
            m.vertices.emplace_back(px, IslandHeight(px, pz), pz);
        }
    }
    const auto at = [cells](int x, int z) { return static_cast<std::uint32_t>(z * (cells + 1) + x); };
    for (int z = 0; z < cells; ++z)
    {
        for (int x = 0; x < cells; ++x)
        {
            const std::uint32_t quad[6] = {at(x, z), at(x, z + 1),     at(x + 1, z + 1),
                                           at(x, z), at(x + 1, z + 1), at(x + 1, z)};
            m.indices.insert(m.indices.end(), quad, quad + 6);
            bool land = true;
            for (std::uint32_t i : quad)
                land = land && m.vertices[i].y > 0.0f;
            if (land)
                m.landIndices.insert(m.landIndices.end(), quad, quad + 6);
        }
    }
    return m;
}

} // namespace lumar::bench
