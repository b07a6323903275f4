/*
 * Draws fish icons from the game's own models with a small software renderer. The fish table names
 * an icon and a prefab per row; the prefab's node tree is walked, its meshes are loaded and
 * flattened into one list of coloured triangles in the prefab's space. Each new icon becomes a
 * sprite definition whose draw callback holds that list and rasterises it later, when it is given
 * a raster. Loading problems are reported through an error string and an empty result, before
 * anything is drawn.
 */
#include "FishIcons.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>

namespace atlasgen
{
namespace
{

// One normal and one colour for the whole face, so shading is flat.
struct Triangle
{
    glm::vec3 p[3];
    glm::vec3 normal;
    glm::vec4 color;
};

// The first three lists run in parallel, one entry per vertex; indices holds three entries per
// triangle.
struct MeshData
{
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;
};

// Reads the generator's .lmesh file (see content/Meshes/README.md).
bool ReadMesh(const std::filesystem::path& path, MeshData& mesh, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Iterating over the stream buffer leaves the stream's flags alone, so this catches a file
    // that did not open.
    if (!in.good() && !in.eof())
    {
        error = "cannot read " + path.string();
        return false;
    }
    std::size_t at = 0;
    auto get = [&](void* out, std::size_t n)
    {
        // at never passes the end, so the subtraction cannot wrap below zero.
        if (bytes.size() - at < n)
            return false;
        std::memcpy(out, bytes.data() + at, n);
        at += n;
        return true;
    };
    char magic[4] = {};
    std::uint32_t version = 0, vertexCount = 0, indexCount = 0;
    // The checks run left to right, so the counts are read before the size is tested against them.
    // A vertex takes 48 bytes (12 floats) and an index 4: 3 vertices and 3 indices need exactly
    // 144 + 12 = 156 bytes after the 16-byte header. Because the size must match exactly, the
    // reads below cannot run short and their results are not tested.
    if (!get(magic, 4) || std::memcmp(magic, "LMSH", 4) != 0 || !get(&version, 4) || version != 1 ||
        !get(&vertexCount, 4) || !get(&indexCount, 4) || indexCount % 3 != 0 ||
        bytes.size() - at != std::size_t{vertexCount} * 48 + std::size_t{indexCount} * 4)
    {
        error = path.string() + " is not a mesh file of version 1";
        return false;
    }
    for (std::uint32_t i = 0; i < vertexCount; ++i)
    {
        // The last two of the twelve floats are read only to step over them.
        float v[12];
        get(v, sizeof v);
        mesh.positions.emplace_back(v[0], v[1], v[2]);
        mesh.normals.emplace_back(v[3], v[4], v[5]);
        mesh.colors.emplace_back(v[6], v[7], v[8], v[9]);
    }
    mesh.indices.resize(indexCount);
    get(mesh.indices.data(), std::size_t{indexCount} * 4);
    // Checked once here, so Walk can use the indices without a bounds test.
    for (const std::uint32_t index : mesh.indices)
        if (index >= vertexCount)
        {
            error = path.string() + " has an index past its vertices";
            return false;
        }
    return true;
}

// A missing key, a value that is not an array or one without exactly three elements gives the
// fallback.
glm::vec3 Vec3(const nlohmann::json& node, const char* key, glm::vec3 fallback)
{
    if (!node.contains(key) || !node[key].is_array() || node[key].size() != 3)
        return fallback;
    return {node[key][0].get<float>(), node[key][1].get<float>(), node[key][2].get<float>()};
}

// Position, then Euler degrees applied Z, X, Y, then scale.
glm::mat4 LocalMatrix(const nlohmann::json& transform)
{
    const glm::vec3 position = Vec3(transform, "position", glm::vec3(0));
    const glm::vec3 euler = glm::radians(Vec3(transform, "rotation", glm::vec3(0)));
    const glm::vec3 scale = Vec3(transform, "scale", glm::vec3(1));
    glm::mat4 m = glm::translate(glm::mat4(1), position);
    // Each call multiplies on the right, so a point meets the steps in reverse: scale, Z, X, Y,
    // then the translation. Reordering these lines would change the pose.
    m = glm::rotate(m, euler.y, glm::vec3(0, 1, 0));
    m = glm::rotate(m, euler.x, glm::vec3(1, 0, 0));
    m = glm::rotate(m, euler.z, glm::vec3(0, 0, 1));
    return glm::scale(m, scale);
}

// Turns prefabs into triangle lists and keeps loaded meshes by name, so a mesh used by several
// nodes or prefabs is read from disk once per reader.
class ModelReader
{
public:
    explicit ModelReader(std::filesystem::path contentRoot) : content(std::move(contentRoot)) {}

