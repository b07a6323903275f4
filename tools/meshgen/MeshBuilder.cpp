/*
 * Turns prisms, jittered balls and discs into triangles, and supplies the seeded random numbers
 * and noise that shape them. The shapes send their faces through Tri, which fixes the winding
 * against an outward vector, and then TriOrdered, the one place that appends to the builder's
 * mesh. Take hands that mesh out and leaves the builder empty for the next one. Blob draws from
 * the caller's Rng, so adding or reordering a draw shifts the values of those that follow.
 */
#include "tools/meshgen/MeshBuilder.h"

#include <cmath>

namespace lumar::meshgen
{

namespace
{

constexpr float kPi = 3.14159265358979f;

float Hash(int x, int y, std::uint32_t seed)
{
    // Unsigned arithmetic wraps by definition, so negative lattice coordinates and large products
    // still give a fixed result.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps 24 bits, which a float holds exactly, and maps 0 to -1 and 0xFFFFFF to 1, both ends
    // included.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

glm::vec3 AnyPerpendicular(glm::vec3 n)
{
    // Expects a unit n. The helper axis switches to X when n is nearly vertical, because crossing
    // Y with n = (0, 1, 0) would give a zero vector that cannot be normalized.
    const glm::vec3 a = std::abs(n.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(a, n));
}

} // namespace

std::uint64_t Rng::Next()
{
    // A zero state would stay zero through these shifts; the + 1 in the constructor keeps seed 0
    // away from it.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 2685821657736338717ull;
}

float Rng::Range(float lo, float hi)
{
    // The top 24 bits fit a float without rounding, so u stays below 1.
    const float u = static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
    return lo + (hi - lo) * u;
}

float Noise2(float x, float y, std::uint32_t seed)
{
    // floor, not a plain cast, keeps cells continuous below zero: x = -0.25 gives xi = -1 and fx =
    // 0.75.
    const int xi = static_cast<int>(std::floor(x));
    const int yi = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(xi);
    const float fy = y - static_cast<float>(yi);
    // Smoothstep weights have zero slope at 0 and 1, so neighbouring cells meet without a crease.
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed);
    const float c = Hash(xi, yi + 1, seed), d = Hash(xi + 1, yi + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

void MeshBuilder::TriOrdered(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color)
{
    glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // The cross product's length is twice the area. A degenerate triangle is dropped here, before
    // the division, so a call may add nothing.
    if (len < 1e-9f)
        return;
    n /= len;
    // Must be read before the vertices are pushed, as it is the index of the first of the three.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const glm::vec3& p : {a, b, c})
    {
        render::Vertex v;
        v.position = p;
        v.normal = n;
        v.color = color;
        v.uv = glm::vec2(p.x, p.z) * 0.1f;
        mesh.vertices.push_back(v);
    }
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::Tri(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color, glm::vec3 outward)
{
    // Only the sign matters, so outward need not be unit length. Swapping b and c reverses the
    // normal.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f)
        std::swap(b, c);
    TriOrdered(a, b, c, color);
}

void MeshBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color, glm::vec3 outward)
{
    // Corners must run round the outline, in either direction, since each half is turned on its
    // own.
    Tri(a, b, c, color, outward);
    Tri(a, c, d, color, outward);
}

void MeshBuilder::Prism(glm::vec3 base, glm::vec3 top, float baseRadius, float topRadius, int sides,
                        glm::vec4 color, float twist)
{
    // base and top must differ, or there is no axis to normalize.
    const glm::vec3 axis = glm::normalize(top - base);
    const glm::vec3 u = AnyPerpendicular(axis);
    const glm::vec3 v = glm::cross(axis, u);
    const glm::vec3 mid = (base + top) * 0.5f;
    for (int i = 0; i < sides; ++i)
    {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 b0 = base + (u * std::cos(a0) + v * std::sin(a0)) * baseRadius;
        const glm::vec3 b1 = base + (u * std::cos(a1) + v * std::sin(a1)) * baseRadius;
        const glm::vec3 t0 = top + (u * std::cos(a0 + twist) + v * std::sin(a0 + twist)) * topRadius;
        const glm::vec3 t1 = top + (u * std::cos(a1 + twist) + v * std::sin(a1 + twist)) * topRadius;
        // For both prisms and cones this average leaves a vector pointing from the axis towards
        // the side face.
        const glm::vec3 out = (b0 + b1 + t0 + t1) * 0.25f - mid;
        Tri(b0, b1, t1, color, out);
        // With a top radius near zero, t0 and t1 meet at the tip, so the second side triangle and
        // the top cap are left out: two triangles per side instead of four.
        if (topRadius > 1e-4f)
            Tri(b0, t1, t0, color, out);
        if (topRadius > 1e-4f)
            Tri(top, t0, t1, color, axis);
        Tri(base, b0, b1, color, -axis);
    }
}

void MeshBuilder::Cone(glm::vec3 base, glm::vec3 tip, float radius, int sides, glm::vec4 color)
{
    Prism(base, tip, radius, 0.0f, sides, color);
}

void MeshBuilder::Blob(glm::vec3 center, glm::vec3 radii, int rings, int segments, glm::vec4 color,
                       float jitter, Rng& rng, float shade)
{
    std::vector<glm::vec3> pts((rings + 1) * segments);
    for (int r = 0; r <= rings; ++r)
    {
        const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);
        const bool pole = r == 0 || r == rings;
        for (int s = 0; s < segments; ++s)
        {
            // Odd rings are turned by half a segment, which staggers the facets.
            const float theta =
                2.0f * kPi * (static_cast<float>(s) + (r % 2 ? 0.5f : 0.0f)) / static_cast<float>(segments);
            const glm::vec3 d(std::sin(phi) * std::cos(theta), std::cos(phi),
                              std::sin(phi) * std::sin(theta));
            // Pole points are not jittered, as every segment's copy must land on the same spot to
            // keep the ball closed.
            const float k = pole ? 1.0f : 1.0f + rng.Range(-jitter, jitter);
            pts[r * segments + s] = center + d * radii * k;
        }
    }
    // Wraps s so that the last segment joins the first.
    auto P = [&](int r, int s) { return pts[r * segments + s % segments]; };
    for (int r = 0; r < rings; ++r)
    {
        for (int s = 0; s < segments; ++s)
        {
            const glm::vec3 a = P(r, s), b = P(r, s + 1), c = P(r + 1, s), d = P(r + 1, s + 1);
            const glm::vec3 faceCenter = (a + b + c + d) * 0.25f;
            const float f1 = 1.0f + rng.Range(-shade, shade);
            const float f2 = 1.0f + rng.Range(-shade, shade);
            const glm::vec4 c1(glm::clamp(glm::vec3(color) * f1, 0.0f, 1.0f), color.a);
            const glm::vec4 c2(glm::clamp(glm::vec3(color) * f2, 0.0f, 1.0f), color.a);
            // On the first ring a and b are the same point, so TriOrdered drops this triangle; its
            // shade has been drawn from rng all the same.
            Tri(a, b, d, c1, faceCenter - center);
            Tri(a, d, c, c2, faceCenter - center);
        }
    }
}

void MeshBuilder::Disc(glm::vec3 center, glm::vec3 normal, float radiusX, float radiusY, int sides,
                       glm::vec4 color, glm::vec3 xAxis)
{
    normal = glm::normalize(normal);
    // Removes the part of xAxis along the normal, so xAxis may be tilted but not parallel to it.
    // radiusX runs along the result.
    const glm::vec3 u = glm::normalize(xAxis - normal * glm::dot(xAxis, normal));
    const glm::vec3 v = glm::cross(normal, u);
    for (int i = 0; i < sides; ++i)
    {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        Tri(center, center + u * std::cos(a0) * radiusX + v * std::sin(a0) * radiusY,
            center + u * std::cos(a1) * radiusX + v * std::sin(a1) * radiusY, color, normal);
    }
}

render::Mesh MeshBuilder::Take()
{
    render::Mesh out = std::move(mesh);
    // A moved-from mesh has no promised contents; the reset makes the next shape's indices start
    // at 0.
    mesh = render::Mesh{};
    out.MarkChanged();
    return out;
}

} // namespace lumar::meshgen
