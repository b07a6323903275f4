/*
 * Runs an alpha fade as a coroutine started on enable. Run picks the colour property once, then
 * repeats Pass while loop is set; Pass interpolates between neighbouring keyframes and hands each
 * value to Write, which puts it on the renderer's own material.
 */
#include "game/scene/effects/CAlphAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/scene/effects/EffectMath.h"

namespace ExpansionMap
{

namespace
{
constexpr const char* kTint = "_TintColor";
constexpr const char* kMainColor = "_Color";
} // namespace

void CAlphAnimation::Awake()
{
    // A renderer assigned beforehand is kept.
    if (cachedRenderer == nullptr)
        cachedRenderer = GetComponent<lumar::render::MeshRenderer>();
    matProp = {};
}

void CAlphAnimation::OnEnable()
{
    writeCount = 0;
    StartCoroutine(Run());
}

lumar::Routine CAlphAnimation::Run()
{
    const auto own = EffectMath::OwnMaterial(cachedRenderer, materialIndex);
    use_tintcolor = own != nullptr && own->HasProperty(kTint);
    co_await Pass();
    while (loop)
    {
        // Waiting a frame between passes keeps a looping list with no playable segment from
        // spinning forever within one frame.
        co_await lumar::NextFrame{};
        co_await Pass();
    }
}

lumar::Routine CAlphAnimation::Pass()
{
    // Keyframes pair up time and alpha; extra entries of the longer list are ignored.
    const std::size_t keys = std::min(time.size(), alpha.size());
    for (std::size_t i = 0; i + 1 < keys; ++i)
    {
        // A segment of zero or negative length is skipped. From alpha 0 to 1 over 2 s, 0.5 s in
        // writes 0.25.
        const float length = time[i + 1] - time[i];
        float elapsed = 0.0f;
        while (elapsed < length)
        {
            Write(alpha[i] + (alpha[i + 1] - alpha[i]) * (elapsed / length));
            co_await lumar::NextFrame{};
            elapsed += lumar::Time::deltaTime();
        }
    }
}

void CAlphAnimation::Write(float value)
{
    const auto own = EffectMath::OwnMaterial(cachedRenderer, materialIndex);
    if (own == nullptr)
        return;
    matProp.Clear();
    if (use_tintcolor)
    {
        glm::vec4 tint = own->GetColor(kTint);
        tint.a = value;
        matProp.colors[kTint] = tint;
    }
    else
    {
        const auto shared = cachedRenderer->sharedMaterials();
        const std::size_t index = static_cast<std::size_t>(materialIndex);
        // The base colour comes from the shared material where that slot exists, so only alpha
        // differs from it; otherwise the own material supplies it.
        glm::vec4 color = index < shared.size() && shared[index] ? shared[index]->GetColor(kMainColor)
                                                                 : own->GetColor(kMainColor);
        color.a = value;
        matProp.colors[kMainColor] = color;
    }
    for (const auto& [key, color] : matProp.colors)
        own->SetColor(key, color);
    ++writeCount;
}

} // namespace ExpansionMap
