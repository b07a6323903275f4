#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/Window.h"

namespace lumar
{
class Engine;
}

namespace lumar::render
{

// Joins the platform layer to an Engine for one run: the window (event pump before each frame, buffer
// swap after it), the renderer (drawn in the Render phase) and the render types in the prefab registry.
//
//   lumar::Engine engine;
//   std::string error;
//   auto display = options.headless ? lumar::render::DisplaySession::OpenHeadless(engine)
//                                   : lumar::render::DisplaySession::Open(engine, {}, &error);
//   if (!display) return Fail(error);  // no display: say so; headless only when asked for
//   engine.Run(options);
//
// Destroy it before the Engine; that detaches the hooks, frees GPU state and closes the window.
class DisplaySession
{
public:
    // A window with the OpenGL renderer; null (with the reason in error) when no display or GL 3.3 exists.
    static std::unique_ptr<DisplaySession> Open(Engine& engine, const platform::WindowOptions& options = {},
                                                std::string* error = nullptr);
    // No window: the null renderer, and input read from queued or injected events only.
    static std::unique_ptr<DisplaySession> OpenHeadless(Engine& engine);
    ~DisplaySession();
    DisplaySession(const DisplaySession&) = delete;
    DisplaySession& operator=(const DisplaySession&) = delete;

    platform::Window* window() const { return window_.get(); }

private:
    explicit DisplaySession(Engine& engine);
    Engine& engine_;
    std::uint64_t engineId_;
    std::unique_ptr<platform::Window> window_;
    int renderHook_ = 0;
    int inputHook_ = 0;
};

} // namespace lumar::render
