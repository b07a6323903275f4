// Instanced draws on a real GL context (run under xvfb-run with Mesa's llvmpipe): one call for a shoal
// gives the very pixels of drawing each fish on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "tests/support/GlWindow.h"

using namespace lumar;
using namespace lumar::render;

namespace
{

// Lit by the object's normals (through _World2Object), with an added rim pass.
const char* const kTwoPassShader = R"(
#pass
#pragma cull back
#vertex
out vec3 v_Normal;
void main()
{
    v_Normal = normalize(mat3(transpose(_World2Object)) * a_Normal);
    gl_Position = _MatrixVP * (_Object2World * vec4(a_Position, 1.0));
}
#fragment
uniform vec4 _Color;
in vec3 v_Normal;
void main() { fragColor = vec4(_Color.rgb * (0.3 + 0.7 * max(dot(normalize(v_Normal), vec3(0.3, 0.8, -0.5)), 0.0)), 1.0); }
#pass
#pragma blend add
#pragma zwrite off
#vertex
out float v_Rim;
void main()
{
    vec4 world = _Object2World * vec4(a_Position, 1.0);
    vec3 n = normalize(mat3(transpose(_World2Object)) * a_Normal);
    v_Rim = 1.0 - abs(dot(n, normalize(_WorldSpaceCameraPos - world.xyz)));
    gl_Position = _MatrixVP * world;
}
#fragment
in float v_Rim;
void main() { fragColor = vec4(vec3(0.2, 0.3, 0.5) * v_Rim, 1.0); }
)";

// SetUp loads two meshes and makes a light and a camera with its own target. MakeShoal adds the
// fish, Swim places them for a given time, and Draw renders the same scene with instancing on or
// off so that the two pictures can be compared. Every object goes into made, which TearDown
// destroys before the renderer shuts down and the window, with its GL context, goes.
class Instancing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        window = lumar::testing::OpenGlTestWindow(error);
        ASSERT_NE(window, nullptr) << error;
        ASSERT_FALSE(Renderer::Get().IsNull());
        auto mesh = Resources::Load<Mesh>("Meshes/fish_basic");
        ASSERT_TRUE(mesh) << mesh.message();
        fish = mesh.value();
        auto second = Resources::Load<Mesh>("Meshes/coral_01_2");
        ASSERT_TRUE(second) << second.message();
        coral = second.value();
        auto* sun = GameObject::Create("sun");
        sun->transform().SetRotation(glm::quat(glm::radians(glm::vec3(50, 30, 0))));
        sun->AddComponent<Light>();
        made.push_back(sun);
        auto* cam = GameObject::Create("cam");
        camera = &cam->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
        camera->targetTexture = std::make_shared<RenderTexture>(320, 480, 24);
        made.push_back(cam);
    }

    void TearDown() override
    {
        for (GameObject* go : made)
            GameObject::Destroy(go);
        driver.Step(1);
        Renderer::Get().Shutdown();
        window.reset();
    }

    // A shoal crowded enough that fish cross and hide each other; every other one of a second kind.
    void MakeShoal(const std::shared_ptr<Material>& material, int count)
    {
        // Even numbers get the fish mesh and odd ones the coral, so 24 objects make 12 of each
        // kind, interleaved in creation order. Instancing has to gather them by mesh.
        for (int i = 0; i < count; ++i)
        {
            auto* go = GameObject::Create("fish");
            go->AddComponent<MeshFilter>().mesh = i % 2 ? coral : fish;
            go->AddComponent<MeshRenderer>().SetSharedMaterial(material);
            // The object goes into two lists: shoal is what Swim moves, made is what TearDown
            // destroys.
            shoal.push_back(go);
            made.push_back(go);
        }
        Swim(0.0f);
    }

    // Placement depends only on the index and t, with nothing random or accumulated, so both draws
    // of a comparison see the same scene.
    void Swim(float t)
    {
        for (std::size_t i = 0; i < shoal.size(); ++i)
        {
            const float k = static_cast<float>(i);
            Transform& tr = shoal[i]->transform();
            // Keeps x within 1.6 and y within 2.4 of the centre, and z between 6 and 10 in five
            // layers, so objects overlap at different depths.
            tr.SetPosition({std::sin(k * 1.7f + t) * 1.6f, std::cos(k * 0.9f + t * 0.5f) * 2.4f,
                            6.0f + std::fmod(k, 5.0f)});
            // The axis grows longer with k, and angleAxis expects a unit axis, hence the
            // normalize.
            tr.SetRotation(glm::angleAxis(k * 0.8f + t, glm::normalize(glm::vec3(0.2f, 1.0f, 0.1f * k))));
            // The scale differs between axes, so normals come out right only with each instance's
            // own inverse matrix. A mix-up of _World2Object between instances would change the
            // lighting.
            tr.SetLocalScale(glm::vec3(0.8f + 0.05f * std::fmod(k, 4.0f), 0.8f, 0.9f));
        }
    }

    // Renders the scene once with the shader's instancing flag forced to the given value, then
    // restores the flag. It returns the target's pixels and stores in drawCalls how many calls
    // this render added.
    Image Draw(const Shader& shader, bool instancing, int* drawCalls)
    {
        const bool was = shader.instancing;
        const_cast<Shader&>(shader).instancing = instancing;
        // The counter may already hold earlier draws, so only the difference is reported.
        const int before = Renderer::Get().currentStats().drawCalls;
        camera->Render();
        const_cast<Shader&>(shader).instancing = was;
        *drawCalls = Renderer::Get().currentStats().drawCalls - before;
        return Renderer::Get().ReadPixels(camera->targetTexture.get());
    }

    TestDriver driver;
    std::unique_ptr<platform::Window> window;
    std::shared_ptr<Mesh> fish, coral;
    Camera* camera = nullptr;
    std::vector<GameObject*> made;
    std::vector<GameObject*> shoal;
};

