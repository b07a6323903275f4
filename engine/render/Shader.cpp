/*
 * Turns shader text into passes with render state and GLSL source, and keeps loaded shaders in a
 * cache by name. Find looks in the cache, then reads the content file and hands it to Parse, which
 * returns null with a message when a pass is incomplete. Apart from that, one process-wide set of
 * property values and keywords is stored here for all shaders; the setters write to it, and
 * Globals and GlobalKeywords return live references to it.
 */
#include "engine/render/Shader.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"

#include "engine/render/ContentPath.h"
#include "engine/render/Texture.h"

namespace lumar::render
{

// GLSL declarations shared by the shaders. A mat4 attribute fills four locations, so the instance
// matrices take 4 to 7 and 8 to 11, after the vertex attributes at 0 to 3. The macros let the same
// vertex source read either instance data or uniforms. BlitUV gives (0,0), (2,0) and (0,2) for
// vertices 0 to 2, a triangle that covers the unit square.
const char* const kShaderPrelude = R"(
#if defined(VERTEX) && defined(INSTANCING)
// Instanced draws: each instance's matrices come with the instance, not as uniforms.
layout(location = 4) in mat4 i_Object2World;
layout(location = 8) in mat4 i_World2Object;
#define _Object2World i_Object2World
#define _World2Object i_World2Object
#else
uniform mat4 _Object2World;
uniform mat4 _World2Object;
#endif
uniform mat4 _MatrixV;
uniform mat4 _MatrixP;
uniform mat4 _MatrixVP;
uniform vec4 _Time;
uniform vec3 _WorldSpaceCameraPos;
uniform vec4 _LightDirection;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;
uniform vec4 _ScreenParams;
#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_UV;
// Full-screen triangle for blit passes (drawn without vertex data): uv of this corner.
vec2 BlitUV() { return vec2((gl_VertexID << 1) & 2, gl_VertexID & 2); }
#endif
#ifdef FRAGMENT
out vec4 fragColor;
#endif
)";

namespace
{

struct GlobalState
{
    PropertyBlock block;
    std::set<std::string> keywords;
};

GlobalState& State()
{
    static GlobalState state;
    return state;
}

std::unordered_map<std::string, std::shared_ptr<Shader>>& Cache()
{
    static std::unordered_map<std::string, std::shared_ptr<Shader>> cache;
    return cache;
}

// Splits on whitespace, so indentation before a directive does not matter and a blank line gives
// an empty list.
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

bool ApplyPassPragma(ShaderPass& pass, const std::vector<std::string>& w)
{
    if (w.size() < 3)
        return false;
    const std::string& key = w[1];
    const std::string& value = w[2];
    if (key == "blend")
        pass.blend = value == "alpha" ? BlendMode::Alpha
                     : value == "add" ? BlendMode::Additive
                                      : BlendMode::Off;
    else if (key == "zwrite")
        pass.zWrite = value != "off";
    else if (key == "ztest")
        pass.zTest = value == "always" ? DepthTest::Always : DepthTest::LessEqual;
    else if (key == "cull")
        pass.cull = value == "off" ? CullMode::Off : value == "front" ? CullMode::Front : CullMode::Back;
    else
        return false;
    return true;
}

} // namespace

