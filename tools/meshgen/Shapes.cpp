/*
 * Builds the scene's meshes: terrain, water, stone with its faces, corals, a fish and a plain
 * quad. Most go through a local MeshBuilder and end in Take, while BuildWater fills its mesh
 * directly to share vertices. Terrain::Height is the common ground function, read for the terrain
 * grid and again to stand rocks, plants and trees on it. BuildStoneFace needs the finished body
 * mesh, because it casts rays at it to place the features. Seeded builders draw from one local Rng
 * in sequence, so an extra draw alters the pieces after it.
 */
#include "tools/meshgen/Shapes.h"

#include <cmath>
#include <optional>

namespace lumar::meshgen
{

namespace
{

constexpr float kPi = 3.14159265358979f;

glm::vec4 Rgb(float r, float g, float b, float a = 1.0f)
{
    return {r, g, b, a};
}

float Smooth(float t)
{
    // The clamp lets callers pass distances beyond their ramp and get a flat 0 or 1.
    t = glm::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

glm::vec4 Vary(glm::vec4 c, Rng& rng, float amount)
{
    // One factor for all three channels changes brightness rather than hue, until a channel
    // clamps. Uses one draw.
    const float f = 1.0f + rng.Range(-amount, amount);
    return {glm::clamp(glm::vec3(c) * f, 0.0f, 1.0f), c.a};
}

glm::vec4 GroundColor(float h)
{
    // Tests run from high to low, so each one only needs its lower bound.
    if (h > 3.5f)
        return Rgb(0.55f, 0.80f, 0.40f);
    if (h > 1.1f)
        return Rgb(0.46f, 0.74f, 0.36f);
    if (h > -0.7f)
        return Rgb(0.96f, 0.87f, 0.63f);
    // Blends from deep blue to sand with depth: h = -11 gives 0, h = -6 gives 0.5, and h = -1 or
    // above gives 1.
    const float t = glm::clamp((h + 11.0f) / 10.0f, 0.0f, 1.0f);
    return glm::mix(Rgb(0.30f, 0.55f, 0.64f), Rgb(0.84f, 0.78f, 0.58f), t);
}

// Distance along +Z from the origin point to the mesh's first front surface, or nothing.
std::optional<glm::vec3> HitFromFront(const render::Mesh& mesh, glm::vec2 xy)
{
    // Holds the hit point itself, not only its distance.
    std::optional<glm::vec3> best;
    // The ray starts at z = -50, so the mesh must lie beyond that.
    const glm::vec3 o(xy.x, xy.y, -50.0f), d(0, 0, 1);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        const glm::vec3 e1 = b - a, e2 = c - a, p = glm::cross(d, e2);
        const float det = glm::dot(e1, p);
        // A determinant near zero means the ray runs parallel to the triangle. abs lets triangles
        // of either winding count.
        if (std::abs(det) < 1e-9f)
            continue;
        const glm::vec3 t0 = o - a;
        const float u = glm::dot(t0, p) / det;
        const glm::vec3 q = glm::cross(t0, e1);
        const float v = glm::dot(d, q) / det;
        const float t = glm::dot(e2, q) / det;
        // u and v are barycentric coordinates; outside these limits the ray passes beside the
        // triangle.
        if (u < 0 || v < 0 || u + v > 1 || t <= 0)
            continue;
        const glm::vec3 hit = o + d * t;
        // Triangles come in no depth order, so all are tested and the smallest z wins.
        if (!best || hit.z < best->z)
            best = hit;
    }
    return best;
}

void Arc(MeshBuilder& mb, glm::vec3 center, float radius, float a0, float a1, float thickness,
         glm::vec4 color)
{
    // Draws the band as six quads facing -Z. Angles run from +X towards +Y, so a range between pi
    // and 2 pi curves like a smile. thickness is half the band's width, as it is applied on both
    // sides of radius.
    const int steps = 6;
    const glm::vec3 front(0, 0, -1);
    for (int i = 0; i < steps; ++i)
    {
        const float t0 = a0 + (a1 - a0) * static_cast<float>(i) / steps;
        const float t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / steps;
        const glm::vec3 d0(std::cos(t0), std::sin(t0), 0), d1(std::cos(t1), std::sin(t1), 0);
        mb.Quad(center + d0 * (radius - thickness), center + d0 * (radius + thickness),
                center + d1 * (radius + thickness), center + d1 * (radius - thickness), color, front);
    }
}

void Branch(MeshBuilder& mb, glm::vec3 base, glm::vec3 dir, float length, float radius, int depth,
            glm::vec4 color, Rng& rng)
{
    // dir must be a unit vector for length to be the real length.
    const glm::vec3 top = base + dir * length;
    mb.Prism(base, top, radius, radius * 0.65f, 5, Vary(color, rng, 0.08f));
    if (depth == 0)
    {
        // The recursion ends here, with a small knob that covers the twig's end.
        mb.Blob(top, glm::vec3(radius * 0.9f), 2, 5, Vary(color, rng, 0.1f), 0.05f, rng);
        return;
    }
    // The cast drops the fraction, so n is 2 or 3. A start depth of 2 gives one trunk, 2 to 3
    // limbs and 4 to 9 twigs.
    const int n = 2 + static_cast<int>(rng.Range(0.0f, 2.0f));
    for (int i = 0; i < n; ++i)
    {
        const float yaw = rng.Range(0.0f, 2.0f * kPi);
        const glm::vec3 side(std::cos(yaw), 0.0f, std::sin(yaw));
        const glm::vec3 nd = glm::normalize(dir + side * rng.Range(0.45f, 0.9f));
        // The child starts with the radius its parent's top ended on, so the joint keeps its
        // width.
        Branch(mb, top, nd, length * rng.Range(0.6f, 0.8f), radius * 0.65f, depth - 1, color, rng);
    }
}

} // namespace

float Terrain::Height(float x, float z) const
{
    // Two noise scales with their own seeds: broad swells of up to 1.2 and finer bumps of up to
    // 0.6 around -11.
    float floor = -11.0f + 1.2f * Noise2(x * 0.05f, z * 0.05f, 11) + 0.6f * Noise2(x * 0.15f, z * 0.15f, 12);
    // A low rise of 1.5 at the origin, where the stone stands, fading with distance.
    floor += 1.5f * std::exp(-(x * x + z * z) / 36.0f);
    // The basin rises at its rim so the edge of the world stays out of sight.
    const float rim = std::sqrt(x * x + z * z);
    // Nothing is added up to 48 from the centre, 3 at 58, and the full 6 from 68 outwards.
    floor += 6.0f * Smooth((rim - 48.0f) / 20.0f);
    const float dx = x - islandCenter.x, dz = z - islandCenter.z;
    // t is 1 at the island's centre, 0 at its radius and negative beyond. Without noise the island
    // is about 1 high at t = 0.4 and 4 at the centre.
    const float t = 1.0f - std::sqrt(dx * dx + dz * dz) / islandRadius;
    // A steep rise from the sea floor to the water line, then land that climbs gently enough to walk.
    const float island = -11.0f + 11.8f * Smooth(t / 0.4f) + 3.2f * Smooth((t - 0.3f) / 0.7f) +
                         0.9f * Noise2(x * 0.2f, z * 0.2f, 13) * Smooth(t);
    // Beyond the island's radius its terms are all zero, leaving -11, so the result never drops
    // below that.
    return std::max(floor, island);
}

render::Mesh BuildTerrain(const Terrain& terrain, std::uint64_t seed)
{
    MeshBuilder mb;
    Rng rng(seed);
    const float half = 66.0f, step = 3.0f;
    // 132 / 3 gives 44 cells per side, or 3872 ground triangles.
    const int cells = static_cast<int>(2.0f * half / step);
    // Corners are computed anew for each cell that touches them. The offsets therefore come from
    // noise on i and j, not from rng: a shared corner must come out the same each time, or cracks
    // would open.
    auto P = [&](int i, int j)
    {
        float x = -half + step * static_cast<float>(i);
        float z = -half + step * static_cast<float>(j);
        // Border points stay put, which keeps the outline square.
        if (i > 0 && i < cells && j > 0 && j < cells)
        {
            // Shifts a corner by at most 1.05, so neighbours 3 apart along an axis keep at least
            // 0.9 between them.
            x += 0.35f * step * Noise2(static_cast<float>(i) * 1.7f, static_cast<float>(j) * 1.3f, 21);
            z += 0.35f * step * Noise2(static_cast<float>(i) * 1.1f, static_cast<float>(j) * 1.9f, 22);
        }
        return glm::vec3(x, terrain.Height(x, z), z);
    };
    const glm::vec3 up(0, 1, 0);
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j)
        {
            const glm::vec3 a = P(i, j), b = P(i + 1, j), c = P(i + 1, j + 1), d = P(i, j + 1);
            // Alternates the diagonal like a chessboard, a-c on even cells and b-d on odd ones, so
            // the ground shows no single grain.
            const bool flip = ((i + j) & 1) != 0;
            const glm::vec3 t1[3] = {a, b, flip ? d : c};
            const glm::vec3 t2[3] = {flip ? b : a, c, d};
            for (const auto* t : {t1, t2})
            {
                // The mean height picks one colour for the whole face.
                const float h = (t[0].y + t[1].y + t[2].y) / 3.0f;
                mb.Tri(t[0], t[1], t[2], Vary(GroundColor(h), rng, 0.05f), up);
            }
        }
    // Rocks on the sea floor.
    for (int k = 0; k < 16; ++k)
    {
        // Starting at 9 keeps rocks clear of the stone at the origin.
        const float ang = rng.Range(0.0f, 2.0f * kPi), rad = rng.Range(9.0f, 40.0f);
        const float x = std::cos(ang) * rad, z = std::sin(ang) * rad;
        const float h = terrain.Height(x, z);
        // Skips spots on the island's upper slope. A skipped try is not repeated, so there may be
        // fewer than 16 rocks.
        if (h > -2.0f)
            continue;
        const float s = rng.Range(0.7f, 2.0f);
        // The centre sits lower than the rock's half height, which buries its foot: s = 2 puts the
        // centre 0.6 above ground and the bottom 1.0 below.
        mb.Blob({x, h + s * 0.3f, z}, {s * 1.2f, s * 0.8f, s}, 3, 6, Rgb(0.56f, 0.60f, 0.70f), 0.18f, rng,
                0.1f);
    }
    // Sea plants.
    for (int k = 0; k < 28; ++k)
    {
        const float ang = rng.Range(0.0f, 2.0f * kPi), rad = rng.Range(7.0f, 38.0f);
        const float x = std::cos(ang) * rad, z = std::sin(ang) * rad;
        const float h = terrain.Height(x, z);
        if (h > -3.0f)
            continue;
        const float tall = rng.Range(1.5f, 3.5f);
        const glm::vec3 lean(rng.Range(-0.4f, 0.4f), tall, rng.Range(-0.4f, 0.4f));
        // The foot is sunk by 0.1, since the flat ground triangles can lie below Height between
        // their corners.
        mb.Cone({x, h - 0.1f, z}, glm::vec3(x, h, z) + lean, rng.Range(0.15f, 0.3f), 4,
                Vary(Rgb(0.25f, 0.62f, 0.45f), rng, 0.15f));
    }
    // Trees and bushes on the island.
    for (int k = 0, placed = 0; k < 60 && placed < 9; ++k)
    {
        const float ang = rng.Range(0.0f, 2.0f * kPi), rad = rng.Range(0.0f, 8.5f);
        const float x = terrain.islandCenter.x + std::cos(ang) * rad,
                    z = terrain.islandCenter.z + std::sin(ang) * rad;
        const float h = terrain.Height(x, z);
        // Keeps trees above the sand, whose colour ends at 1.1.
        if (h < 1.8f)
            continue;
        ++placed;
        // The third, sixth and ninth become bushes, leaving at most six trees.
        if (placed % 3 == 0)
        {
            mb.Blob({x, h + 0.5f, z}, glm::vec3(rng.Range(0.8f, 1.2f)), 3, 6, Rgb(0.36f, 0.68f, 0.34f), 0.12f,
                    rng);
            continue;
        }
        const float th = rng.Range(1.4f, 2.2f);
        mb.Prism({x, h - 0.2f, z}, {x, h + th, z}, 0.22f, 0.16f, 5, Rgb(0.55f, 0.38f, 0.25f));
        // The two crowns overlap each other and the trunk: with th = 2 the trunk ends at h + 2,
        // the lower cone spans h + 1.6 to h + 3.8 and the upper h + 3 to h + 4.6.
        mb.Cone({x, h + th * 0.8f, z}, {x, h + th + 1.8f, z}, 1.3f, 6,
                Vary(Rgb(0.28f, 0.60f, 0.36f), rng, 0.08f));
        mb.Cone({x, h + th + 1.0f, z}, {x, h + th + 2.6f, z}, 0.95f, 6,
                Vary(Rgb(0.34f, 0.68f, 0.40f), rng, 0.08f));
    }
    return mb.Take();
}

