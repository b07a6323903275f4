#pragma once

#include <memory>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"

namespace lumar::testing
{

// A hidden window without vsync, with the OpenGL renderer and the render types registered, for
// picture tests (they need a display: xvfb-run). nullptr with `error` set when no window opens.
inline std::unique_ptr<platform::Window> OpenGlTestWindow(std::string& error)
{
    platform::Screen::ResetResolution();
    platform::WindowOptions o;
    o.hidden = true;
    o.vsync = false;
    auto window = platform::Window::Create(o, &error);
    if (window == nullptr)
        return nullptr;
    render::Renderer::Get().Initialize(render::Renderer::Mode::OpenGL);
    render::RegisterRenderTypes();
    return window;
}

} // namespace lumar::testing
