#pragma once

#include "engine/core/Component.h"
#include "game/ui/CDraggableBaseData.h"

#include <glm/vec2.hpp>

#include <memory>

namespace ExpansionMap
{

// On the lifted copy of a drag: follows the primary pointer every frame and carries the payload.
class CDraggableObject : public lumar::Component
{
public:
    std::shared_ptr<CDraggableBaseData> customData;

    // Puts the copy's pivot at a screen point (pixels, y up) in its canvas.
    void PlaceAtScreen(glm::vec2 screen);
    // The copy's pivot in canvas space.
    glm::vec2 CanvasPosition() const;

    void Update() override;
};

} // namespace ExpansionMap
