/*
 * Keeps enabled lights registered with the Renderer, whose list main() searches.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace lumar::render
{

glm::vec3 Light::direction() const
{
    return transform().forward();
}

// The Renderer's list order decides between several enabled lights; null when there is none.
Light* Light::main()
{
    for (Light* l : Renderer::Get().lights())
        if (l->isActiveAndEnabled())
            return l;
    return nullptr;
}

void Light::OnEnable()
{
    Renderer::Get().Register(this);
}

void Light::OnDisable()
{
    Renderer::Get().Unregister(this);
}

} // namespace lumar::render
