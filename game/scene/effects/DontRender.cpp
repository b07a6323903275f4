/*
 * Goes through the object's tree on enable and clears two different switches, SetEnabled on mesh
 * renderers and renderEnabled on particle systems; the components themselves stay.
 */
#include "game/scene/effects/DontRender.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"

namespace ExpansionMap
{

void DontRender::OnEnable()
{
    for (auto* renderer : gameObject().GetComponentsInChildren<lumar::render::MeshRenderer>(true))
        renderer->SetEnabled(false);
    for (auto* particles : gameObject().GetComponentsInChildren<lumar::particles::ParticleSystem>(true))
        particles->renderEnabled = false;
}

} // namespace ExpansionMap
