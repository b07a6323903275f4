/*
 * Scrolls and spins from a coroutine tied to the enabled state: OnEnable starts StartRoutine,
 * which waits and then runs Play until OnDisable stops it and zeroes the texture offset. Both rely
 * on the renderer and material found in Awake, and either may be null.
 */
#include "game/scene/effects/ScrollingUVs_Spinning_start_time.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/scene/effects/EffectMath.h"

namespace ExpansionMap
{

void ScrollingUVs_Spinning_start_time::Awake()
{
    renderer = GetComponent<lumar::render::MeshRenderer>();
    cache_mat = EffectMath::OwnMaterial(renderer, materialIndex);
}

void ScrollingUVs_Spinning_start_time::OnEnable()
{
    // Ending earlier routines first keeps two loops from advancing uvOffset in the same frame.
    StopAllCoroutines();
    StartCoroutine(StartRoutine());
}

void ScrollingUVs_Spinning_start_time::OnDisable()
{
    StopAllCoroutines();
    if (cache_mat)
        EffectMath::SetTextureOffset(*cache_mat, textureName, glm::vec2(0.0f));
}

lumar::Routine ScrollingUVs_Spinning_start_time::StartRoutine()
{
    uvOffset = glm::vec2(0.0f);
    // The rate itself, not the zero offset, is shown during the delay.
    if (cache_mat)
        EffectMath::SetTextureOffset(*cache_mat, textureName, uvAnimationRate);
    co_await lumar::WaitForSeconds{m_begin_time};
    co_await Play();
}

lumar::Routine ScrollingUVs_Spinning_start_time::Play()
{
    // The flags combine into one axis: right and up together give the diagonal (1, 1, 0), not two
    // separate turns. With none set the axis is zero and the spin is skipped.
    const glm::vec3 axis(rotation_right ? 1.0f : 0.0f, rotation_up ? 1.0f : 0.0f,
                         rotation_forward ? 1.0f : 0.0f);
    while (true)
    {
        const float dt = lumar::Time::deltaTime();
        // The sum is not wrapped: a rate of (0.5, 0) reaches x = 1.5 after three seconds.
        uvOffset += uvAnimationRate * dt;
        if (renderer != nullptr && renderer->enabled())
        {
            if (cache_mat)
                EffectMath::SetTextureOffset(*cache_mat, textureName, uvOffset);
            if (axis != glm::vec3(0.0f))
                transform().Rotate(axis, dt * speed, lumar::Space::Self);
        }
        // The loop has no exit of its own, so it must yield here to let the frame go on.
        co_await lumar::NextFrame{};
    }
}

} // namespace ExpansionMap