render::Mesh BuildWater(float halfSize, int cells)
{
    render::Mesh mesh;
    const float step = 2.0f * halfSize / static_cast<float>(cells);
    // One more point than cells each way: 40 cells give 41 * 41 = 1681 vertices and 3200
    // triangles. cells must be above zero.
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i)
        {
            render::Vertex v;
            v.position = {-halfSize + step * static_cast<float>(i), 0.0f,
                          -halfSize + step * static_cast<float>(j)};
            v.normal = {0, 1, 0};
            v.uv = {static_cast<float>(i) / cells, static_cast<float>(j) / cells};
            mesh.vertices.push_back(v);
        }
    // Matches the push order above, with i running fastest; changing one means changing the other.
    auto idx = [&](int i, int j) { return static_cast<std::uint32_t>(j * (cells + 1) + i); };
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i)
        {
            // Winding gives an upward face: cross(b - a, c - a) points to +Y.
            mesh.indices.insert(mesh.indices.end(), {idx(i, j), idx(i, j + 1), idx(i + 1, j)});
            mesh.indices.insert(mesh.indices.end(), {idx(i + 1, j), idx(i, j + 1), idx(i + 1, j + 1)});
        }
    // Needed here because this mesh does not pass through Take.
    mesh.MarkChanged();
    return mesh;
}