    // Every triangle of the prefab's meshes in the prefab's space.
    bool Read(const std::string& resource, std::vector<Triangle>& out, std::string& error)
    {
        const auto path = content / (resource + ".prefab.json");
        std::ifstream in(path);
        // With exceptions off, a missing or malformed file yields a discarded value, which fails
        // the object test below.
        const auto prefab = nlohmann::json::parse(in, nullptr, false);
        if (!prefab.is_object())
        {
            error = "cannot read the prefab " + path.string();
            return false;
        }
        return Walk(prefab, glm::mat4(1), out, error);
    }

private:
    // Depth first: a node's matrix is its parent's times its own, and is handed down to the
    // children. The first mesh that fails to load stops the whole walk.
    bool Walk(const nlohmann::json& node, const glm::mat4& parent, std::vector<Triangle>& out,
              std::string& error)
    {
        const glm::mat4 world = parent * LocalMatrix(node.value("transform", nlohmann::json::object()));
        for (const auto& component : node.value("components", nlohmann::json::array()))
        {
            if (component.value("type", "") != "MeshFilter")
                continue;
            const MeshData* mesh = Mesh(component.value("mesh", ""), error);
            if (!mesh)
                return false;
            // The inverse transpose keeps normals perpendicular under uneven scale. With scale (2,
            // 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), as the stretched face requires.
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
            for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
            {
                Triangle t;
                glm::vec3 n(0);
                glm::vec4 c(0);
                for (int k = 0; k < 3; ++k)
                {
                    const std::uint32_t v = mesh->indices[i + static_cast<std::size_t>(k)];
                    t.p[k] = glm::vec3(world * glm::vec4(mesh->positions[v], 1));
                    n += mesh->normals[v];
                    c += mesh->colors[v];
                }
                // The three vertex normals are only summed, since normalising removes the factor.
                // A zero sum gets a fixed direction, because normalising it would divide by zero.
                const glm::vec3 wn = normalMatrix * n;
                t.normal = glm::length(wn) > 0 ? glm::normalize(wn) : glm::vec3(0, 0, -1);
                t.color = c / 3.0f;
                out.push_back(t);
            }
        }
        for (const auto& child : node.value("children", nlohmann::json::array()))
            if (!Walk(child, world, out, error))
                return false;
        return true;
    }

    // The returned pointer belongs to the cache and stays valid as long as the reader, even when
    // more meshes are added. A failed load is not stored.
    const MeshData* Mesh(const std::string& name, std::string& error)
    {
        auto it = meshes.find(name);
        if (it != meshes.end())
            return it->second.get();
        auto mesh = std::make_unique<MeshData>();
        if (name.empty() || !ReadMesh(content / (name + ".lmesh"), *mesh, error))
        {
            // An empty name skips ReadMesh, which would have set the error, so a message is
            // supplied here.
            if (error.empty())
                error = "a mesh filter names no mesh";
            return nullptr;
        }
        return meshes.emplace(name, std::move(mesh)).first->second.get();
    }

