/*
 * Hands the component's sky material and ambient light to the shared renderer settings while it is
 * enabled.
 */
#include "engine/render/Skybox.h"

#include "engine/render/Renderer.h"

namespace lumar::render
{

void Skybox::OnEnable()
{
    auto& settings = Renderer::Get().settings;
    settings.skybox = material;
    settings.ambientLight = ambientLight;
}

void Skybox::OnDisable()
{
    auto& settings = Renderer::Get().settings;
    // A Skybox enabled later may have set its own material, which must survive this one going
    // away.
    if (settings.skybox == material)
        settings.skybox.reset();
}

} // namespace lumar::render
