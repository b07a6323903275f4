/*
 * Keeps texture tiling and offset together in one four-component material vector and builds
 * rotations from degrees. The getters and setters all read that vector through Placement, so a
 * material without it is treated as unscaled and unshifted. Each setter rewrites the whole vector
 * and carries over the half it was not given.
 */
#include "game/scene/effects/EffectMath.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace ExpansionMap::EffectMath
{

namespace
{
glm::vec4 Placement(const lumar::render::Material& material, const std::string& name)
{
    const std::string key = name + "_ST";
    return material.HasProperty(key) ? material.GetVector(key) : glm::vec4(1.0f, 1.0f, 0.0f, 0.0f);
}
} // namespace

glm::quat Euler(const glm::vec3& degrees)
{
    const glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first on a vector, so reordering this product can change the
    // result once two angles are nonzero.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec2 GetTextureOffset(const lumar::render::Material& material, const std::string& name)
{
    const glm::vec4 st = Placement(material, name);
    return {st.z, st.w};
}

glm::vec2 GetTextureScale(const lumar::render::Material& material, const std::string& name)
{
    const glm::vec4 st = Placement(material, name);
    return {st.x, st.y};
}

void SetTextureOffset(lumar::render::Material& material, const std::string& name, const glm::vec2& offset)
{
    const glm::vec4 st = Placement(material, name);
    // With (2, 2, 0, 0) stored and an offset of (0.5, 0), this writes (2, 2, 0.5, 0), so the
    // tiling survives.
    material.SetVector(name + "_ST", glm::vec4(st.x, st.y, offset.x, offset.y));
}

void SetTextureScale(lumar::render::Material& material, const std::string& name, const glm::vec2& scale)
{
    const glm::vec4 st = Placement(material, name);
    material.SetVector(name + "_ST", glm::vec4(scale.x, scale.y, st.z, st.w));
}

std::shared_ptr<lumar::render::Material> OwnMaterial(lumar::render::MeshRenderer* renderer, int index)
{
    if (renderer == nullptr || index < 0)
        return nullptr;
    const auto& list = renderer->materials();
    // An index at or past the end of the list gives null instead of reading out of range.
    return static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace ExpansionMap::EffectMath
