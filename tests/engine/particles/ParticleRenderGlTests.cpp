// Particles drawn on a real GL context (run under xvfb-run with Mesa's llvmpipe).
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
#include "engine/render/Layers.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "tests/support/GlWindow.h"

using namespace lumar;
using namespace lumar::render;
using namespace lumar::particles;

namespace
{

// Brightest channel sum in a box of the picture (fractions of its size, top-left origin).
int Brightest(const Image& img, float x0, float y0, float x1, float y1)
{
    // Starting from 0 means a box that covers no pixels yields 0. The loops stop before the far
    // edge, so a fraction of 1.0 still stays inside the picture.
    int best = 0;
    for (int y = static_cast<int>(y0 * img.height); y < static_cast<int>(y1 * img.height); ++y)
        for (int x = static_cast<int>(x0 * img.width); x < static_cast<int>(x1 * img.width); ++x)
        {
            const auto p = img.GetPixel(x, y);
            best = std::max(best, p.r + p.g + p.b);
        }
    return best;
}

// Five large particles stacked on one point, without speed and with a 10 s life, so one frame
// after creation the effect stands still at its object's position and stays there for all pictures
// of a test.
ParticleSettings Glow(const std::string& material)
{
    ParticleSettings s;
    s.loop = false;
    s.duration = 1.0f;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 5}};
    s.shape = EmitShape::Point;
    s.startSpeed = 0.0f;
    s.startLifetime = 10.0f;
    s.startSize = 2.0f;
    s.startColor = {1.0f, 0.8f, 0.4f, 1.0f};
    s.material = material;
    return s;
}

// Opens a real window and a camera for each test and takes them down again. Effects are created by
// the tests themselves, which advance the driver once so the burst fires before they call Draw.
class ParticleRenderGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        window = lumar::testing::OpenGlTestWindow(error);
        ASSERT_NE(window, nullptr) << error;
        // With the null backend nothing would be drawn and the pixel comparisons would be
        // pointless, so the set-up stops here.
        ASSERT_FALSE(Renderer::Get().IsNull());
        ParticleRendering::Install(Renderer::Get());
        cameraObject = GameObject::Create("cam");
        auto& camera = cameraObject->AddComponent<Camera>();
        camera.clearFlags = CameraClearFlags::SolidColor;
        // A nearly black background leaves room for the brightness differences the tests look for.
        camera.backgroundColor = {0.0f, 0.0f, 0.1f, 1.0f};
        // All layers but the UI one; the layer case below depends on this bit being cleared.
        camera.cullingMask = ~(1u << Layers::kUI);
    }

    void TearDown() override
    {
        // Order matters: particle drawing is detached while the renderer still exists, the
        // renderer shuts down while the window's GL context is still there, and the window goes
        // last.
        ParticleRendering::Uninstall();
        GameObject::Destroy(cameraObject);
        driver.Step(1);
        Renderer::Get().Shutdown();
        window.reset();
    }

    // Renders one frame and reads it back without advancing the driver, so two calls in a row show
    // the same particles. If LUMAR_RENDER_DUMP names a folder, the picture is also written there
    // for inspection.
    Image Draw(const char* dumpName)
    {
        Renderer::Get().RenderFrame();
        Image img = Renderer::Get().ReadPixels();
        if (const char* dump = std::getenv("LUMAR_RENDER_DUMP"))
            WritePng(std::string(dump) + "/" + dumpName + ".png", img);
        return img;
    }

    TestDriver driver{0.1f};
    std::unique_ptr<platform::Window> window;
    GameObject* cameraObject = nullptr;
};

TEST_F(ParticleRenderGl, ABurstLightsThePixelsWhereItIsAndNowhereElse)
{
    // Material and layer of the effect, and whether its light should reach the picture.
    struct Case
    {
        const char* material;
        int layer;
        bool drawn;
    };
    const Case cases[] = {
        {"Materials/ParticleAdditive", 0, true},
        {"Materials/Particle", 0, true},
        {"Materials/ParticleSprite", 0, true},
        {"Materials/NoSuchMaterial", 0, true},              // the soft default look
        {"Materials/ParticleAdditive", Layers::kUI, false}, // a layer the camera does not see
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.material) + " on layer " + std::to_string(c.layer));
        // Each case takes its own dark picture first, so the limits are relative to the background
        // and not to fixed colours.
        const Image before = Draw("particles_none");
        const int darkLeft = Brightest(before, 0.25f, 0.4f, 0.45f, 0.6f);
        // Left of the view's centre, 6 units ahead.
        GameObject* effect = GameObject::Create("effect");
        effect->SetLayer(c.layer);
        // The camera keeps its default placement. The effect's width of 2 spans x from -2.5 to
        // -0.5, which keeps it out of the box measured on the right.
        effect->transform().SetPosition({-1.5f, 0.0f, 6.0f});
        effect->AddComponent<ParticleSystem>(Glow(c.material));
        driver.Step(1);
        const Image after = Draw("particles_burst");
        const int left = Brightest(after, 0.25f, 0.4f, 0.45f, 0.6f);
        const int right = Brightest(after, 0.7f, 0.4f, 0.95f, 0.6f);
        // The gap between the two limits is deliberate: a visible burst must add more than 150 to
        // the channel sum, while an unseen one may add at most 10.
        if (c.drawn)
            EXPECT_GT(left, darkLeft + 150) << left << " vs " << darkLeft;
        else
            EXPECT_LE(left, darkLeft + 10);
        EXPECT_LE(right, Brightest(before, 0.7f, 0.4f, 0.95f, 0.6f) + 10);
        // Hidden from the renderer, the system still lives but is not drawn.
        effect->GetComponent<ParticleSystem>()->renderEnabled = false;
        EXPECT_LE(Brightest(Draw("particles_hidden"), 0.25f, 0.4f, 0.45f, 0.6f), darkLeft + 10);
        // The effect has to be gone before the next case takes its dark picture, since its
        // particles would live for 10 s.
        GameObject::Destroy(effect);
        driver.Step(1);
    }
}

// The same living effect is pictured with drawing installed, removed and installed again. No frame
// passes in between, so a difference in brightness comes from the installation and not from the
// particles' age.
TEST_F(ParticleRenderGl, OnlyInstalledDrawingShowsParticles)
{
    GameObject* effect = GameObject::Create("effect");
    effect->transform().SetPosition({0.0f, 0.0f, 6.0f});
    effect->AddComponent<ParticleSystem>(Glow("Materials/ParticleAdditive"));
    driver.Step(1);
    const int shown = Brightest(Draw("installed"), 0.4f, 0.4f, 0.6f, 0.6f);
    ParticleRendering::Uninstall();
    const int gone = Brightest(Draw("uninstalled"), 0.4f, 0.4f, 0.6f, 0.6f);
    // The picture without drawing serves as the dark reference for both comparisons.
    EXPECT_GT(shown, gone + 150);
    // Installing again picks up the systems already playing.
    ParticleRendering::Install(Renderer::Get());
    EXPECT_GT(Brightest(Draw("reinstalled"), 0.4f, 0.4f, 0.6f, 0.6f), gone + 150);
    GameObject::Destroy(effect);
}

} // namespace
