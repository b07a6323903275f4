// The sample screen over the main map in a window: buttons, a scrolling list, language buttons,
// and the developer overlay (F1).
//   lumar-ui-demo [--frames N] [--screenshot out.png] [--hidden] [--debug-overlay]
#include "SampleScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DisplaySession.h"
#include "engine/render/Renderer.h"
#include "engine/render/SimpleOrbitViewer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiSystem.h"

#include <imgui.h>

#include <cstring>
#include <string>

using namespace lumar;

// Sets up in order of dependency: the display on the engine, the UI system, the overlay on the
// display's window, then the map, camera and sample screen. The exit code is 1 if the window or
// the sample screen cannot be made or the screenshot cannot be saved, otherwise whatever the
// engine's run returns.
int main(int argc, char** argv)
{
    // A negative count means that no limit was given on the command line.
    int frames = -1;
    std::string screenshot;
    bool hidden = false;
    bool overlay = false;
    for (int i = 1; i < argc; ++i)
    {
        // The check on i + 1 keeps a trailing option without a value from reading past the
        // arguments; it is then skipped like an unknown one.
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            frames = std::stoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc)
            screenshot = argv[++i];
        else if (!std::strcmp(argv[i], "--hidden"))
            hidden = true;
        else if (!std::strcmp(argv[i], "--debug-overlay"))
            overlay = true;
    }

    Engine engine;
    platform::WindowOptions wo;
    wo.title = "Lumar UI sample";
    wo.hidden = hidden;
    std::string error;
    auto display = render::DisplaySession::Open(engine, wo, &error);
    if (!display)
    {
        Log::Error("ui demo: {}", error);
        return 1;
    }
    ui::UiSystem::Install(engine);
    ui::DebugGui::Install(engine, *display->window());
    ui::DebugGui::SetVisible(overlay);
    ui::Localization::Shared().LoadDefault();

    // A missing map costs only the background, so the demo goes on with a warning.
    if (!Resources::Instantiate("Prefabs/tankobjects/main/MainEnv"))
        Log::Warning("ui demo: no map, drawing the UI alone");
    auto* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    auto& cam = camObject->AddComponent<render::Camera>();
    cam.projection.fieldOfView = 55.0f;
    cam.projection.farClip = 400.0f;
    auto& orbit = camObject->AddComponent<render::SimpleOrbitViewer>();
    orbit.target = {0.0f, -7.0f, 0.0f};
    orbit.distance = 20.0f;
    orbit.pitch = 30.0f;
    orbit.yaw = 8.0f;

    ui::sample::SampleState state;
    if (!ui::sample::CreateSampleScreen(state))
        return 1;
    // The panel keeps a reference to the local state, which outlives it because the overlay is
    // uninstalled before main returns.
    ui::DebugGui::AddPanel(
        "UI",
        [&state]
        {
            ImGui::Text("frame %d, %.1f ms", Time::frameCount(), Time::unscaledDeltaTime() * 1000.0f);
            ImGui::Text("language %s", ui::Localization::Shared().CurrentLanguage().c_str());
            ImGui::Text("clicks: left %d, right %d", state.leftClicks, state.rightClicks);
            ImGui::Text("pointer over UI: %s", ui::EventSystem::Current().IsPointerOverUI() ? "yes" : "no");
        });

    EngineOptions eo;
    eo.frames = frames;
    // A screenshot is written only after the run returns, so a run without a frame count gets an
    // end at 30 frames. An explicit --frames value is kept.
    if (!screenshot.empty() && eo.frames < 0)
        eo.frames = 30;
    int code = engine.Run(eo);
    // Has to come before the teardown below, while the renderer still exists.
    if (!screenshot.empty() && !render::Renderer::Get().SaveScreenshot(screenshot))
        code = 1;
    // Takes things down in reverse: the overlay and the UI system go while the engine is alive,
    // and the display, whose window the overlay was given, is released last.
    ui::DebugGui::Uninstall();
    ui::UiSystem::Uninstall();
    engine.Shutdown();
    display.reset();
    return code;
}
