#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

// One page dot: eases its image's size and colour toward the targets (factor 3 x frame time). It starts
// aimed at its own look, so it keeps its design until the first page move.
class CPageDotTweener : public lumar::Component
{
public:
    static constexpr float kSpeed = 3.0f;

    void Awake() override;
    void Update() override;
    void SetTargetProperty(glm::vec4 color, glm::vec2 size);

    lumar::ui::Image* image = nullptr;
    glm::vec2 targetSize{0.0f};
    glm::vec4 targetColor{1.0f};

private:
    void FindImage();
};

} // namespace ExpansionMap
