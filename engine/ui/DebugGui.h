#pragma once

#include <functional>
#include <string>

namespace lumar
{
class Engine;
}

namespace lumar::platform
{
class Window;
}

namespace lumar::ui
{

// The developer overlay on Dear ImGui (SDL2 and OpenGL 3 backends). Tools add panels (a title and
// a function that draws ImGui widgets); F1 shows or hides the overlay. It draws after the UI in the
// UI system's overlay pass. Without a window (headless) nothing is created and panels never draw.
class DebugGui
{
public:
    // Creates the ImGui context for the window's GL context and hooks F1; false when it cannot.
    static bool Install(Engine& engine, platform::Window& window);
    // Frees the backends and the context; call before the GL context goes away.
    static void Uninstall();
    static bool installed();

    // Adds a panel drawn every frame while the overlay is visible (and `shown`, when given, says
    // so); `windowFlags` are ImGui's window flags. Returns its id.
    static int AddPanel(std::string title, std::function<void()> draw, std::function<bool()> shown = {},
                        int windowFlags = 0);
    static void RemovePanel(int id);

    static bool visible();
    static void SetVisible(bool value);
    static void Toggle() { SetVisible(!visible()); }
    // True while the overlay is visible and the pointer is over one of its windows (the game and the
    // UI should then ignore the pointer).
    static bool WantsPointer();

    // Hands a window event (an SDL_Event) to the overlay; the window does this for every event.
    static void ProcessEvent(const void* sdlEvent);

    // Draws one overlay frame into the bound framebuffer (the UI system calls this).
    static void Draw(int width, int height);
};

} // namespace lumar::ui
