#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "tools/meshgen/MeshBuilder.h"

namespace lumar::meshgen
{

// The map's height field (world units; the water surface is at y = 0).
struct Terrain
{
    glm::vec3 islandCenter{20.0f, 0.0f, 26.0f};
    float islandRadius = 16.0f;
    float Height(float x, float z) const;
};

enum class CoralKind
{
    Branch,
    Fan,
    Tube,
    Brain,
    Staghorn
};

// Terrain with rocks, sea plants and island trees, batched in one mesh.
render::Mesh BuildTerrain(const Terrain& terrain, std::uint64_t seed);
// A flat grid for the water surface (the shader moves it); shared vertices.
render::Mesh BuildWater(float halfSize, int cells);
render::Mesh BuildStoneBody(std::uint64_t seed);
// The low mound of sand and pebbles the stone sits on.
render::Mesh BuildStoneMound(std::uint64_t seed);
// A face of the stone ("idle", "blink", "happy", "surprised", "sleep") placed on the body's front (-Z) side.
render::Mesh BuildStoneFace(const render::Mesh& body, const std::string& face);
// One coral piece with its base at the origin; height returns its top (the pivot).
render::Mesh BuildCoralPiece(CoralKind kind, glm::vec4 color, float scale, std::uint64_t seed, float& height);
// A low-poly fish facing +Z, about 2 units long.
render::Mesh BuildFish(glm::vec4 body, glm::vec4 fins, std::uint64_t seed);
// A quad in the XZ plane, facing up, 1 unit wide.
render::Mesh BuildQuad();

} // namespace lumar::meshgen