render::Mesh BuildStoneBody(std::uint64_t seed)
{
    MeshBuilder mb;
    Rng rng(seed);
    // Spans y from -0.1 to 3.6, with the face side at about z = -2.
    mb.Blob({0.0f, 1.75f, 0.0f}, {2.2f, 1.85f, 2.0f}, 7, 10, Rgb(0.74f, 0.68f, 0.78f), 0.05f, rng, 0.07f);
    // A few moss patches on top.
    for (int k = 0; k < 5; ++k)
    {
        const float a = rng.Range(0.0f, 2.0f * kPi);
        // The patches sit half sunk near the top, moved by 0.4 towards +Z, away from the face.
        mb.Blob({std::cos(a) * 1.0f, 3.35f, std::sin(a) * 0.9f + 0.4f}, {0.45f, 0.18f, 0.45f}, 2, 5,
                Rgb(0.45f, 0.72f, 0.45f), 0.1f, rng);
    }
    return mb.Take();
}

render::Mesh BuildStoneMound(std::uint64_t seed)
{
    MeshBuilder mb;
    Rng rng(seed);
    // A flat dome whose top is at 0.35; the pebbles below are scattered around its rim.
    mb.Blob({0.0f, -0.1f, 0.0f}, {3.0f, 0.45f, 2.8f}, 3, 10, Rgb(0.90f, 0.82f, 0.62f), 0.08f, rng, 0.06f);
    for (int k = 0; k < 7; ++k)
    {
        const float a = rng.Range(0.0f, 2.0f * kPi), r = rng.Range(2.2f, 3.0f);
        mb.Blob({std::cos(a) * r, 0.1f, std::sin(a) * r}, glm::vec3(rng.Range(0.18f, 0.35f)), 2, 5,
                Rgb(0.62f, 0.64f, 0.72f), 0.15f, rng);
    }
    return mb.Take();
}

