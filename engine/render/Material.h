#pragma once

#include <memory>
#include <set>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/PropertyBlock.h"

namespace lumar::render
{

class Shader;
class TextureBase;

// A shader with its named values and keywords. Materials are shared by pointer; a renderer that
// needs its own values works on a copy (Clone).
class Material
{
public:
    explicit Material(std::shared_ptr<Shader> shaderRef = nullptr);

    std::string name;
    std::shared_ptr<Shader> shader;
    // -1 uses the shader's queue.
    int renderQueue = -1;

    int RenderQueue() const;
    bool IsTransparent() const;

    void SetColor(const std::string& key, const glm::vec4& value) { props.colors[key] = value; }
    void SetFloat(const std::string& key, float value) { props.floats[key] = value; }
    void SetVector(const std::string& key, const glm::vec4& value) { props.vectors[key] = value; }
    void SetMatrix(const std::string& key, const glm::mat4& value) { props.matrices[key] = value; }
    void SetTexture(const std::string& key, std::shared_ptr<TextureBase> texture);
    // Missing values read as zero (transparent black, 0, zero vector, identity, null).
    glm::vec4 GetColor(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    glm::vec4 GetVector(const std::string& key) const;
    glm::mat4 GetMatrix(const std::string& key) const;
    std::shared_ptr<TextureBase> GetTexture(const std::string& key) const;
    bool HasProperty(const std::string& key) const;

    void EnableKeyword(const std::string& keyword) { keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords.count(keyword) != 0; }
    const std::set<std::string>& Keywords() const { return keywords; }

    const PropertyBlock& Properties() const { return props; }

    // Takes every value and keyword of other; the shader and queue stay.
    void CopyPropertiesFrom(const Material& other);
    // Sets each colour, vector and float present in both a and b to their blend at t (t clamped to 0..1).
    void Lerp(const Material& a, const Material& b, float t);
    // An independent copy named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

    // Loads "<path>.mat.json" (else "<path>.json") under the content root once and keeps it
    // ("Materials/LowPoly"); null (logged) on failure.
    // Format: {"shader": "LowPoly", "queue": 2000, "colors": {"_Color": [r,g,b,a]}, "floats": {...},
    //          "vectors": {...}, "textures": {"_MainTex": "Textures/name"}, "keywords": ["A"]}
    static std::shared_ptr<Material> Load(const std::string& path);
    static void ClearCache();

private:
    PropertyBlock props;
    std::set<std::string> keywords;
};

} // namespace lumar::render