// Counts pixels that differ in at least one channel. It walks the first image's size and channels,
// so both images must have the same layout; the break keeps a pixel from being counted twice.
int DifferentPixels(const Image& a, const Image& b)
{
    int n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += static_cast<std::size_t>(a.channels))
        for (int c = 0; c < a.channels; ++c)
            if (a.pixels[i + static_cast<std::size_t>(c)] != b.pixels[i + static_cast<std::size_t>(c)])
            {
                ++n;
                break;
            }
    return n;
}

// Pixels equal to the picture without a shoal count as background, so an object pixel that happens
// to have the background's exact colour does too.
int BackgroundPixels(const Image& img, const Image& empty)
{
    return static_cast<int>(img.pixels.size() / static_cast<std::size_t>(img.channels)) -
           DifferentPixels(img, empty);
}

struct ShoalCase
{
    const char* name;
    // A function rather than a material, so each one is made only when its case runs.
    std::shared_ptr<Material> (*material)();
    bool replacement; // drawn through the custom shadow map's depth pass instead of its own shader
};

TEST_F(Instancing, OneCallForAShoalGivesThePixelsOfDrawingEachFish)
{
    const ShoalCase cases[] = {
        {"low-poly surface", [] { return Material::Load("Materials/LowPoly"); }, false},
        {"two passes", [] { return std::make_shared<Material>(Shader::Parse("two-pass", kTwoPassShader)); },
         false},
        {"depth replacement", [] { return Material::Load("Materials/LowPoly"); }, true},
    };
    constexpr int kShoal = 24;
    for (const ShoalCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Material> material = c.material();
        ASSERT_TRUE(material && material->shader);
        std::shared_ptr<Shader> shader = material->shader;
        // Here the shader that draws is the replacement, so its flag and its passes are the ones
        // to switch and count, not those of the material.
        if (c.replacement)
        {
            shader = Shader::Find("ShadowDepth");
            ASSERT_NE(shader, nullptr);
            Shader::SetGlobalFloat("_farplaneScale", 1.0f / 20.0f);
            camera->SetReplacementShader(shader);
        }
        // Instancing must be on by the shader's own setting; forcing the flag in Draw would hide a
        // shader that never uses it.
        ASSERT_TRUE(shader->instancing);
        int calls = 0;
        // Taken before the shoal exists, as the reference for BackgroundPixels.
        const Image empty = Draw(*shader, true, &calls);
        MakeShoal(material, kShoal);
        const int passes = static_cast<int>(shader->passes.size());
        for (float t : {0.0f, 0.7f})
        {
            Swim(t); // the second frame must show where the fish are now
            int separateCalls = 0, instancedCalls = 0;
            const Image separate = Draw(*shader, false, &separateCalls);
            const Image instanced = Draw(*shader, true, &instancedCalls);
            // For the two-pass shader this is 24 times 2, or 48 calls, against 2 kinds times 2
            // passes, or 4, when instanced.
            EXPECT_EQ(separateCalls, kShoal * passes);
            EXPECT_EQ(instancedCalls, 2 * passes); // one call per kind and pass
            ASSERT_EQ(instanced.pixels.size(), separate.pixels.size());
            // No tolerance: the instanced picture must match in every pixel, including where
            // objects hide each other.
            EXPECT_EQ(DifferentPixels(instanced, separate), 0);
            // The shoal covers a tenth of the picture or more: the comparison is not of two empty pictures.
            EXPECT_LT(BackgroundPixels(separate, empty),
                      static_cast<int>(separate.width * separate.height * 0.9));
            // The file is numbered by the position of the case in the table, 0 to 2; both values
            // of t write the same name, so the later picture stays.
            if (const char* dump = std::getenv("LUMAR_RENDER_DUMP"))
                WritePng(std::string(dump) + "/shoal_" + std::to_string(&c - cases) + ".png", instanced);
        }
        for (GameObject* go : shoal)
        {
            GameObject::Destroy(go);
            // Also taken out of made, or TearDown would destroy the same object again.
            made.erase(std::find(made.begin(), made.end(), go));
        }
        shoal.clear();
        // A frame passes before the next case takes its empty picture, which must not show this
        // shoal.
        driver.Step(1);
        camera->ResetReplacementShader();
    }
}