    std::filesystem::path content;
    std::map<std::string, std::unique_ptr<MeshData>> meshes;
};

// The view: the animal seen from its left side, head to the left, turned a little toward the
// viewer and looked at from slightly above. x goes right, y up, z away from the viewer.
glm::mat3 ViewRotation()
{
    // Yaw turns forward (0, 0, 1) into about (-0.47, 0, 0.88). The side matrix then maps X to
    // depth, where smaller is nearer, so the head comes toward the viewer.
    constexpr float kYaw = -28.0f;
    constexpr float kPitch = 12.0f;
    const glm::mat3 yaw = glm::mat3(glm::rotate(glm::mat4(1), glm::radians(kYaw), glm::vec3(0, 1, 0)));
    const glm::mat3 pitch = glm::mat3(glm::rotate(glm::mat4(1), glm::radians(kPitch), glm::vec3(0, 0, 1)));
    // Model +Z (forward) to screen left, +Y up, +X (the animal's right) away from the viewer.
    const glm::mat3 side(glm::vec3(0, 0, 1), glm::vec3(0, 1, 0), glm::vec3(-1, 0, 0));
    // Applied right to left: yaw and pitch act in model axes, and only then are these mapped to
    // the screen.
    return side * pitch * yaw;
}

// Draws the triangles with a depth buffer at `ss` samples per pixel side, fitted into the square
// with a margin, and resolves the samples to straight-alpha pixels.
void Rasterise(const std::vector<Triangle>& model, Raster& raster)
{
    const int size = raster.Width();
    constexpr int ss = 4;
    // The sample grid is ss times finer each way: a 64-pixel icon is drawn on 256 by 256 samples.
    const int n = size * ss;
    // Long animals (whales, tusks, tentacles) lie along the diagonal, head up, when that draws
    // them clearly larger.
    const glm::mat3 side = ViewRotation();
    // Measures the model's screen bounds at a roll angle, leaves them in lo and hi, and returns
    // the larger side. The small minimum keeps the later division by it from hitting zero.
    auto extentAt = [&](float degrees, glm::vec2& lo, glm::vec2& hi)
    {
        const glm::mat3 roll =
            glm::mat3(glm::rotate(glm::mat4(1), glm::radians(degrees), glm::vec3(0, 0, 1)));
        lo = glm::vec2(std::numeric_limits<float>::max());
        hi = glm::vec2(std::numeric_limits<float>::lowest());
        for (const Triangle& t : model)
            for (const auto& p : t.p)
            {
                const glm::vec2 q(roll * side * p);
                lo = glm::min(lo, q);
                hi = glm::max(hi, q);
            }
        const glm::vec2 e = glm::max(hi - lo, glm::vec2(1e-4f));
        return std::max(e.x, e.y);
    };
    glm::vec2 lo, hi;
    float bestRoll = 0;
    const float level = extentAt(0, lo, hi);
    const glm::vec2 levelExtent = glm::max(hi - lo, glm::vec2(1e-4f));
    float best = level;
    // The head points left, so a negative roll lifts it. A smaller larger side means the model can
    // be drawn bigger in the same square.
    for (float degrees = -5; degrees >= -40; degrees -= 5)
    {
        const float e = extentAt(degrees, lo, hi);
        if (e < best)
        {
            best = e;
            bestRoll = degrees;
        }
    }
    // Tilting needs a level shape at least 2.2 times as wide as high and a gain of at least a
    // tenth. A flat 10 by 1 rectangle at -40 degrees spans 7.66 + 0.64 = 8.30, below 10 / 1.1 =
    // 9.09, so it tilts; 10 by 3 spans 9.59 and stays level.
    if (levelExtent.x < 2.2f * levelExtent.y || best > level / 1.1f)
    {
        bestRoll = 0;
        best = level;
    }
    // The search left lo and hi at the last angle tried, so they are measured again for the chosen
    // one; the centring below depends on them.
    extentAt(bestRoll, lo, hi);
    const glm::mat3 view =
        glm::mat3(glm::rotate(glm::mat4(1), glm::radians(bestRoll), glm::vec3(0, 0, 1))) * side;
    std::vector<Triangle> tris;
    tris.reserve(model.size());
    for (const Triangle& t : model)
    {
        Triangle v = t;
        for (auto& p : v.p)
            p = view * p;
        // The view is a pure rotation, so normals can use it directly.
        v.normal = view * t.normal;
        tris.push_back(v);
    }
    if (tris.empty())
        return;
    // Fit the larger side into the square less an outline margin, centred.
    const float margin = 3.0f * ss;
    // The margin is 3 pixels, or 12 samples, on each side, which leaves room for the rim that
    // reaches 2 pixels out. For 64 pixels the scale is (256 - 24) / best.
    const float scale = (static_cast<float>(n) - 2 * margin) / best;
    const glm::vec2 centre = (lo + hi) * 0.5f;
    auto toSample = [&](glm::vec3 p)
    {
        // Raster rows run downward, so y is flipped. Depth stays unscaled because it is only
        // compared.
        return glm::vec3(static_cast<float>(n) / 2 + (p.x - centre.x) * scale,
                         static_cast<float>(n) / 2 - (p.y - centre.y) * scale, p.z);
    };

    // Points from the surface toward the light: up, to the left and toward the viewer, who is on
    // the negative z side.
    const glm::vec3 light = glm::normalize(glm::vec3(-0.45f, 0.75f, -0.55f));
    std::vector<float> depth(static_cast<std::size_t>(n * n), std::numeric_limits<float>::max());
    std::vector<glm::vec3> color(static_cast<std::size_t>(n * n), glm::vec3(0));
    for (const Triangle& t : tris)
    {
        const glm::vec3 a = toSample(t.p[0]), b = toSample(t.p[1]), c = toSample(t.p[2]);
        // Twice the signed area. Triangles seen edge-on are skipped, as the weights below divide
        // by it.
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::abs(area) < 1e-8f)
            continue;
        // Faces seen from behind (thin fins, open shells) light as their front.
        const glm::vec3 normal = t.normal.z > 0 ? -t.normal : t.normal;
        const float diffuse = std::max(0.0f, glm::dot(normal, light));
        // Brightness runs from 0.58 facing away from the light to 1.08 facing it, so the colour is
        // clamped when stored.
        const glm::vec3 shaded = glm::vec3(t.color) * (0.58f + 0.5f * diffuse);
        // Only the triangle's bounding box is scanned, cut to the grid so that the buffer index
        // stays in range.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
            {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // Weights of the corners at the sample's centre: at corner a they are 1, 0, 0.
                // Dividing by the signed area makes them positive inside for either winding, so
                // both sides of a face are drawn.
                const float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
                const float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
                const float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0)
                    continue;
                // The projection has no perspective, so depth can be blended linearly across the
                // face.
                const float z = w0 * a.z + w1 * b.z + w2 * c.z;
                const std::size_t at = static_cast<std::size_t>(y * n + x);
                // Smaller is nearer; at equal depth the triangle drawn first stays.
                if (z >= depth[at])
                    continue;
                depth[at] = z;
                color[at] = glm::clamp(shaded, glm::vec3(0), glm::vec3(1));
            }
    }

