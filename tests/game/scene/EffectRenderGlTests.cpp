// Effects of the effect manager drawn on a real GL context (run under xvfb-run with Mesa's llvmpipe).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleRendering.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/scene/CEffectManager.h"
#include "game/scene/effects/EffectComponents.h"
#include "game/tables/WorldEnums.h"
#include "game/userdata/CUser.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/game/scene/SceneFakes.h"

namespace ExpansionMap
{
namespace
{

using lumar::GameObject;
using lumar::render::Image;
using lumar::render::Renderer;

// Sum of the channels over a box of the picture (fractions of its size).
long Light(const Image& img, float x0, float y0, float x1, float y1)
{
    // Edges are truncated to whole pixels and the upper ones are exclusive: in a picture 200
    // pixels wide, 0.2 to 0.5 covers x from 40 to 99, and 1.0 stops at the last column instead of
    // running past it.
    long sum = 0;
    for (int y = static_cast<int>(y0 * img.height); y < static_cast<int>(y1 * img.height); ++y)
        for (int x = static_cast<int>(x0 * img.width); x < static_cast<int>(x1 * img.width); ++x)
        {
            // The three channels are added as int, so bytes near 255 cannot wrap. Alpha is left
            // out of the sum.
            const auto p = img.GetPixel(x, y);
            sum += p.r + p.g + p.b;
        }
    return sum;
}

// Each case measures the same two boxes before the effect, while it plays and after its time, so
// every check is a difference from the plain background and needs no stored reference picture.
TEST(EffectRenderGl, ShownEffectsLightTheViewWhereTheyAreUntilTheirTimeIsOver)
{
    // Declared first and so destroyed last, after the driver and everything made in the inner
    // scope.
    QuietSceneServices sceneServices;
    lumar::platform::Screen::ResetResolution();
    lumar::platform::WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    auto window = lumar::platform::Window::Create(options, &error);
    ASSERT_NE(window, nullptr) << error;
    // The window must already exist here, because OpenGL calls need its context.
    Renderer::Get().Initialize(Renderer::Mode::OpenGL);
    lumar::render::RegisterRenderTypes();
    lumar::particles::RegisterParticleComponents();
    RegisterEffectComponents();
    lumar::particles::ParticleRendering::Install(Renderer::Get());
    {
        // The inner scope ends the driver's life before the renderer and the window are taken
        // down. One step is a thirtieth of a second.
        lumar::TestDriver driver(1.0f / 30.0f);
        auto tables = UserDataTest::LoadTables();
        GameObject* cameraObject = GameObject::Create("cam");
        auto& camera = cameraObject->AddComponent<lumar::render::Camera>();
        camera.clearFlags = lumar::render::CameraClearFlags::SolidColor;
        camera.backgroundColor = {0.02f, 0.05f, 0.12f, 1.0f};
        auto& user = GameObject::Create("User")->AddComponent<CUser>();
        user.Initialize(CUser::Account{});
        user.gameObject().AddComponent<CEffectManager>().Initialize(user);

        GameObject* place = GameObject::Create("place");
        place->transform().SetPosition({-1.2f, 0.0f, 8.0f}); // left of the view's centre
        // The message differs per effect and so does the shape of its arguments: some take only a
        // transform, breaching takes a type as well, and touch takes a type with a plain position.
        struct Case
        {
            const char* name;
            EFFECT_TYPE type;
            GAME_MESSAGE message;
            GameMessageArgs args;
        };
        // The arguments are built from the address of the transform of `place`, so `place` has to
        // live until the loop is done.
        const Case cases[] = {
            {"stone tap", EFFECT_TYPE::STONE_TAP, GAME_MESSAGE::GEN_EFFECT_POOL_STONE_TAP,
             MakeGameMessageArgs(&place->transform())},
            {"coral buy", EFFECT_TYPE::CORAL_BUY, GAME_MESSAGE::GEN_EFFECT_POOL_CORALBUY,
             MakeGameMessageArgs(&place->transform())},
            {"coral level-up", EFFECT_TYPE::CORAL_LEVELUP, GAME_MESSAGE::GEN_EFFECT_POOL_CORALLEVELUP,
             MakeGameMessageArgs(&place->transform())},
            {"artifact", EFFECT_TYPE::ARTIFACT_EFFECT, GAME_MESSAGE::GEN_EFFECT_POOL_ARTIFACTEFFECT,
             MakeGameMessageArgs(&place->transform())},
            {"breaching", EFFECT_TYPE::WHALE_BREACHING_LARGE, GAME_MESSAGE::GEN_EFFECT_POOL_BREACHING,
             MakeGameMessageArgs(EFFECT_TYPE::WHALE_BREACHING_LARGE, &place->transform())},
            {"touch", EFFECT_TYPE::TOUCH, GAME_MESSAGE::GEN_EFFECT_POOL,
             MakeGameMessageArgs(EFFECT_TYPE::TOUCH, place->transform().position())},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            // The pool is made before the first picture, so the difference between the pictures
            // comes only from the message that shows the effect.
            user.HandleMessage(GAME_MESSAGE::MAKE_EFFECT_POOL, MakeGameMessageArgs(c.type));
            Renderer::Get().RenderFrame();
            const Image before = Renderer::Get().ReadPixels();
            user.HandleMessage(c.message, c.args);
            // Four steps are about 0.13 seconds, which gives the effect time to put something on
            // screen.
            driver.Step(4);
            Renderer::Get().RenderFrame();
            const Image during = Renderer::Get().ReadPixels();
            // With the variable set to a directory, each case leaves a picture there named after
            // the number of its type. It is written ahead of the checks, so it exists for a
            // failing case too.
            if (const char* dump = std::getenv("LUMAR_RENDER_DUMP"))
                lumar::render::WritePng(std::string(dump) + "/effect_" +
                                            std::to_string(static_cast<int>(c.type)) + ".png",
                                        during);
            // The box spans the left middle of the view, where an object at x -1.2 appears.
            // Subtracting the earlier sum removes the background's share.
            const long left =
                Light(during, 0.2f, 0.35f, 0.5f, 0.65f) - Light(before, 0.2f, 0.35f, 0.5f, 0.65f);
            const long farRight =
                Light(during, 0.85f, 0.0f, 1.0f, 0.15f) - Light(before, 0.85f, 0.0f, 1.0f, 0.15f);
            // For scale, 112 pixels that each gain 60 in all three channels give 20160, just
            // enough to pass.
            EXPECT_GT(left, 20000) << left;
            // Exact equality works because the background is one solid colour. A tint over the
            // whole view would fail here.
            EXPECT_EQ(farRight, 0);
            // Over: nothing of it is left on screen.
            driver.AdvanceTime(5.0f);
            Renderer::Get().RenderFrame();
            // This also keeps the cases apart: the next one takes its first picture from a view
            // that is empty again.
            EXPECT_EQ(Light(Renderer::Get().ReadPixels(), 0.2f, 0.35f, 0.5f, 0.65f),
                      Light(before, 0.2f, 0.35f, 0.5f, 0.65f));
        }
        GameObject::Destroy(&user.gameObject());
        GameObject::Destroy(cameraObject);
        GameObject::Destroy(place);
        // A last step runs after the Destroy calls while the driver, renderer and context are all
        // still there.
        driver.Step(1);
    }
    // Teardown runs opposite to setup, with the window last because the renderer's GL objects
    // belong to its context.
    lumar::particles::ParticleRendering::Uninstall();
    Renderer::Get().Shutdown();
    window.reset();
}

} // namespace
} // namespace ExpansionMap
