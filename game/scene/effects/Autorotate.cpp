/*
 * Builds one frame's turn as a quaternion and multiplies it onto the right of the local or the
 * world rotation, as localSpace chooses.
 */
#include "game/scene/effects/Autorotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/scene/effects/EffectMath.h"

namespace ExpansionMap
{

void Autorotate::Update()
{
    const glm::quat step = EffectMath::Euler(rotationSpeed * lumar::Time::deltaTime());
    lumar::Transform& t = Trans();
    if (localSpace)
        t.SetLocalRotation(t.localRotation() * step);
    else
        t.SetRotation(t.rotation() * step);
}

} // namespace ExpansionMap
