#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace lumar::render
{

// A directional light shining along its object's +Z. The first enabled one lights the scene.
class Light : public Component
{
public:
    glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    // Direction the light travels in (world).
    glm::vec3 direction() const;

    static Light* main();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace lumar::render