TEST_F(Instancing, EveryContentShaderBuildsItsInstancedVariantInEachKeywordSet)
{
    std::vector<std::string> failures;
    const int listener = Log::AddListener(
        [&](LogLevel level, std::string_view text)
        {
            if (level >= LogLevel::Error)
                failures.emplace_back(text);
        });
    camera->Render(); // binds the target
    // Two matrices, matching the count of 2 passed to DrawInstanced.
    const glm::mat4 models[2] = {glm::translate(glm::mat4(1.0f), {0, 0, 3}),
                                 glm::translate(glm::mat4(1.0f), {1, 0, 3})};
    int instancing = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::ContentRoot() / "Shaders"))
    {
        if (entry.path().extension() != ".shader")
            continue;
        auto shader = Shader::Find(entry.path().stem().string());
        ASSERT_NE(shader, nullptr) << entry.path();
        // Shaders that do not use instancing have no such variant to build.
        if (!shader->instancing)
            continue;
        ++instancing;
        std::vector<std::string> variants = {""};
        variants.insert(variants.end(), shader->keywords.begin(), shader->keywords.end());
        for (const std::string& keyword : variants)
        {
            Material mat(shader);
            if (!keyword.empty())
                mat.EnableKeyword(keyword);
            // Calls the backend directly for each pass, which leaves the camera's sorting and
            // batching out. The view values are defaults because only the build is checked, not
            // the picture.
            for (int p = 0; p < static_cast<int>(shader->passes.size()); ++p)
                Renderer::Get().backend().DrawInstanced(*fish, mat, *shader, p, ViewUniforms{}, models, 2);
            EXPECT_TRUE(failures.empty()) << entry.path().stem() << " [" << keyword
                                          << "]: " << (failures.empty() ? "" : failures.front());
            // Cleared so that the next keyword is not blamed for this one's errors.
            failures.clear();
        }
    }
    Log::RemoveListener(listener);
    // Without a minimum the test would pass even if no shader had instancing on.
    EXPECT_GE(instancing, 5); // the surfaces, water, sky, the depth pass...
}

} // namespace