    // Resolve: average the covered samples; coverage is the alpha. Around the shape a soft dark rim
    // keeps pale animals readable on light panels.
    std::vector<float> alpha(static_cast<std::size_t>(size * size), 0);
    std::vector<glm::vec3> rgb(static_cast<std::size_t>(size * size), glm::vec3(0));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            int covered = 0;
            glm::vec3 sum(0);
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx)
                {
                    const std::size_t at = static_cast<std::size_t>((y * ss + sy) * n + x * ss + sx);
                    // A depth still at its starting value marks a sample no triangle reached.
                    if (depth[at] == std::numeric_limits<float>::max())
                        continue;
                    ++covered;
                    sum += color[at];
                }
            const std::size_t at = static_cast<std::size_t>(y * size + x);
            // With 4 of 16 samples covered, alpha is 0.25. The colour is averaged over those 4
            // alone, so the empty background does not darken the edges.
            alpha[at] = static_cast<float>(covered) / (ss * ss);
            if (covered > 0)
                rgb[at] = sum / static_cast<float>(covered);
        }
    const glm::vec3 rimColor(0.12f, 0.16f, 0.26f);
    constexpr float kRimAlpha = 0.75f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            float rim = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                {
                    const int qx = x + dx, qy = y + dy;
                    if (qx < 0 || qy < 0 || qx >= size || qy >= size)
                        continue;
                    const float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
                    // The weight is 1 at distance 0 and 1, about 0.79 on the near diagonal, 0.2 at
                    // distance 2 and 0 beyond 2.2, which softens the rim's outer edge.
                    const float weight = std::clamp(2.2f - d, 0.0f, 1.0f);
                    rim = std::max(rim, alpha[static_cast<std::size_t>(qy * size + qx)] * weight);
                }
            const std::size_t at = static_cast<std::size_t>(y * size + x);
            const float a = alpha[at];
            // The rim fills only what the shape leaves open. With a = 0.25 and rim = 1 it adds
            // 0.75 * 0.75 = 0.5625, giving 0.8125 in total.
            const float ra = rim * kRimAlpha * (1 - a);
            const float outA = a + ra;
            if (outA <= 0)
                continue;
            // Dividing by the total alpha gives a straight colour; fully transparent pixels were
            // skipped above, so it is not zero.
            const glm::vec3 c = (rgb[at] * a + rimColor * ra) / outA;
            raster.Set(x, y, Rgba{c.r, c.g, c.b, outA});
        }
}

} // namespace

// One failing row discards the icons gathered so far and returns an empty list with the error set.
std::vector<SpriteDef> FishIcons(const std::filesystem::path& content, int size, std::string& error)
{
    const auto tablePath = content / "Table/main/main_fish.json";
    std::ifstream in(tablePath);
    const auto rows = nlohmann::json::parse(in, nullptr, false);
    if (!rows.is_array())
    {
        error = "cannot read the fish table " + tablePath.string();
        return {};
    }
    // One reader serves the whole table, so fish that share meshes also share the loaded data.
    auto reader = std::make_shared<ModelReader>(content);
    std::vector<SpriteDef> icons;
    std::set<std::string> seen;
    for (const auto& row : rows)
    {
        // A row that is not an object gives empty names and so ends in the error below.
        const std::string icon = row.is_object() ? row.value("icon", "") : "";
        const std::string resource = row.is_object() ? row.value("resource", "") : "";
        if (icon.empty() || resource.empty())
        {
            error = "a fish row without an icon or a resource in " + tablePath.string();
            return {};
        }
        // Rows may share an icon; the first one decides which model is drawn, and later ones are
        // skipped without loading theirs.
        if (!seen.insert(icon).second)
            continue;
        auto model = std::make_shared<std::vector<Triangle>>();
        if (!reader->Read(resource, *model, error))
            return {};
        if (model->empty())
        {
            error = "the model " + resource + " has no triangles";
            return {};
        }
        // The callback owns a share of the triangle list, so the list outlives this function and
        // the reader. Width and height are both size, as Rasterise expects a square.
        icons.push_back({icon, size, size, {0, 0, 0, 0}, [model](Raster& r) { Rasterise(*model, r); }});
    }
    return icons;
}

} // namespace atlasgen
