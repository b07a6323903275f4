/*
 * Scales the turn by frame time, so speed 2 gives 90 degrees per second.
 */
#include "game/scene/effects/CRotateObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace ExpansionMap
{

void CRotateObject::Update()
{
    transform().Rotate(axis, lumar::Time::deltaTime() * kDegreesPerSpeed * speed, lumar::Space::Self);
}

} // namespace ExpansionMap
