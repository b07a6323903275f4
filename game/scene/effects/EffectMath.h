#pragma once

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Fwd.h"

namespace ExpansionMap::EffectMath
{

// The rotation of Euler angles in degrees, applied Z, then X, then Y (as the transforms do).
glm::quat Euler(const glm::vec3& degrees);

// Texture placement of a material: the vector "<name>_ST" holds (scale x, scale y, offset x, offset y).
// A missing vector reads as scale 1, offset 0.
glm::vec2 GetTextureOffset(const lumar::render::Material& material, const std::string& name);
glm::vec2 GetTextureScale(const lumar::render::Material& material, const std::string& name);
void SetTextureOffset(lumar::render::Material& material, const std::string& name, const glm::vec2& offset);
void SetTextureScale(lumar::render::Material& material, const std::string& name, const glm::vec2& scale);

// The renderer's own copy of its material at index; null without a renderer or such a material.
std::shared_ptr<lumar::render::Material> OwnMaterial(lumar::render::MeshRenderer* renderer, int index);

} // namespace ExpansionMap::EffectMath