render::Mesh BuildStoneFace(const render::Mesh& body, const std::string& face)
{
    MeshBuilder mb;
    const glm::vec4 ink = Rgb(0.16f, 0.12f, 0.22f), white = Rgb(1, 1, 1), pink = Rgb(1.0f, 0.55f, 0.62f);
    const glm::vec3 front(0, 0, -1), xAxis(1, 0, 0);
    // Finds the body's front at xy and steps lift towards the viewer, so the feature does not sink
    // into the surface. If the ray misses, z = -2 stands in, which is the body's unjittered front.
    auto onSurface = [&](glm::vec2 xy, float lift)
    {
        auto hit = HitFromFront(body, xy);
        const float z = hit ? hit->z : -2.0f;
        return glm::vec3(xy.x, xy.y, z - lift);
    };
    const glm::vec3 eyeL = onSurface({-0.62f, 2.15f}, 0.04f), eyeR = onSurface({0.62f, 2.15f}, 0.04f);
    const glm::vec3 mouth = onSurface({0.0f, 1.55f}, 0.04f);
    const glm::vec3 cheekL = onSurface({-1.05f, 1.7f}, 0.03f), cheekR = onSurface({1.05f, 1.7f}, 0.03f);
    auto roundEyes = [&](float r)
    {
        for (const glm::vec3& e : {eyeL, eyeR})
        {
            mb.Disc(e, front, r, r * 1.15f, 8, ink, xAxis);
            // The glint lies 0.02 in front of the pupil so that it stays visible, and on the same
            // side in both eyes, as from one light.
            mb.Disc(e + glm::vec3(r * 0.35f, r * 0.4f, -0.02f), front, r * 0.3f, r * 0.3f, 6, white, xAxis);
        }
    };
    auto lineEyes = [&](float dy)
    {
        for (const glm::vec3& e : {eyeL, eyeR})
            mb.Disc(e + glm::vec3(0, dy, 0), front, 0.24f, 0.05f, 6, ink, xAxis);
    };
    if (face == "idle")
    {
        roundEyes(0.2f);
        // The arc's centre is 0.25 above the mouth point and its radius 0.32, so the smile dips
        // 0.07 below that point while its ends rise about 0.06 above it.
        Arc(mb, mouth + glm::vec3(0, 0.25f, 0), 0.32f, kPi * 1.2f, kPi * 1.8f, 0.05f, ink);
        mb.Disc(cheekL, front, 0.2f, 0.12f, 6, pink, xAxis);
        mb.Disc(cheekR, front, 0.2f, 0.12f, 6, pink, xAxis);
    }
    else if (face == "blink")
    {
        lineEyes(0.0f);
        Arc(mb, mouth + glm::vec3(0, 0.25f, 0), 0.32f, kPi * 1.2f, kPi * 1.8f, 0.05f, ink);
    }
    else if (face == "happy")
    {
        for (const glm::vec3& e : {eyeL, eyeR})
            Arc(mb, e - glm::vec3(0, 0.1f, 0), 0.2f, kPi * 0.15f, kPi * 0.85f, 0.05f, ink);
        Arc(mb, mouth + glm::vec3(0, 0.3f, 0), 0.42f, kPi * 1.15f, kPi * 1.85f, 0.07f, ink);
        mb.Disc(cheekL, front, 0.24f, 0.14f, 6, pink, xAxis);
        mb.Disc(cheekR, front, 0.24f, 0.14f, 6, pink, xAxis);
    }
    else if (face == "surprised")
    {
        roundEyes(0.27f);
        mb.Disc(mouth, front, 0.16f, 0.2f, 8, ink, xAxis);
    }
    else // sleep
    {
        lineEyes(-0.06f);
        mb.Disc(mouth, front, 0.12f, 0.05f, 6, ink, xAxis);
    }
    return mb.Take();
}

