#include "game/scene/effects/CParticleDirectionController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/base/Service.h"
#include "game/scene/IOrbitCameraTransform.h"

namespace ExpansionMap
{

void CParticleDirectionController::LateUpdate()
{
    if (ps == nullptr)
        ps = GetComponent<lumar::particles::ParticleSystem>();
    if (ps == nullptr)
        return;
    const auto capacity = static_cast<std::size_t>(std::max(ps->settings().maxParticles, 0));
    if (liveParticles.capacity() < capacity)
        liveParticles.reserve(capacity);
    // Without an orbit camera no roll is given.
    const lumar::Transform* camera = Service<IOrbitCameraTransform>::Get().OrbitCameraTransform();
    if (camera == nullptr)
        return;
    const float roll = camera->localEulerAngles().z;
    const int count = ps->GetParticles(liveParticles);
    // Billboards turn about the view axis only: the 3D rotation (0, 0, roll) is that roll.
    for (int i = 0; i < count; ++i)
        liveParticles[static_cast<std::size_t>(i)].rotation = roll;
    ps->SetParticles(liveParticles, count);
}

} // namespace ExpansionMap
