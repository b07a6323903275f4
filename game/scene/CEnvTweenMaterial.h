#pragma once

#include <memory>

#include "engine/core/Weak.h"
#include "engine/render/Fwd.h"
#include "game/scene/CEnvTweenBase.h"

namespace ExpansionMap
{

// The material kinds of the keyed environment tweens. Each prepares once, when first enabled (the
// original look and an instance that the blend writes into), then plays when `autostart` is set.
// Without what it tweens (no renderer, material, sky or water) it logs once and blends nothing.

// Blends the material at materialIndex of the MeshRenderer on its object.
class CTweenMaterial : public CEnvTweenBase
{
public:
    void OnEnable() override;
    void OnTweenUpdate(float t) override;

    std::shared_ptr<lumar::render::Material> from; // not read
    bool autostart = false;
    int materialIndex = 0;
};

// Blends the scene's sky material (the renderer's sky, set by the map's Skybox).
class CSkyboxTweenMaterial : public CEnvTweenBase
{
public:
    void OnEnable() override;
    void OnTweenUpdate(float t) override;

    std::shared_ptr<lumar::render::Material> from; // not read
    bool autostart = false;
};

// Blends the material of the low-poly water surface on its object; a play or restore shows this
// tween's instance on the surface.
class CLPWaterTweenMaterial : public CEnvTweenBase
{
public:
    void OnEnable() override;
    void OnTweenUpdate(float t) override;
    void Play() override;
    void Restore() override;

    std::shared_ptr<lumar::render::Material> from; // not read
    bool autostart = false;
    lumar::Weak<lumar::render::LowPolyWater> lpw;

private:
    void ApplyToWater();
};

} // namespace ExpansionMap