// Builds one coral with its foot 0.1 below the origin, so that it reaches into the ground when
// placed at ground height. Each kind must set height, a measure for the caller that is a fixed
// multiple of scale except for Tube.
render::Mesh BuildCoralPiece(CoralKind kind, glm::vec4 color, float scale, std::uint64_t seed, float& height)
{
    MeshBuilder mb;
    Rng rng(seed);
    switch (kind)
    {
    case CoralKind::Branch:
        Branch(mb, {0, -0.1f, 0}, {0, 1, 0}, 0.7f * scale, 0.16f * scale, 2, color, rng);
        height = 1.6f * scale;
        break;
    case CoralKind::Fan:
    {
        const int ribs = 7;
        for (int i = 0; i < ribs; ++i)
        {
            // Spreads seven ribs from -0.9 to 0.9 radians in steps of 0.3; i = 3 stands upright.
            const float a = -0.9f + 1.8f * static_cast<float>(i) / (ribs - 1);
            const glm::vec3 tip(std::sin(a) * 1.1f * scale, std::cos(a) * 1.5f * scale,
                                rng.Range(-0.1f, 0.1f));
            mb.Prism({0, -0.1f, 0}, tip, 0.07f * scale, 0.04f * scale, 4, Vary(color, rng, 0.1f));
            mb.Blob(tip, glm::vec3(0.1f * scale), 2, 4, Vary(color, rng, 0.1f), 0.0f, rng);
        }
        // The web between the ribs, two-sided.
        const glm::vec4 web(glm::vec3(color) * 0.85f, 1.0f);
        for (int i = 0; i + 1 < ribs; ++i)
        {
            const float a0 = -0.9f + 1.8f * static_cast<float>(i) / (ribs - 1);
            const float a1 = -0.9f + 1.8f * static_cast<float>(i + 1) / (ribs - 1);
            // The web stops short of the tips, at 1.3 of the ribs' 1.5 upwards, so the ribs stick
            // out.
            const glm::vec3 p0(std::sin(a0) * 0.95f * scale, std::cos(a0) * 1.3f * scale, 0);
            const glm::vec3 p1(std::sin(a1) * 0.95f * scale, std::cos(a1) * 1.3f * scale, 0);
            const glm::vec3 c(0, 0.2f * scale, 0);
            // Tri gives a face one normal, so a sheet seen from both sides needs two opposite
            // triangles.
            mb.Tri(c, p0, p1, web, {0, 0, -1});
            mb.Tri(c, p0, p1, web, {0, 0, 1});
        }
        height = 1.5f * scale;
        break;
    }
    case CoralKind::Tube:
    {
        // Cleared first because max below would otherwise keep a larger value passed in: at scale
        // 0.6 no tube exceeds 0.84, yet a caller's 1.0 would remain.
        height = 0.0f;
        const int n = 5;
        for (int i = 0; i < n; ++i)
        {
            const float a = 2.0f * kPi * static_cast<float>(i) / n + rng.Range(-0.3f, 0.3f);
            // The first tube stands in the middle and the other four form a ring around it.
            const float r = i == 0 ? 0.0f : 0.32f * scale;
            const float h = rng.Range(0.7f, 1.4f) * scale;
            const glm::vec3 base(std::cos(a) * r, -0.1f, std::sin(a) * r);
            mb.Prism(base, base + glm::vec3(std::cos(a) * 0.15f * scale, h, std::sin(a) * 0.15f * scale),
                     0.14f * scale, 0.19f * scale, 6, Vary(color, rng, 0.1f));
            height = std::max(height, h);
        }
        break;
    }
    case CoralKind::Brain:
        mb.Blob({0, 0.25f * scale, 0}, {0.85f * scale, 0.6f * scale, 0.8f * scale}, 5, 9, color, 0.1f, rng,
                0.18f);
        // The centre at 0.25 plus the radius of 0.6, both times scale; the pole is not jittered,
        // so this is the real top.
        height = 0.85f * scale;
        break;
    case CoralKind::Staghorn:
        for (int i = 0; i < 6; ++i)
        {
            const float a = 2.0f * kPi * static_cast<float>(i) / 6 + rng.Range(-0.2f, 0.2f);
            const glm::vec3 dir = glm::normalize(glm::vec3(std::cos(a) * 0.6f, 1.0f, std::sin(a) * 0.6f));
            // The second argument is the tip's position, not an offset from the foot. Its highest
            // y is about 1.29 * scale, just under the height set below.
            mb.Cone({0, -0.1f, 0}, dir * rng.Range(1.0f, 1.5f) * scale, 0.14f * scale, 5,
                    Vary(color, rng, 0.1f));
        }
        height = 1.3f * scale;
        break;
    }
    return mb.Take();
}

