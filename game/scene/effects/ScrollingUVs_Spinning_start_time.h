#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Fwd.h"

namespace ExpansionMap
{

// Scrolls a texture of its renderer's own material and spins the object about its chosen own axes,
// starting m_begin_time seconds of game time after each enable. While the renderer is off the offset
// keeps advancing but is neither written nor spun.
class ScrollingUVs_Spinning_start_time : public lumar::Component
{
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool rotation_forward = false;
    bool rotation_right = false;
    bool rotation_up = false;
    int materialIndex = 0;
    glm::vec2 uvAnimationRate{1.0f, 0.0f}; // per second
    std::string textureName = "_MainTex";
    float speed = 0.0f;        // degrees per second
    float m_begin_time = 0.0f; // s of game time
    glm::vec2 uvOffset{0.0f};
    lumar::render::MeshRenderer* renderer = nullptr;
    std::shared_ptr<lumar::render::Material> cache_mat;

private:
    lumar::Routine StartRoutine();
    lumar::Routine Play();
};

} // namespace ExpansionMap
