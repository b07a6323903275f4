/*
 * Sets up the renderer, the render types and the frame hooks for one engine, with or without a
 * window. Both factories initialise the renderer before attaching it, and the destructor undoes
 * the work in the reverse direction: hooks first, then renderer, then window.
 */
#include "engine/render/DisplaySession.h"

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"

namespace lumar::render
{

DisplaySession::DisplaySession(Engine& engine) : engine_(engine), engineId_(engine.id()) {}

std::unique_ptr<DisplaySession> DisplaySession::Open(Engine& engine, const platform::WindowOptions& options,
                                                     std::string* error)
{
    // The window comes first, so a failure here returns before the renderer is touched.
    auto window = platform::Window::Create(options, error);
    if (!window)
        return nullptr;
    std::unique_ptr<DisplaySession> s(new DisplaySession(engine));
    s->window_ = std::move(window);
    Renderer::Get().Initialize(Renderer::Mode::OpenGL);
    RegisterRenderTypes();
    s->window_->AttachToEngine(engine);
    s->renderHook_ = Renderer::Get().AttachToEngine(engine);
    return s;
}

std::unique_ptr<DisplaySession> DisplaySession::OpenHeadless(Engine& engine)
{
    std::unique_ptr<DisplaySession> s(new DisplaySession(engine));
    Renderer::Get().Initialize(Renderer::Mode::Null);
    RegisterRenderTypes();
    s->inputHook_ = platform::Input::AttachToEngine(engine);
    s->renderHook_ = Renderer::Get().AttachToEngine(engine);
    return s;
}

DisplaySession::~DisplaySession()
{
    // A later Engine can occupy the same address, so the id must match too.
    if (Engine* current = Engine::TryInstance(); current == &engine_ && current->id() == engineId_)
    {
        engine_.RemoveFrameHook(renderHook_);
        if (inputHook_)
            engine_.RemoveFrameHook(inputHook_);
    }
    if (window_)
        window_->DetachFromEngine();
    // Freeing GL objects needs the context, so the window goes last.
    Renderer::Get().Shutdown();
    window_.reset();
}

} // namespace lumar::render
