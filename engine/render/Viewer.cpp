/*
 * Runs the map viewer from start to exit code. It opens the display, instantiates the map, adds a
 * tagged camera with orbit control, runs the engine loop and optionally saves the screen. Failures
 * are logged or folded into the returned code.
 */
#include "engine/render/Viewer.h"

#include "engine/core/Log.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DisplaySession.h"
#include "engine/render/Renderer.h"
#include "engine/render/SimpleOrbitViewer.h"
#include "engine/resources/Resources.h"

namespace lumar::render
{

int RunViewer(const ViewerOptions& options)
{
    Engine engine;
    platform::WindowOptions wo;
    wo.width = options.width;
    wo.height = options.height;
    wo.hidden = options.hidden;
    wo.title = "Lumar";
    std::string error;
    auto display = DisplaySession::Open(engine, wo, &error);
    if (!display)
    {
        Log::Error("viewer: {}", error);
        return 1;
    }
    Renderer& renderer = Renderer::Get();

    int code = 0;
    if (!Resources::Instantiate(options.map))
    {
        Log::Error("viewer: cannot load map {}", options.map);
        code = 1;
    }
    else
    {
        auto* camObject = GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        auto& cam = camObject->AddComponent<Camera>();
        cam.projection.fieldOfView = 55.0f;
        cam.projection.farClip = 400.0f;
        auto& orbit = camObject->AddComponent<SimpleOrbitViewer>();
        // Writing these fields does not move the camera; the pose follows when the orbit component
        // next calls Apply.
        orbit.target = {0.0f, -7.0f, 0.0f};
        orbit.distance = 20.0f;
        orbit.pitch = 30.0f;
        orbit.yaw = 8.0f;

        EngineOptions eo;
        eo.frames = options.frames;
        // With the default of -1 the loop would wait for the window to close, so a screenshot run
        // gets 3 frames; an explicit count is kept.
        if (!options.screenshot.empty() && eo.frames < 0)
            eo.frames = 3;
        code = engine.Run(eo);
        if (!options.screenshot.empty() && !renderer.SaveScreenshot(options.screenshot))
            code = 1;
    }
    // Once the display is open, both outcomes come through here, and the engine shuts down while
    // the display session still exists.
    engine.Shutdown();
    display.reset();
    return code;
}

} // namespace lumar::render
