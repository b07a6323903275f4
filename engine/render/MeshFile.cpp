/*
 * Converts meshes to and from a flat binary buffer. Writing builds the whole file in memory and
 * sends it to disk in one call. Reading loads all bytes, checks the header and the exact size, and
 * only then decodes the body with a cursor that Get moves forward. Both directions must handle the
 * fields in the same order, since nothing in the data names them.
 */
#include "engine/render/MeshFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace lumar::render
{

namespace
{

constexpr char kMagic[4] = {'L', 'M', 'S', 'H'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kFloatsPerVertex = 12;
// Caps both counts so that the size sum in ReadMeshFile stays below 2^32: 67108864 vertices of 48
// bytes, as many 4-byte indices and the 16-byte header give 3489660944.
constexpr std::uint32_t kMaxCount = 1u << 26;

void SetError(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}

// T decides how many bytes are written, which is why the counts are cast to 32 bits first. The
// bytes go out in the machine's own order.
template <typename T> void Put(std::vector<char>& out, T value)
{
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

// Leaves both value and cursor untouched when too few bytes remain.
template <typename T> bool Get(const std::vector<char>& in, std::size_t& at, T& value)
{
    if (at + sizeof(T) > in.size())
        return false;
    std::memcpy(&value, in.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}

} // namespace

bool WriteMeshFile(const std::string& path, const Mesh& mesh, std::string* error)
{
    std::vector<char> out(kMagic, kMagic + 4);
    Put(out, kVersion);
    Put(out, static_cast<std::uint32_t>(mesh.vertices.size()));
    Put(out, static_cast<std::uint32_t>(mesh.indices.size()));
    for (const Vertex& v : mesh.vertices)
    {
        const float f[kFloatsPerVertex] = {v.position.x, v.position.y, v.position.z, v.normal.x,
                                           v.normal.y,   v.normal.z,   v.color.r,    v.color.g,
                                           v.color.b,    v.color.a,    v.uv.x,       v.uv.y};
        for (float x : f)
            Put(out, x);
    }
    for (std::uint32_t i : mesh.indices)
        Put(out, i);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
    {
        SetError(error, "cannot open " + path + " for writing");
        return false;
    }
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file)
    {
        SetError(error, "failed writing " + path);
        return false;
    }
    return true;
}

std::shared_ptr<Mesh> ReadMeshFile(const std::string& path, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        SetError(error, "cannot open " + path);
        return nullptr;
    }
    const std::vector<char> in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    if (in.size() < 16 || std::memcmp(in.data(), kMagic, 4) != 0)
    {
        SetError(error, path + " is not a mesh file");
        return nullptr;
    }
    at = 4;
    std::uint32_t version = 0, vertexCount = 0, indexCount = 0;
    Get(in, at, version);
    Get(in, at, vertexCount);
    Get(in, at, indexCount);
    // Tested before the size, so a file of another version is reported as such, whatever follows
    // its header.
    if (version != kVersion)
    {
        SetError(error, path + " has unsupported version " + std::to_string(version));
        return nullptr;
    }
    // One triangle with 3 vertices needs 16 + 3 * 48 + 3 * 4 = 172 bytes, and one byte more or
    // less is refused. This exact match is why the Get results below can be ignored.
    if (vertexCount > kMaxCount || indexCount > kMaxCount || indexCount % 3 != 0 ||
        in.size() != 16 + static_cast<std::size_t>(vertexCount) * kFloatsPerVertex * 4 +
                         static_cast<std::size_t>(indexCount) * 4)
    {
        SetError(error, path + " has a wrong size for its counts");
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.resize(vertexCount);
    for (Vertex& v : mesh->vertices)
    {
        float f[kFloatsPerVertex] = {};
        for (float& x : f)
            Get(in, at, x);
        v.position = {f[0], f[1], f[2]};
        v.normal = {f[3], f[4], f[5]};
        v.color = {f[6], f[7], f[8], f[9]};
        v.uv = {f[10], f[11]};
    }
    mesh->indices.resize(indexCount);
    for (std::uint32_t& i : mesh->indices)
    {
        Get(in, at, i);
        // With a vertex count of 0, the first index already fails here.
        if (i >= vertexCount)
        {
            SetError(error, path + " has an index out of range");
            return nullptr;
        }
    }
    mesh->MarkChanged();
    return mesh;
}

} // namespace lumar::render
