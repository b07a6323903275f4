/*
 * Applies one frame's turn and climb, both scaled by frame time; turning about y leaves the up
 * axis unchanged.
 */
#include "game/scene/effects/AutoMove.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace ExpansionMap
{

void AutoMove::Update()
{
    const float dt = lumar::Time::deltaTime();
    transform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), rotSpeed * dt, lumar::Space::Self);
    transform().Translate(glm::vec3(0.0f, speed, 0.0f) * dt, lumar::Space::Self);
}

} // namespace ExpansionMap
