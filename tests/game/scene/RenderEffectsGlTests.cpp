// The live blur and the custom shadow map on a real GL context (xvfb-run with Mesa's llvmpipe).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/scene/BlurBackdrop.h"
#include "game/scene/CustomShadowMap.h"
#include "tests/support/GlWindow.h"

namespace ExpansionMap
{
namespace
{
using lumar::GameObject;
using lumar::render::Image;
using lumar::render::Renderer;

// Opens a window of its own for every test and takes all render state down afterwards, so no
// shader global or pooled texture passes from one test to the next.
class RenderEffectsGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        window = lumar::testing::OpenGlTestWindow(error);
        ASSERT_NE(window, nullptr) << error;
    }
    void TearDown() override
    {
        // Globals and pooled textures are released while the renderer still runs, and the window
        // goes last because it holds the GL context.
        lumar::render::Shader::ClearGlobals();
        lumar::render::RenderTexture::ClearTemporaryPool();
        Renderer::Get().Shutdown();
        window.reset();
    }

    // A solid background makes the expected colour known wherever no object is drawn. The tag
    // marks this as the main camera.
    lumar::render::Camera& MainCamera(glm::vec4 background)
    {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        auto& camera = eye->AddComponent<lumar::render::Camera>();
        camera.clearFlags = lumar::render::CameraClearFlags::SolidColor;
        camera.backgroundColor = background;
        return camera;
    }

    lumar::TestDriver driver{1.0f / 30.0f};
    std::unique_ptr<lumar::platform::Window> window;
};

// Uses whole-number division, so an image 64 pixels wide and high is read at (32, 32).
glm::u8vec4 Centre(const Image& image)
{
    return image.GetPixel(image.width / 2, image.height / 2);
}

TEST_F(RenderEffectsGl, TheLiveBlurFollowsTheSceneOnlyWhileItIsOn)
{
    lumar::render::Camera& main = MainCamera({1.0f, 0.0f, 0.0f, 1.0f});
    MakeBlurTexture& blur = MakeBlurTexture::Instance();
    // Set to zero before Initialize, so the small step counts below need not allow for skipped
    // frames.
    blur.frameSkipCount = 0;
    blur.Initialize();
    driver.Step(2);
    ASSERT_NE(blur.GetBlurTexture(), nullptr);
    // The scene is pure red, and the limit of 200 instead of 255 leaves room for small losses on
    // the way through the blur.
    EXPECT_GT(Centre(Renderer::Get().ReadPixels(blur.GetBlurTexture().get())).r, 200);
    // Off: the scene turns blue but the blurred picture stays as it was.
    main.backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    blur.EnableBlur(false);
    // Three steps run with the blue background, more than were enough for the first picture, so a
    // blur that was still live would show blue by now.
    driver.Step(3);
    const glm::u8vec4 off = Centre(Renderer::Get().ReadPixels(blur.GetBlurTexture().get()));
    EXPECT_GT(off.r, 200);
    EXPECT_LT(off.b, 50);
    blur.EnableBlur(true);
    driver.Step(2);
    const glm::u8vec4 on = Centre(Renderer::Get().ReadPixels(blur.GetBlurTexture().get()));
    EXPECT_LT(on.r, 50);
    EXPECT_GT(on.b, 200);
    // The blur object is reached through Instance(), so it is removed here to keep it out of later
    // tests.
    GameObject::Destroy(&blur.gameObject());
    driver.Step(1);
}

// Draws the same caster with shadows on and then off. The first check proves that the map can get
// dark, without which a white map afterwards would mean nothing.
TEST_F(RenderEffectsGl, ShadowsOffLeaveAWhiteMap)
{
    auto square = std::make_shared<lumar::render::Mesh>();
    // A flat square of side 1 at height 0, made of two triangles that share the diagonal from
    // corner 0 to corner 2. The scale below widens it to run from -2 to 2.
    square->vertices = {{{-0.5f, 0, -0.5f}}, {{-0.5f, 0, 0.5f}}, {{0.5f, 0, 0.5f}}, {{0.5f, 0, -0.5f}}};
    square->indices = {0, 1, 2, 0, 2, 3};
    square->MarkChanged();
    GameObject* caster = GameObject::Create("caster");
    caster->SetLayer(10);
    caster->transform().SetLocalScale(glm::vec3(4.0f));
    caster->AddComponent<lumar::render::MeshFilter>().mesh = square;
    caster->AddComponent<lumar::render::MeshRenderer>().SetSharedMaterial(
        lumar::render::Material::Load("Materials/LowPoly"));

    GameObject* rig = GameObject::Create("CustomShadowMap");
    // The rig stays inactive until the texture size, the depth range and the root component are in
    // place, and only then is it switched on.
    rig->SetActive(false);
    GameObject* light = GameObject::Create("ShadowLight", &rig->transform());
    light->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    GenerateDepthTexture& depth = light->AddComponent<GenerateDepthTexture>();
    depth.TextureSize = 64;
    // The range from -10 to 20 takes in distance 0, which is needed because caster and light are
    // both at height 0.
    depth.Near = -10.0f;
    depth.Far = 20.0f;
    CustomShadowMapRoot& root = rig->AddComponent<CustomShadowMapRoot>();
    rig->SetActive(true);
    // Finds the lowest red value in the map, so a single dark pixel is enough to show a caster and
    // 255 means that every pixel is white. The texture is fetched anew on each call.
    const auto darkest = [&]
    {
        const Image map = Renderer::Get().ReadPixels(depth.depthTexture().get());
        int low = 255;
        for (int y = 0; y < map.height; ++y)
            for (int x = 0; x < map.width; ++x)
                low = std::min(low, static_cast<int>(map.GetPixel(x, y).r));
        return low;
    };
    Renderer::Get().RenderFrame();
    EXPECT_LT(darkest(), 200) << "the caster is in the map";
    root.EnableShadow(false);
    // The map read next comes from this new frame, not from the one drawn with shadows on.
    Renderer::Get().RenderFrame();
    EXPECT_EQ(darkest(), 255);
    GameObject::Destroy(rig);
    driver.Step(1);
}

} // namespace
} // namespace ExpansionMap
