// Draw time of the main map at the reference resolution 1080x1920 (run under xvfb-run; on CI that is
// Mesa's llvmpipe). Counters: draw calls and triangles per frame.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "tests/support/GlWindow.h"

using namespace lumar;
using namespace lumar::render;

namespace
{

// The viewer's opening view: the stone with its corals, seen from above the water.
void PlaceCamera(GameObject& go, float pitchDegrees, float distance)
{
    const glm::quat rot = glm::angleAxis(glm::radians(8.0f), glm::vec3(0, 1, 0)) *
                          glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0));
    go.transform().SetRotation(rot);
    go.transform().SetPosition(glm::vec3(0, -7, 0) + rot * glm::vec3(0, 0, -distance));
}

void DrawMainMap(benchmark::State& state)
{
    TestDriver driver;
    std::string error;
    auto window = lumar::testing::OpenGlTestWindow(error);
    if (!window)
    {
        state.SkipWithError(("no display: " + error).c_str());
        return;
    }
    platform::Screen::SetResolution(1080, 1920);
    Renderer& renderer = Renderer::Get();
    if (!Resources::Instantiate("Prefabs/tankobjects/main/MainEnv"))
    {
        state.SkipWithError("main map missing");
        return;
    }
    auto* cam = GameObject::Create("cam");
    cam->AddComponent<Camera>().projection.farClip = 400.0f;
    // state.range(0): 0 above the water looking down at the stone, 1 under water.
    PlaceCamera(*cam, state.range(0) == 0 ? 30.0f : 10.0f, 20.0f);
    driver.Step(1);
    renderer.RenderFrame();
    glFinish();
    for (auto _ : state)
    {
        renderer.RenderFrame();
        glFinish();
    }
    state.counters["drawCalls"] = renderer.lastFrameStats().drawCalls;
    state.counters["triangles"] = renderer.lastFrameStats().triangles;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    GameObject::Destroy(cam);
    driver.Step(1);
    renderer.Shutdown();
    platform::Screen::ResetResolution();
}

} // namespace

BENCHMARK(DrawMainMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
