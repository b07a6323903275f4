/*
 * Holds the named values and keywords of a material and loads materials from JSON. Load fills a
 * new material through the public setters and puts it in a cache keyed by path, so everyone
 * loading that path shares one object and sees each other's changes. Clone gives a separate set of
 * values.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <fstream>
#include <unordered_map>

#include <glm/common.hpp>
#include <nlohmann/json.hpp>
#include "engine/core/Log.h"

#include "engine/render/ContentPath.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace lumar::render
{

namespace
{

std::unordered_map<std::string, std::shared_ptr<Material>>& Cache()
{
    static std::unordered_map<std::string, std::shared_ptr<Material>> cache;
    return cache;
}

// Missing entries keep fill and extra ones are ignored. With fill 1 the color [1, 0, 0] gets alpha
// 1; with fill 0 the vector [1, 2] reads as (1, 2, 0, 0).
glm::vec4 ReadVec4(const nlohmann::ordered_json& j, float fill)
{
    glm::vec4 v(fill);
    if (!j.is_array())
        return v;
    for (std::size_t i = 0; i < 4 && i < j.size(); ++i)
        v[static_cast<int>(i)] = j[i].get<float>();
    return v;
}

} // namespace

Material::Material(std::shared_ptr<Shader> shaderRef) : shader(std::move(shaderRef)) {}

// Any negative renderQueue defers to the shader; without a shader the geometry queue applies.
int Material::RenderQueue() const
{
    if (renderQueue >= 0)
        return renderQueue;
    return shader ? shader->queue : kQueueGeometry;
}

bool Material::IsTransparent() const
{
    return RenderQueue() >= kQueueTransparentStart;
}

void Material::SetTexture(const std::string& key, std::shared_ptr<TextureBase> texture)
{
    props.textures[key] = std::move(texture);
}

glm::vec4 Material::GetColor(const std::string& key) const
{
    auto it = props.colors.find(key);
    return it == props.colors.end() ? glm::vec4(0.0f) : it->second;
}

float Material::GetFloat(const std::string& key) const
{
    auto it = props.floats.find(key);
    return it == props.floats.end() ? 0.0f : it->second;
}

glm::vec4 Material::GetVector(const std::string& key) const
{
    auto it = props.vectors.find(key);
    return it == props.vectors.end() ? glm::vec4(0.0f) : it->second;
}

glm::mat4 Material::GetMatrix(const std::string& key) const
{
    auto it = props.matrices.find(key);
    return it == props.matrices.end() ? glm::mat4(1.0f) : it->second;
}

std::shared_ptr<TextureBase> Material::GetTexture(const std::string& key) const
{
    auto it = props.textures.find(key);
    return it == props.textures.end() ? nullptr : it->second;
}

// Tests for the key, not the value: a texture set to null still counts as present.
bool Material::HasProperty(const std::string& key) const
{
    return props.colors.count(key) || props.floats.count(key) || props.vectors.count(key) ||
           props.matrices.count(key) || props.textures.count(key);
}

// Replaces rather than merges, so values that only this material had are gone.
void Material::CopyPropertiesFrom(const Material& other)
{
    props = other.props;
    keywords = other.keywords;
}

// Floats 2 and 6 at t 0.25 give 3. Matrices, textures and keywords are left alone. This material
// may itself be a or b: the keys written then already exist, so the map being walked does not
// grow.
void Material::Lerp(const Material& a, const Material& b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    for (const auto& [key, va] : a.props.colors)
        if (auto it = b.props.colors.find(key); it != b.props.colors.end())
            props.colors[key] = glm::mix(va, it->second, t);
    for (const auto& [key, va] : a.props.vectors)
        if (auto it = b.props.vectors.find(key); it != b.props.vectors.end())
            props.vectors[key] = glm::mix(va, it->second, t);
    for (const auto& [key, va] : a.props.floats)
        if (auto it = b.props.floats.find(key); it != b.props.floats.end())
            props.floats[key] = va + (it->second - va) * t;
}

// Values and keywords are copied, but the shader and textures are shared pointers and stay common
// to both.
std::shared_ptr<Material> Material::Clone() const
{
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

std::shared_ptr<Material> Material::Load(const std::string& path)
{
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    std::string file = ContentFile(path + ".mat.json");
    std::ifstream in(file);
    if (!in)
    {
        file = ContentFile(path + ".json");
        // A successful open clears the stream's failed state, so the same stream can be reused for
        // the second name.
        in.open(file);
    }
    if (!in)
    {
        Log::Error("failed to load material {}: cannot open {}", path, file);
        return nullptr;
    }
    // Bad JSON or a value of the wrong type throws and lands in the catch below, which drops the
    // half-filled material.
    try
    {
        const auto j = nlohmann::ordered_json::parse(in);
        auto shader = Shader::Find(j.value("shader", std::string("LowPoly")));
        if (!shader)
        {
            Log::Error("failed to load material {}: its shader is missing", path);
            return nullptr;
        }
        auto mat = std::make_shared<Material>(shader);
        mat->name = path;
        mat->renderQueue = j.value("queue", -1);
        if (j.contains("colors"))
            for (const auto& [key, value] : j["colors"].items())
                mat->SetColor(key, ReadVec4(value, 1.0f));
        if (j.contains("vectors"))
            for (const auto& [key, value] : j["vectors"].items())
                mat->SetVector(key, ReadVec4(value, 0.0f));
        if (j.contains("floats"))
            for (const auto& [key, value] : j["floats"].items())
                mat->SetFloat(key, value.get<float>());
        if (j.contains("textures"))
            for (const auto& [key, value] : j["textures"].items())
            {
                auto tex = Texture2D::Load(value.get<std::string>());
                if (!tex)
                    Log::Warning("material {}: texture {} is missing", path, value.get<std::string>());
                // A missing texture is stored as null and does not fail the load.
                mat->SetTexture(key, tex);
            }
        if (j.contains("keywords"))
            for (const auto& k : j["keywords"])
                mat->EnableKeyword(k.get<std::string>());
        // Cached only once complete, so a failed load is tried again on the next call.
        cache[path] = mat;
        return mat;
    }
    catch (const std::exception& e)
    {
        Log::Error("failed to load material {}: {}", path, e.what());
        return nullptr;
    }
}

// Drops only the cache's references. Materials still held elsewhere live on, and a later Load of
// the same path makes a separate object.
void Material::ClearCache()
{
    Cache().clear();
}

} // namespace lumar::render
