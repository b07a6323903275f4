/*
 * Blends a material slot, the scene's sky or a water surface between two materials. OnEnable keeps
 * the original look and puts a clone in its place; the base class then drives OnTweenUpdate, which
 * writes the mix of the two end materials into the shown one. The end materials are only read, so
 * a later play or restore still starts from unchanged values.
 */
#include "game/scene/CEnvTweenMaterial.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/LowPolyWater.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace ExpansionMap
{

namespace
{
void Blend(lumar::render::Material* into, const std::shared_ptr<lumar::render::Material>& from,
           const std::shared_ptr<lumar::render::Material>& target, float t)
{
    // Covers a tween whose setup failed or that has no target material: its coroutine still runs
    // to the end, but each step does nothing.
    if (into == nullptr || from == nullptr || target == nullptr)
        return;
    into->Lerp(*from, *target, t);
    // The numbers' blend (a + (b - a) t) can miss b by a rounding step: the last step puts them on it.
    if (t >= 1.0f)
        for (const auto& [key, value] : target->Properties().floats)
            if (from->Properties().floats.count(key) != 0)
                into->SetFloat(key, value);
}
} // namespace

void CTweenMaterial::OnEnable()
{
    if (matInstance == nullptr)
    {
        auto* renderer = gameObject().GetComponent<lumar::render::MeshRenderer>();
        const std::size_t index = static_cast<std::size_t>(materialIndex);
        // The sign is tested on the int, before the converted index is used. With one material
        // only index 0 passes, since 1 >= 1 is refused. A refusal leaves matInstance null, so the
        // next enable tries again.
        if (renderer == nullptr || materialIndex < 0 || index >= renderer->sharedMaterials().size() ||
            renderer->sharedMaterials()[index] == nullptr)
            lumar::Log::Warning("tween {} on {}: no material {} on a renderer", key, gameObject().name(),
                                materialIndex);
        else
        {
            // The renderer's own copies, as its material list; this slot gets a further copy to blend.
            std::vector<std::shared_ptr<lumar::render::Material>> list = renderer->materials();
            originalMaterial = list[index];
            matInstance = originalMaterial->Clone();
            list[index] = matInstance;
            renderer->SetMaterials(std::move(list));
        }
    }
    // Outside the setup block, so an autostart tween plays from the original look again each time
    // it is enabled.
    if (autostart)
        Play();
}

void CTweenMaterial::OnTweenUpdate(float t)
{
    Blend(matInstance.get(), refTweenFrom, refTweenTarget, t);
}

void CSkyboxTweenMaterial::OnEnable()
{
    if (matInstance == nullptr)
    {
        lumar::render::RenderSettings& scene = lumar::render::Renderer::Get().settings;
        if (scene.skybox == nullptr)
            lumar::Log::Warning("tween {} on {}: the scene has no sky material", key, gameObject().name());
        else
        {
            originalMaterial = scene.skybox;
            matInstance = originalMaterial->Clone();
            scene.skybox = matInstance;
        }
    }
    if (autostart)
        Play();
}

void CSkyboxTweenMaterial::OnTweenUpdate(float t)
{
    // Writes into the sky the scene has at this moment, which is matInstance unless another sky
    // was set after OnEnable.
    Blend(lumar::render::Renderer::Get().settings.skybox.get(), refTweenFrom, refTweenTarget, t);
}

void CLPWaterTweenMaterial::OnEnable()
{
    if (matInstance == nullptr)
    {
        lumar::render::LowPolyWater* water = gameObject().GetComponent<lumar::render::LowPolyWater>();
        lpw = water;
        std::shared_ptr<lumar::render::Material> current = water != nullptr ? water->GetMaterial() : nullptr;
        if (current == nullptr)
            lumar::Log::Warning("tween {} on {}: no water surface with a material", key, gameObject().name());
        else
        {
            // Here the original is a clone as well, so later writes to the surface's former
            // material do not move the end point of the blend.
            originalMaterial = current->Clone();
            matInstance = current->Clone();
            water->SetMaterial(matInstance);
        }
    }
    if (autostart)
        Play();
}

void CLPWaterTweenMaterial::OnTweenUpdate(float t)
{
    Blend(matInstance.get(), refTweenFrom, refTweenTarget, t);
}

void CLPWaterTweenMaterial::Play()
{
    // The base class sets the end points and starts the coroutine; the instance then goes back on
    // the surface in case another material was set there in the meantime.
    CEnvTweenBase::Play();
    ApplyToWater();
}

void CLPWaterTweenMaterial::Restore()
{
    CEnvTweenBase::Restore();
    ApplyToWater();
}

void CLPWaterTweenMaterial::ApplyToWater()
{
    lumar::render::LowPolyWater* water = lpw.get();
    if (water == nullptr || matInstance == nullptr)
        return;
    water->SetMaterial(matInstance);
    water->Apply();
}

} // namespace ExpansionMap
