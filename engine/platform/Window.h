#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace lumar
{
class Engine;
}

namespace lumar::platform
{

struct WindowOptions
{
    std::string title = "Lumar";
    // Window size in screen points; portrait, half the 1080x1920 reference layout.
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    bool hidden = false; // off-screen tests
    bool highDpi = true;
};

// The size to open a window of width x height on a display whose usable area is usableWidth x
// usableHeight: the same size when it fits, else scaled down, keeping its shape, until it does. An
// unknown area (zero or less) keeps the size.
struct WindowSize
{
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};
WindowSize FitWindowSize(int width, int height, int usableWidth, int usableHeight);

// The SDL2 window with its OpenGL 3.3 core context. One at a time. Events feed Input and Screen;
// when attached to the Engine, focus and minimising become application focus and pause, and
// closing the window quits.
class Window
{
public:
    // Null (with the reason in error) when SDL video or the GL context cannot start. Without a display
    // this fails: SDL's invisible "offscreen" and "dummy" drivers are taken only when SDL_VIDEODRIVER
    // names them.
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error = nullptr);
    static Window* Current();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Reads every pending SDL event; call once per frame before Input::NewFrame (done by the BeginFrame
    // hook).
    void PumpEvents();
    // Sees every event PumpEvents reads (an SDL_Event), before the window handles it; empty: none.
    void SetEventObserver(std::function<void(const void* sdlEvent)> observer)
    {
        eventObserver_ = std::move(observer);
    }
    void SwapBuffers();
    // Adds the event pump (BeginFrame) and the buffer swap (EndFrame) to the engine's frame.
    void AttachToEngine(Engine& engine);
    void DetachFromEngine();

    int width() const; // points
    int height() const;
    int drawableWidth() const; // pixels
    int drawableHeight() const;
    bool closeRequested() const { return closeRequested_; }
    bool focused() const { return focused_; }
    bool minimized() const { return minimized_; }
    void SetTitle(const std::string& title);
    // The window's icon from 8-bit RGBA pixels, rows from the top; false (and SDL's reason in error)
    // when SDL cannot take it.
    bool SetIcon(int width, int height, const std::uint8_t* rgba, std::string* error = nullptr);
    // The SDL video driver in use ("x11", "wayland").
    static std::string VideoDriver();
    SDL_Window* native() const { return window_; }

private:
    Window() = default;
    void UpdateDrawableSize();
    void ToScreen(float wx, float wy, float& sx, float& sy) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Engine* engine_ = nullptr;
    std::uint64_t engineId_ = 0; // tells the attached engine from a later one at the same address
    int beginHook_ = 0;
    int endHook_ = 0;
    std::function<void(const void* sdlEvent)> eventObserver_;
    bool closeRequested_ = false;
    bool focused_ = true;
    bool minimized_ = false;
};

} // namespace lumar::platform
