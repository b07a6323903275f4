#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace lumar::render
{

class Material;

// Scene look carried by a map: while enabled, its sky material and ambient light are the renderer's.
class Skybox : public Component
{
public:
    std::shared_ptr<Material> material;
    glm::vec4 ambientLight{0.45f, 0.5f, 0.55f, 1.0f};

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace lumar::render