// Reads line by line; part says where the current line belongs. Directives are recognised at the
// start of a line, and text outside a vertex or fragment part that is no directive is ignored.
std::shared_ptr<Shader> Shader::Parse(const std::string& shaderName, const std::string& text,
                                      std::string* error)
{
    auto shader = std::make_shared<Shader>();
    shader->name = shaderName;
    enum class Part
    {
        None,
        Vertex,
        Fragment
    } part = Part::None;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line))
    {
        ++lineNo;
        const auto w = Words(line);
        if (!w.empty() && w[0] == "#pass")
        {
            shader->passes.emplace_back();
            part = Part::None;
            continue;
        }
        if (!w.empty() && w[0] == "#vertex")
        {
            // A single-pass file may leave out "#pass"; the first part then opens the pass itself.
            if (shader->passes.empty())
                shader->passes.emplace_back();
            part = Part::Vertex;
            continue;
        }
        if (!w.empty() && w[0] == "#fragment")
        {
            if (shader->passes.empty())
                shader->passes.emplace_back();
            part = Part::Fragment;
            continue;
        }
        if (part == Part::None && w.size() >= 2 && w[0] == "#pragma")
        {
            if (w[1] == "queue" && w.size() >= 3)
                shader->queue = std::atoi(w[2].c_str());
            else if (w[1] == "keywords")
                shader->keywords.assign(w.begin() + 2, w.end());
            else if (shader->passes.empty() || !ApplyPassPragma(shader->passes.back(), w))
            {
                if (shader->passes.empty())
                {
                    shader->passes.emplace_back();
                    if (ApplyPassPragma(shader->passes.back(), w))
                        continue;
                }
                Log::Warning("shader {}: unknown pragma on line {}", shaderName, lineNo);
            }
            continue;
        }
        if (part == Part::Vertex)
            shader->passes.back().vertexSource += line + "\n";
        else if (part == Part::Fragment)
            shader->passes.back().fragmentSource += line + "\n";
    }
    if (shader->passes.empty())
    {
        if (error)
            *error = "shader " + shaderName + " has no pass";
        return nullptr;
    }
    for (std::size_t i = 0; i < shader->passes.size(); ++i)
    {
        if (shader->passes[i].vertexSource.empty() || shader->passes[i].fragmentSource.empty())
        {
            if (error)
                *error = "shader " + shaderName + " pass " + std::to_string(i) +
                         " lacks a vertex or fragment part";
            return nullptr;
        }
    }
    // The instanced variant hands the object matrices to the vertex part only.
    shader->instancing = true;
    // One flag covers the whole shader because the renderer instances all of its passes or none.
    // It is a plain text search, so even a mention of either name in a fragment comment turns
    // instancing off.
    for (const ShaderPass& pass : shader->passes)
        if (pass.fragmentSource.find("_Object2World") != std::string::npos ||
            pass.fragmentSource.find("_World2Object") != std::string::npos)
            shader->instancing = false;
    return shader;
}

// Only successful loads are cached. A missing or broken file gives null and a log line, and the
// next call tries the disk again.
std::shared_ptr<Shader> Shader::Find(const std::string& shaderName)
{
    auto& cache = Cache();
    if (auto it = cache.find(shaderName); it != cache.end())
        return it->second;
    const std::string path = ContentFile("Shaders/" + shaderName + ".shader");
    std::ifstream file(path);
    if (!file)
    {
        Log::Error("failed to load shader {}: cannot open {}", shaderName, path);
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    auto shader = Parse(shaderName, text.str(), &error);
    if (!shader)
    {
        Log::Error("failed to load shader {}: {}", shaderName, error);
        return nullptr;
    }
    cache[shaderName] = shader;
    return shader;
}

void Shader::ClearCache()
{
    // Shaders still held elsewhere stay alive; a later Find reads the file again and returns a new
    // object.
    Cache().clear();
}

void Shader::SetGlobalFloat(const std::string& key, float value)
{
    // Each value type has its own map, so a float and a vector under the same key do not overwrite
    // each other.
    State().block.floats[key] = value;
}

void Shader::SetGlobalVector(const std::string& key, const glm::vec4& value)
{
    State().block.vectors[key] = value;
}

void Shader::SetGlobalColor(const std::string& key, const glm::vec4& value)
{
    State().block.colors[key] = value;
}

void Shader::SetGlobalMatrix(const std::string& key, const glm::mat4& value)
{
    State().block.matrices[key] = value;
}

void Shader::SetGlobalTexture(const std::string& key, std::shared_ptr<TextureBase> texture)
{
    // The shared pointer keeps the texture alive until the key is set again or ClearGlobals runs.
    State().block.textures[key] = std::move(texture);
}

void Shader::EnableKeyword(const std::string& keyword)
{
    // Keywords form a set, not a count: enabling one twice is undone by a single DisableKeyword.
    State().keywords.insert(keyword);
}

void Shader::DisableKeyword(const std::string& keyword)
{
    State().keywords.erase(keyword);
}

bool Shader::IsKeywordEnabled(const std::string& keyword)
{
    return State().keywords.count(keyword) != 0;
}

const PropertyBlock& Shader::Globals()
{
    return State().block;
}

const std::set<std::string>& Shader::GlobalKeywords()
{
    return State().keywords;
}

void Shader::ClearGlobals()
{
    State().block.Clear();
    State().keywords.clear();
}

} // namespace lumar::render
