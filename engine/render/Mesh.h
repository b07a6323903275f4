#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/GpuResource.h"

namespace lumar::render
{

struct Vertex
{
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
};

// Axis-aligned box.
struct Bounds
{
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    // The box that holds this one after the transform.
    Bounds Transformed(const glm::mat4& m) const;
    void Encapsulate(const Bounds& other);
};

// Triangle list with one vertex format. Low-poly content is flat shaded: each face has its own vertices.
// Call MarkChanged after editing vertices or indices so the GPU copy is refreshed.
class Mesh
{
public:
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    const Bounds& GetBounds() const { return bounds; }
    void RecalculateBounds();
    void MarkChanged();
    unsigned long long Version() const { return version; }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    // Appends another mesh transformed by m (normals by its inverse transpose).
    void Append(const Mesh& other, const glm::mat4& m);

    mutable std::unique_ptr<GpuResource> gpu;

private:
    Bounds bounds;
    unsigned long long version = 1;
};

} // namespace lumar::render
