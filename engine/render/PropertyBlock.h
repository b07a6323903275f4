#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace lumar::render
{

class TextureBase;

// Named shader values. A name maps to a uniform of the same name in the shader.
struct PropertyBlock
{
    std::map<std::string, glm::vec4> colors;
    std::map<std::string, glm::vec4> vectors;
    std::map<std::string, float> floats;
    std::map<std::string, glm::mat4> matrices;
    std::map<std::string, std::shared_ptr<TextureBase>> textures;

    void Clear()
    {
        colors.clear();
        vectors.clear();
        floats.clear();
        matrices.clear();
        textures.clear();
    }
};

} // namespace lumar::render
