// Frame time of the main map at HIGH and at LOW quality in a 1080x1920 window, with the live blur and
// the custom shadow map (run under xvfb-run; on CI that is Mesa's llvmpipe). Also the part of taking
// a photo that runs on the frame: the read-back of the screen into a texture. The CPU column of the
// frame benchmarks is the whole process's, the rasteriser's threads included, which a loaded machine
// disturbs less than the wall clock. To compare the two levels on a shared machine, interleave them:
// --benchmark_filter=FrameAt --benchmark_repetitions=6 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/scene/BlurBackdrop.h"
#include "game/scene/CQualityManager.h"
#include "game/scene/CustomShadowMap.h"
#include "game/scene/RenderEffectComponents.h"

using namespace lumar;
using namespace ExpansionMap;

namespace
{

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// The map with the shadow rig, the stone casting, a main camera above the water and the live blur.
struct QualityScene
{
    TestDriver driver{1.0f / 60.0f};
    std::unique_ptr<platform::Window> window;
    CQualityManager* quality = nullptr;
    std::string error;

    bool Open()
    {
        platform::Screen::ResetResolution();
        platform::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vsync = false;
        options.highDpi = false;
        window = platform::Window::Create(options, &error);
        if (!window)
            return false;
        render::Renderer::Get().Initialize(render::Renderer::Mode::OpenGL);
        render::RegisterRenderTypes();
        RegisterRenderEffectComponents();
        GameObject* map = Resources::Instantiate("Prefabs/tankobjects/main/MainEnv");
        if (map == nullptr || Resources::Instantiate("CustomShadowMap", &map->transform()) == nullptr)
        {
            error = "map or shadow rig missing";
            return false;
        }
        if (Transform* stone = map->transform().Find("bg_stone"))
            for (render::MeshRenderer* r :
                 stone->gameObject().GetComponentsInChildren<render::MeshRenderer>())
                r->gameObject().SetLayer(10);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<render::Camera>().projection.farClip = 400.0f;
        const glm::quat rot = glm::angleAxis(glm::radians(8.0f), glm::vec3(0, 1, 0)) *
                              glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
        eye->transform().SetRotation(rot);
        eye->transform().SetPosition(glm::vec3(0, -7, 0) + rot * glm::vec3(0, 0, -20.0f));
        MakeBlurTexture::Instance().Initialize();
        quality = &GameObject::Create("map loader")->AddComponent<CQualityManager>();
        quality->Initialize(map);
        driver.Step(1);
        return true;
    }

    void Frame()
    {
        driver.Step(1);
        render::Renderer::Get().RenderFrame();
        glFinish();
    }

    ~QualityScene()
    {
        render::Renderer::Get().Shutdown();
        platform::Screen::ResetResolution();
    }
};

void FrameAtQuality(benchmark::State& state)
{
    QualityScene scene;
    if (!scene.Open())
    {
        state.SkipWithError(("no scene: " + scene.error).c_str());
        return;
    }
    const auto level = state.range(0) == 0 ? QUALITY_TYPE::HIGH : QUALITY_TYPE::LOW;
    scene.quality->SetQuality(level);
    for (int i = 0; i < 5; ++i)
        scene.Frame();
    for (auto _ : state)
        scene.Frame();
    state.counters["renderWidth"] = platform::Screen::width();
    state.counters["windowWidth"] = platform::Screen::drawableWidth();
    state.counters["shadowMap"] = CustomShadowMapRoot::Instance().shadowDepthRenderer()->TextureSize;
    state.counters["liveBlur"] = MakeBlurTexture::Instance().blurEnabled() ? 1 : 0;
    state.counters["drawCalls"] = render::Renderer::Get().lastFrameStats().drawCalls;
    state.counters["triangles"] = render::Renderer::Get().lastFrameStats().triangles;
}

// One pass of the frame alone, finished before the clock stops: 0 the game's update without drawing
// (the live blur's refresh included when it is on), 1 the shadow map, 2 the world through the main
// camera, 3 the live blur's refresh, 4 the present of the render target to the window (an upscale
// at LOW). What LOW must still do at window size shows in the last one.
void PassAtQuality(benchmark::State& state)
{
    QualityScene scene;
    if (!scene.Open())
    {
        state.SkipWithError(("no scene: " + scene.error).c_str());
        return;
    }
    const auto level = state.range(0) == 0 ? QUALITY_TYPE::HIGH : QUALITY_TYPE::LOW;
    scene.quality->SetQuality(level);
    for (int i = 0; i < 5; ++i)
        scene.Frame();
    render::Renderer& renderer = render::Renderer::Get();
    render::Camera* shadow = CustomShadowMapRoot::Instance().shadowDepthRenderer()->depthCamera();
    render::Camera* eye = render::Camera::main();
    const int pass = static_cast<int>(state.range(1));
    for (auto _ : state)
    {
        switch (pass)
        {
        case 0:
            scene.driver.Step(1);
            break;
        case 1:
            shadow->Render();
            break;
        case 2:
            eye->Render();
            break;
        case 3:
            MakeBlurTexture::Instance().Refresh();
            break;
        default:
            renderer.backend().Present(platform::Screen::drawableWidth(), platform::Screen::drawableHeight());
            break;
        }
        glFinish();
    }
}

// What the capture does on the frame at full size: read the screen back and keep it as a texture (the
// PNG is encoded on a worker thread).
void PhotoReadBackOnTheFrame(benchmark::State& state)
{
    QualityScene scene;
    if (!scene.Open())
    {
        state.SkipWithError(("no scene: " + scene.error).c_str());
        return;
    }
    scene.quality->SetQuality(QUALITY_TYPE::HIGH);
    scene.Frame();
    for (auto _ : state)
    {
        render::Image pixels = render::Renderer::Get().ReadPixels(nullptr, false);
        auto texture = std::make_shared<render::Texture2D>(std::move(pixels));
        benchmark::DoNotOptimize(texture->Width());
    }
}

} // namespace

BENCHMARK(FrameAtQuality)
    ->ArgName("LOW")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK(PassAtQuality)
    ->ArgNames({"LOW", "pass"})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(1.0);
BENCHMARK(PhotoReadBackOnTheFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
