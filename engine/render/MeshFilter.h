#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace lumar::render
{

class Mesh;

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component
{
public:
    std::shared_ptr<Mesh> mesh;
    // The resource path it was loaded from ("Meshes/stone_body"); empty for meshes made in code.
    std::string meshPath;
};

} // namespace lumar::render
