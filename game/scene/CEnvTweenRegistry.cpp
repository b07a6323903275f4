/*
 * Teaches the prefab loader to build the tween components from JSON. Each registration pairs a
 * component name with a function that copies the JSON fields into a new component. That function
 * reads the shared fields through ReadBase first, then the ones of its own type. A field that is
 * absent keeps the component's default, while one of the wrong JSON type makes the library throw.
 */
#include "game/scene/CEnvTweenRegistry.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/scene/CEnvTweenMaterial.h"
#include "game/scene/CEnvTweenParticle.h"

namespace ExpansionMap
{

namespace
{
using Json = nlohmann::ordered_json;

// The fields every tween has.
void ReadBase(CEnvTweenBase& tween, const Json& j)
{
    // The key is read first because the error for a missing target material below names the tween
    // by it.
    tween.SetKey(j.value("key", std::string()));
    tween.SetDuration(j.value("duration", tween.Duration()));
    // The check is needed because indexing a const JSON object with an absent key is undefined.
    // Without this field the target stays null and the material tweens blend nothing.
    if (j.contains("to"))
    {
        const std::string path = j["to"].get<std::string>();
        std::shared_ptr<lumar::render::Material> material = lumar::render::Material::Load(path);
        if (material == nullptr)
            lumar::Log::Error("tween {}: no target material {}", tween.Key(), path);
        // A material that failed to load is stored as null after the error, so the component still
        // exists and its blend steps do nothing.
        tween.SetTo(std::move(material));
    }
}
} // namespace

void RegisterEnvTweenComponents()
{
    using lumar::resources::ComponentRegistry;
    ComponentRegistry::Register<CTweenMaterial>("CTweenMaterial",
                                                [](CTweenMaterial& c, const Json& j)
                                                {
                                                    ReadBase(c, j);
                                                    c.autostart = j.value("autostart", c.autostart);
                                                    // Taken as written, even when negative or too large;
                                                    // OnEnable compares it with the renderer's material
                                                    // list before using it.
                                                    c.materialIndex =
                                                        j.value("materialIndex", c.materialIndex);
                                                });
    ComponentRegistry::Register<CSkyboxTweenMaterial>("CSkyboxTweenMaterial",
                                                      [](CSkyboxTweenMaterial& c, const Json& j)
                                                      {
                                                          ReadBase(c, j);
                                                          c.autostart = j.value("autostart", c.autostart);
                                                      });
    ComponentRegistry::Register<CLPWaterTweenMaterial>("CLPWaterTweenMaterial",
                                                       [](CLPWaterTweenMaterial& c, const Json& j)
                                                       {
                                                           ReadBase(c, j);
                                                           c.autostart = j.value("autostart", c.autostart);
                                                       });
    ComponentRegistry::Register<CParticleTween>(
        "CParticleTween",
        [](CParticleTween& c, const Json& j)
        {
            ReadBase(c, j);
            c.autostart = j.value("autostart", c.autostart);
            if (j.contains("startSizeTarget"))
            {
                const Json& size = j["startSizeTarget"];
                // The array needs at least two numbers, since at() throws on a shorter one. For
                // example [1, 3] gives x = 1 and y = 3, which Play passes on as the lower and
                // upper start size.
                c.startSizeTarget = {size.at(0).get<float>(), size.at(1).get<float>()};
            }
            c.rateOverTimeTarget = j.value("rateOverTimeTarget", c.rateOverTimeTarget);
        });
}

} // namespace ExpansionMap
