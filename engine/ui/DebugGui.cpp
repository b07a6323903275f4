/*
 * Runs a Dear ImGui overlay and draws the registered panels in it. One static State is shared by
 * all the methods, and its non-null `engine` marks the overlay as installed. Install starts the
 * backends, then connects a frame hook, the after-UI draw callback and the window's event
 * observer, which lead to Toggle, Draw and ProcessEvent. Uninstall disconnects them before it
 * frees the context. Panels are independent of this and can be added before Install.
 */
#include "engine/ui/DebugGui.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <map>

namespace lumar::ui
{
namespace
{
struct State
{
    Engine* engine = nullptr;
    platform::Window* window = nullptr;
    int hook = 0;
    bool visible = false;
    bool wantsPointer = false;
    struct Panel
    {
        std::string title;
        std::function<void()> draw;
        std::function<bool()> shown;
        int flags = 0;
    };
    // Ordered by id, so panels are drawn in the order they were added. Uninstall leaves them in
    // place.
    std::map<int, Panel> panels;
    int nextId = 1;
};

State& S()
{
    static State state;
    return state;
}
} // namespace

bool DebugGui::Install(Engine& engine, platform::Window& window)
{
    State& s = S();
    // A second call keeps the first engine and window and reports success.
    if (s.engine)
        return true;
    // The window's GL context must already be current, since the backend starts on it.
    if (!window.native() || !SDL_GL_GetCurrentContext())
        return false;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // nothing written next to the game
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window.native(), SDL_GL_GetCurrentContext()) ||
        !ImGui_ImplOpenGL3_Init("#version 330 core"))
    {
        Log::Error("failed to start the debug overlay");
        ImGui::DestroyContext();
        return false;
    }
    // Set after both backends have started, because the other methods take a non-null engine to
    // mean that a context exists.
    s.engine = &engine;
    s.hook = engine.AddFrameHook(FramePhase::PreUpdate,
                                 []
                                 {
                                     if (platform::Input::GetKeyDown(platform::KeyCode::F1))
                                         DebugGui::Toggle();
                                 });
    UiSystem::SetAfterUiDraw([](int w, int h) { DebugGui::Draw(w, h); });
    window.SetEventObserver([](const void* event) { DebugGui::ProcessEvent(event); });
    s.window = &window;
    return true;
}

void DebugGui::Uninstall()
{
    State& s = S();
    if (!s.engine)
        return;
    s.engine->RemoveFrameHook(s.hook);
    // The window may be gone by now, so the stored pointer is compared with the current window
    // before it is used.
    if (s.window != nullptr && platform::Window::Current() == s.window)
        s.window->SetEventObserver({});
    s.window = nullptr;
    // The callback is removed first so that no draw reaches a freed context. The backends shut
    // down before DestroyContext because they keep their data in it.
    UiSystem::SetAfterUiDraw({});
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    s.engine = nullptr;
    s.visible = false;
    s.wantsPointer = false;
}

void DebugGui::ProcessEvent(const void* sdlEvent)
{
    // Without an installed overlay there is no ImGui context to take the event.
    if (S().engine != nullptr && sdlEvent != nullptr)
        ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(sdlEvent));
}

bool DebugGui::installed()
{
    return S().engine != nullptr;
}

int DebugGui::AddPanel(std::string title, std::function<void()> draw, std::function<bool()> shown,
                       int windowFlags)
{
    State& s = S();
    const int id = s.nextId++;
    s.panels.emplace(id, State::Panel{std::move(title), std::move(draw), std::move(shown), windowFlags});
    return id;
}

void DebugGui::RemovePanel(int id)
{
    S().panels.erase(id);
}

bool DebugGui::visible()
{
    return S().visible;
}

void DebugGui::SetVisible(bool value)
{
    S().visible = value;
    // Draw does not refresh this flag while hidden, so an old value would otherwise count again
    // when the overlay is next shown.
    if (!value)
        S().wantsPointer = false;
}

bool DebugGui::WantsPointer()
{
    // The flag comes from the last drawn frame, so it can trail the pointer by a frame.
    return S().visible && S().wantsPointer;
}

void DebugGui::Draw(int width, int height)
{
    State& s = S();
    if (!s.engine || !s.visible)
        return;
    // The backends fill in the display size and mouse state, so the overrides below must come
    // after them and before ImGui::NewFrame, which reads those values.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Draw at the render resolution the UI uses.
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // The pointer as the game reads it (screen pixels, y up): the backend's own reading needs the
    // window to hold the input focus, which a desktop without a window manager never gives.
    const glm::vec2 mouse = platform::Input::mousePosition();
    // ImGui measures y downward: at height 720, a pointer at y 700 becomes 20.
    io.MousePos = ImVec2(mouse.x, static_cast<float>(height) - mouse.y);
    io.MouseDown[0] =
        io.MouseDown[0] || platform::Input::GetMouseButton(0) || platform::Input::GetMouseButtonDown(0);
    ImGui::NewFrame();
    // Iterates over a copy so that a panel's callback can add or remove panels; the change shows
    // in the next frame.
    const auto panels = s.panels;
    for (const auto& [id, panel] : panels)
    {
        if (panel.shown && !panel.shown())
            continue;
        if (ImGui::Begin(panel.title.c_str(), nullptr, panel.flags))
        {
            if (panel.draw)
                panel.draw();
        }
        // ImGui requires End after each Begin, even when Begin returns false for a collapsed
        // window.
        ImGui::End();
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    s.wantsPointer = io.WantCaptureMouse;
}

} // namespace lumar::ui
