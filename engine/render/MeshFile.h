#pragma once

#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace lumar::render
{

// ".lmesh" files: little-endian binary.
//   "LMSH" magic, u32 version (1), u32 vertex count, u32 index count,
//   vertices as 12 floats each (position xyz, normal xyz, colour rgba, uv),
//   indices as u32. Every index must be below the vertex count.
bool WriteMeshFile(const std::string& path, const Mesh& mesh, std::string* error = nullptr);
// Returns nothing (and the reason in error) for a missing, truncated or inconsistent file.
std::shared_ptr<Mesh> ReadMeshFile(const std::string& path, std::string* error = nullptr);

} // namespace lumar::render