render::Mesh BuildFish(glm::vec4 body, glm::vec4 fins, std::uint64_t seed)
{
    MeshBuilder mb;
    Rng rng(seed);
    render::Mesh bodyMesh;
    {
        // The body gets its own builder so that the belly pass sees body faces only.
        MeshBuilder b;
        b.Blob({0, 0, 0}, {0.32f, 0.42f, 0.95f}, 6, 8, body, 0.03f, rng, 0.05f);
        bodyMesh = b.Take();
    }
    // Lighter belly: faces below the middle.
    for (std::size_t i = 0; i + 2 < bodyMesh.indices.size(); i += 3)
    {
        // Reads vertices at i without going through the indices. This holds because MeshBuilder
        // appends three new vertices per triangle in index order; a mesh with shared vertices
        // would break it.
        const float y = (bodyMesh.vertices[i].position.y + bodyMesh.vertices[i + 1].position.y +
                         bodyMesh.vertices[i + 2].position.y) /
                        3.0f;
        if (y < -0.12f)
            for (std::size_t k = 0; k < 3; ++k)
                bodyMesh.vertices[i + k].color =
                    glm::vec4(glm::mix(glm::vec3(body), glm::vec3(1.0f, 0.95f, 0.85f), 0.55f), 1.0f);
    }
    render::Mesh out = std::move(bodyMesh);
    // Tail, dorsal and side fins, two-sided.
    auto twoSided = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 n)
    {
        mb.Tri(a, b, c, fins, n);
        mb.Tri(a, b, c, fins, -n);
    };
    // The tail lies at -Z and the eyes at +Z, so the fish looks along +Z.
    twoSided({0, 0, -0.8f}, {0, 0.5f, -1.45f}, {0, -0.45f, -1.4f}, {1, 0, 0});
    twoSided({0, 0.36f, 0.2f}, {0, 0.7f, -0.35f}, {0, 0.3f, -0.5f}, {1, 0, 0});
    twoSided({0.25f, -0.15f, 0.25f}, {0.55f, -0.3f, -0.05f}, {0.25f, -0.2f, -0.1f}, {0, 1, 0});
    twoSided({-0.25f, -0.15f, 0.25f}, {-0.55f, -0.3f, -0.05f}, {-0.25f, -0.2f, -0.1f}, {0, 1, 0});
    // Eyes.
    const glm::vec4 ink(0.1f, 0.1f, 0.15f, 1.0f), white(1, 1, 1, 1);
    for (float side : {1.0f, -1.0f})
    {
        const glm::vec3 n(side, 0, 0);
        // At this spot the smooth body is about 0.25 wide to each side, so the white at 0.27 lies
        // just outside it and the pupil 0.015 further out.
        mb.Disc({side * 0.27f, 0.1f, 0.55f}, n, 0.1f, 0.1f, 6, white, {0, 0, 1});
        mb.Disc({side * 0.285f, 0.1f, 0.57f}, n, 0.055f, 0.055f, 6, ink, {0, 0, 1});
    }
    // The identity matrix leaves fins and eyes where they were modelled, in the body's own space.
    out.Append(mb.Take(), glm::mat4(1.0f));
    return out;
}

render::Mesh BuildQuad()
{
    MeshBuilder mb;
    // One unit wide, lying flat and facing up, so a node's scale sets its size directly.
    // TriOrdered takes UVs from position, so they run from -0.05 to 0.05 here.
    mb.Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, Rgb(1, 1, 1), {0, 1, 0});
    return mb.Take();
}

} // namespace lumar::meshgen
