#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/GpuResource.h"
#include "engine/render/PropertyBlock.h"

namespace lumar::render
{

enum class BlendMode
{
    Off,
    Alpha,
    Additive
};

enum class CullMode
{
    Back,
    Front,
    Off
};

enum class DepthTest
{
    LessEqual,
    Always
};

// Render queue bands: below 2500 is opaque (drawn front to back by state), from 2500 transparent
// (drawn back to front).
constexpr int kQueueBackground = 1000;
constexpr int kQueueGeometry = 2000;
constexpr int kQueueTransparent = 3000;
constexpr int kQueueTransparentStart = 2500;

struct ShaderPass
{
    std::string vertexSource;
    std::string fragmentSource;
    BlendMode blend = BlendMode::Off;
    bool zWrite = true;
    DepthTest zTest = DepthTest::LessEqual;
    CullMode cull = CullMode::Back;
    // Compiled programs per keyword set, owned by the backend that made them.
    mutable std::map<std::string, std::unique_ptr<GpuResource>> programs;
};

// A GLSL program in one or more passes, read from a ".shader" file under "Shaders/".
//
// File layout: optional "#pragma queue N" and "#pragma keywords A B C" (the keywords that select
// variants; each enabled one becomes a #define), then one or more "#pass" sections, each with optional
// "#pragma blend off|alpha|add", "#pragma zwrite on|off", "#pragma ztest lequal|always",
// "#pragma cull back|front|off", a "#vertex" part and a "#fragment" part. "#version 330 core" and
// the engine's standard uniforms, vertex inputs (a_Position, a_Normal, a_Color, a_UV) and the fragment output
// fragColor are put in front of each part; blit passes place a full-screen triangle with BlitUV().
// Every shader whose fragment parts leave _Object2World and _World2Object alone also builds an instanced
// variant (INSTANCING defined), where the vertex part reads them per instance under the same names.
class Shader
{
public:
    std::string name;
    int queue = kQueueGeometry;
    std::vector<std::string> keywords;
    std::vector<ShaderPass> passes;
    // Whether the renderer may draw several objects of this shader in one instanced call.
    bool instancing = false;

    // Parses shader text; null with the reason in error when it has no pass or a pass lacks a part.
    static std::shared_ptr<Shader> Parse(const std::string& shaderName, const std::string& text,
                                         std::string* error = nullptr);
    // Loads "Shaders/<name>.shader" under the content root once and keeps it; null (logged) when missing.
    static std::shared_ptr<Shader> Find(const std::string& shaderName);
    // Forgets every loaded shader (tests, content reload).
    static void ClearCache();

    // Global values every shader sees unless the material sets its own.
    static void SetGlobalFloat(const std::string& key, float value);
    static void SetGlobalVector(const std::string& key, const glm::vec4& value);
    static void SetGlobalColor(const std::string& key, const glm::vec4& value);
    static void SetGlobalMatrix(const std::string& key, const glm::mat4& value);
    static void SetGlobalTexture(const std::string& key, std::shared_ptr<class TextureBase> texture);
    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);
    static const PropertyBlock& Globals();
    static const std::set<std::string>& GlobalKeywords();
    static void ClearGlobals();
};

// The engine's uniforms, declared in front of every shader part.
extern const char* const kShaderPrelude;

} // namespace lumar::render
