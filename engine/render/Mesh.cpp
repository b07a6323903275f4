/*
 * Keeps mesh bounds and the change version up to date as vertices change, and merges meshes.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace lumar::render
{

Bounds Bounds::Transformed(const glm::mat4& m) const
{
    Bounds out;
    bool first = true;
    for (int i = 0; i < 8; ++i)
    {
        // The low three bits of i pick min or max per axis: i = 5 is (max.x, min.y, max.z). The
        // box around all eight corners stays axis-aligned, so after a rotation it can be larger
        // than the content.
        const glm::vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        const glm::vec3 p = glm::vec3(m * glm::vec4(corner, 1.0f));
        if (first)
        {
            out.min = out.max = p;
            first = false;
        }
        else
        {
            out.min = glm::min(out.min, p);
            out.max = glm::max(out.max, p);
        }
    }
    return out;
}

void Bounds::Encapsulate(const Bounds& other)
{
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

void Mesh::RecalculateBounds()
{
    if (vertices.empty())
    {
        bounds = Bounds{};
        return;
    }
    bounds.min = bounds.max = vertices.front().position;
    for (const Vertex& v : vertices)
    {
        bounds.min = glm::min(bounds.min, v.position);
        bounds.max = glm::max(bounds.max, v.position);
    }
}

// Call after editing the vertices or indices directly.
void Mesh::MarkChanged()
{
    ++version;
    RecalculateBounds();
}

void Mesh::Append(const Mesh& other, const glm::mat4& m)
{
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    // Taken before the new vertices are added: with 4 vertices already here, index 2 of other
    // becomes 6.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.reserve(vertices.size() + other.vertices.size());
    for (Vertex v : other.vertices)
    {
        v.position = glm::vec3(m * glm::vec4(v.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * v.normal);
        vertices.push_back(v);
    }
    indices.reserve(indices.size() + other.indices.size());
    for (std::uint32_t i : other.indices)
        indices.push_back(base + i);
    MarkChanged();
}

} // namespace lumar::render
