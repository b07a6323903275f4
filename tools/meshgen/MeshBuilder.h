#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace lumar::meshgen
{

// Deterministic random numbers (same output on every machine and compiler).
class Rng
{
public:
    explicit Rng(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t Next();
    // Uniform in [lo, hi).
    float Range(float lo, float hi);

private:
    std::uint64_t state;
};

// Smooth value noise in about [-1, 1].
float Noise2(float x, float y, std::uint32_t seed);

// Builds flat-shaded triangle meshes: every face gets its own three vertices and its face normal.
// Faces are wound so that the front (clockwise on screen) faces along their normal.
class MeshBuilder
{
public:
    // A triangle whose normal is turned to point along `outward` (any vector on the front side).
    void Tri(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color, glm::vec3 outward);
    // A triangle that keeps its order: normal = cross(b - a, c - a).
    void TriOrdered(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color);
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color, glm::vec3 outward);
    // Closed shapes; faces point away from their centre.
    void Prism(glm::vec3 base, glm::vec3 top, float baseRadius, float topRadius, int sides, glm::vec4 color,
               float twist = 0.0f);
    void Cone(glm::vec3 base, glm::vec3 tip, float radius, int sides, glm::vec4 color);
    // A jittered low-poly ball (radii per axis), colours varied per face by `shade`.
    void Blob(glm::vec3 center, glm::vec3 radii, int rings, int segments, glm::vec4 color, float jitter,
              Rng& rng, float shade = 0.08f);
    void Disc(glm::vec3 center, glm::vec3 normal, float radiusX, float radiusY, int sides, glm::vec4 color,
              glm::vec3 xAxis);

    render::Mesh Take();
    std::size_t TriangleCount() const { return mesh.indices.size() / 3; }

private:
    render::Mesh mesh;
};

} // namespace lumar::meshgen
