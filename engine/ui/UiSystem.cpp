/*
 * Keeps one shared state for the UI toolkit and ties it to the engine's frame loop. Install
 * registers two frame hooks, an optional overlay pass and a language listener; the second hook
 * fills the shared draw list, and the overlay pass draws that same list. Uninstall takes the
 * registrations back by the ids kept in the state.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRenderer.h"

#include <glm/vec2.hpp>

namespace lumar::ui
{
namespace
{

struct State
{
    Engine* engine = nullptr;
    std::vector<int> hooks;
    // 0 means not registered, here and in localeListener; Uninstall tests for it before removing.
    int overlay = 0;
    int localeListener = 0;
    DrawList list;
    std::unique_ptr<GlUiRenderer> gl;
    // Uninstall leaves this in place, so a callback set before Install survives it.
    std::function<void(int, int)> afterUi;
};

State& S()
{
    static State state;
    return state;
}

void SyncScreen()
{
    Canvas::SetScreenSize(glm::vec2(static_cast<float>(platform::Screen::width()),
                                    static_cast<float>(platform::Screen::height())));
}

} // namespace

void UiSystem::Install(Engine& engine, const Options& options)
{
    // A second Install replaces the first instead of adding more hooks; running tweens are killed
    // too.
    Uninstall();
    RegisterUiComponents();
    State& s = S();
    s.engine = &engine;
    // processInput is copied because options may be a temporary, as in the one-argument Install.
    s.hooks.push_back(engine.AddFrameHook(
        FramePhase::PreUpdate,
        [processInput = options.processInput]
        {
            SyncScreen();
            // The developer overlay takes the pointer while it is over one of its windows.
            if (processInput && !DebugGui::WantsPointer())
                EventSystem::Current().ProcessInput();
        },
        100));
    s.hooks.push_back(engine.AddFrameHook(
        FramePhase::PostLateUpdate,
        []
        {
            // Tweens run first so that layout sees this frame's values; the list is built last,
            // from the finished layout.
            TweenRunner::Shared().Update(Time::deltaTime(), Time::unscaledDeltaTime());
            RunLayoutPass();
            BuildDrawList(S().list);
        },
        100));
    if (options.drawWithRenderer)
    {
        s.overlay = render::Renderer::Get().AddOverlayPass(
            [](int w, int h)
            {
                State& st = S();
                if (render::Renderer::Get().IsNull())
                    return;
                // Left until the first draw because the constructor needs a current GL context.
                if (!st.gl)
                    st.gl = std::make_unique<GlUiRenderer>();
                st.gl->Draw(st.list, w, h);
                if (st.afterUi)
                    st.afterUi(w, h);
            },
            100);
    }
    s.localeListener = Localization::Shared().AddListener([] { BroadcastLocalize(); });
}

void UiSystem::Uninstall()
{
    State& s = S();
    // Hooks are removed through the stored pointer, so the engine must outlive the installation.
    if (s.engine)
    {
        for (int id : s.hooks)
            s.engine->RemoveFrameHook(id);
    }
    s.hooks.clear();
    if (s.overlay)
        render::Renderer::Get().RemoveOverlayPass(s.overlay);
    s.overlay = 0;
    if (s.localeListener)
        Localization::Shared().RemoveListener(s.localeListener);
    s.localeListener = 0;
    s.engine = nullptr;
    s.list.Clear(); // lets go of the textures it held
    s.gl.reset();
    TweenRunner::Shared().KillAll();
    EventSystem::Current().CancelAll();
}

bool UiSystem::installed()
{
    return S().engine != nullptr;
}

const DrawList& UiSystem::lastDrawList()
{
    return S().list;
}

void UiSystem::DrawNow(int width, int height)
{
    // Runs no tweens or layout pass itself, and refills the same list that lastDrawList returns.
    State& s = S();
    BuildDrawList(s.list);
    if (!s.gl)
        s.gl = std::make_unique<GlUiRenderer>();
    s.gl->Draw(s.list, width, height);
    if (s.afterUi)
        s.afterUi(width, height);
}

void UiSystem::SetAfterUiDraw(std::function<void(int, int)> draw)
{
    S().afterUi = std::move(draw);
}

} // namespace lumar::ui
