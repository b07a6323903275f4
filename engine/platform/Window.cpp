/*
 * Opens the SDL window with its GL context and turns SDL events into queued input, screen sizes
 * and engine state. Create starts SDL video, sizes the window to the display, makes the context
 * current and registers the window as the current one. Once attached, the BeginFrame hook pumps
 * events and then starts the input frame, and the EndFrame hook swaps the buffers. The engine can
 * go away before the window, so its pointer and id are compared with the running engine before it
 * is used. Positions pass to Input in render pixels with y pointing up.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL.h>
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace lumar::platform
{

namespace
{

// Does not own the window: Create sets it once everything has succeeded, and the destructor clears
// it. While it is set, Create refuses a second window.
Window* gCurrent = nullptr;

// Letters, digits and F1 to F12 are mapped by offset, which needs the matching KeyCode values to
// be consecutive and in the same order: SDLK_c is SDLK_a + 2 and gives KeyCode::A + 2. Keys
// without a mapping become KeyCode::None, which PumpEvents still queues.
KeyCode MapKey(SDL_Keycode k)
{
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    default:
        return KeyCode::None;
    }
}

// Numbers the buttons left 0, right 1, middle 2, unlike SDL's left, middle, right. Other buttons
// give -1, and PumpEvents drops them.
int MapButton(Uint8 b)
{
    switch (b)
    {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

// SDL falls back to drivers that draw nowhere when no display answers; those only when asked for.
bool DriverShowsWindows()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver)
        return false;
    const std::string_view name = driver;
    if (name != "offscreen" && name != "dummy")
        return true;
    // The whole value must equal the driver's name, so a list such as "x11,dummy" does not count
    // as asking for "dummy".
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

#if defined(__SANITIZE_ADDRESS__)
// LeakSanitizer knows a leak's library by the mapping it came from. Mesa unloads its driver before
// the check at exit, which leaves the driver's few lasting allocations in an unknown module that no
// suppression can name; loaded drivers stay mapped to the end instead.
void KeepGlDriversLoaded()
{
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out)
        {
            const std::string_view name = info->dlpi_name;
            if (name.find("/dri/") != std::string_view::npos ||
                name.find("libgallium") != std::string_view::npos)
                static_cast<std::vector<std::string>*>(out)->emplace_back(name);
            return 0;
        },
        &drivers);
    // RTLD_NOLOAD loads nothing new and only finds a library that is already mapped; RTLD_NODELETE
    // then keeps it mapped when its other users close it. The returned handle is not needed for
    // that.
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif

} // namespace

WindowSize FitWindowSize(int width, int height, int usableWidth, int usableHeight)
{
    if (usableWidth <= 0 || usableHeight <= 0 || width <= 0 || height <= 0 ||
        (width <= usableWidth && height <= usableHeight))
        return {width, height};
    // The smaller ratio decides, so both sides fit. For 540x960 on a usable 1280x720 the ratios
    // are about 2.37 and 0.75; 0.75 gives 405x720. Fractions are cut off, which never exceeds the
    // area, and max keeps a very thin window from reaching 0.
    const double scale =
        std::min(static_cast<double>(usableWidth) / width, static_cast<double>(usableHeight) / height);
    return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error)
{
    if (gCurrent)
    {
        if (error)
            *error = "a window already exists";
        return nullptr;
    }
    // Turns off SDL's translation between touch and mouse. Input gets both kinds of event from
    // PumpEvents, so a translated copy would report one tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        if (error)
            *error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    if (!DriverShowsWindows())
    {
        if (error)
            *error = "only SDL's \"" + VideoDriver() + "\" video driver started";
        // VideoDriver() has to be read before this call, since shutting down video also forgets
        // the driver's name.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // SDL applies these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (options.highDpi)
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // A window taller than the screen would hide the top and bottom of the layout.
    WindowSize size{options.width, options.height};
    // Without usable bounds the requested size stands. The bounds are those of display 0.
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0)
    {
        size = FitWindowSize(options.width, options.height, usable.w, usable.h);
        if (size.width != options.width || size.height != options.height)
            Log::Info("window: {}x{} does not fit the display's {}x{}; opened at {}x{}", options.width,
                      options.height, usable.w, usable.h, size.width, size.height);
    }
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.width, size.height, flags);
    if (!w->window_)
    {
        if (error)
            *error = std::string("SDL window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_)
    {
        if (error)
            *error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The swap interval set below applies to the context that is current, so this comes first.
    SDL_GL_MakeCurrent(w->window_, w->context_);
#if defined(__SANITIZE_ADDRESS__)
    // The context exists by now, so the GL driver is among the loaded libraries that the function
    // looks through.
    KeepGlDriversLoaded();
#endif
    if (options.vsync && SDL_GL_SetSwapInterval(1) != 0)
        Log::Warning("window: vsync unavailable: {}", SDL_GetError());
    // Set explicitly, because a driver's default interval may be 1.
    if (!options.vsync)
        SDL_GL_SetSwapInterval(0);
    float ddpi = 0.0f;
    // When SDL cannot tell the DPI, Screen keeps the value it has.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(w->window_), &ddpi, nullptr, nullptr) == 0)
        Screen::SetDpi(ddpi);
    gCurrent = w.get();
    // Gives Screen the real drawable size at once, rather than waiting for a size event. With high
    // DPI it can be larger than the size asked for.
    w->UpdateDrawableSize();
    return w;
}

Window* Window::Current()
{
    return gCurrent;
}

Window::~Window()
{
    // The hooks capture this window, so they must go before anything they use. The context is then
    // deleted before the window it was made for.
    DetachFromEngine();
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (gCurrent == this)
        gCurrent = nullptr;
}

int Window::width() const
{
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int Window::height() const
{
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

int Window::drawableWidth() const
{
    int w = 0;
    SDL_GL_GetDrawableSize(window_, &w, nullptr);
    return w;
}

int Window::drawableHeight() const
{
    int h = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &h);
    return h;
}

void Window::SetTitle(const std::string& title)
{
    SDL_SetWindowTitle(window_, title.c_str());
}

bool Window::SetIcon(int width, int height, const std::uint8_t* rgba, std::string* error)
{
    // The surface borrows the caller's pixels and expects rows of width * 4 bytes without padding.
    // SDL_SetWindowIcon makes its own copy, so the surface can be freed straight after and `rgba`
    // need last only for this call.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon)
    {
        if (error)
            *error = SDL_GetError();
        return false;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return true;
}

std::string Window::VideoDriver()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "";
}

void Window::UpdateDrawableSize()
{
    Screen::SetDrawableSize(drawableWidth(), drawableHeight());
}

// Maps window points, with y down from the top, to render pixels, with y up from the bottom. In a
// 540x960 window with a 1080x1920 render size, (270, 240) becomes (540, 1440). The window size is
// held to at least 1 so that the division is defined.
void Window::ToScreen(float wx, float wy, float& sx, float& sy) const
{
    const float w = static_cast<float>(std::max(1, width()));
    const float h = static_cast<float>(std::max(1, height()));
    sx = wx / w * static_cast<float>(Screen::width());
    sy = (1.0f - wy / h) * static_cast<float>(Screen::height());
}

void Window::PumpEvents()
{
    // The attached engine, if it is still the one running.
    Engine* engine = Engine::TryInstance();
    // With no match, events still update the window, Screen and Input; just the calls to the
    // engine are skipped.
    if (!engine || engine != engine_ || engine->id() != engineId_)
        engine = nullptr;
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        if (eventObserver_)
            eventObserver_(&e);
        switch (e.type)
        {
        // Closing the last window makes SDL send SDL_QUIT after the window's own close event, so
        // one close can pass through both cases. The flag is simply set again.
        case SDL_QUIT:
            closeRequested_ = true;
            if (engine)
                engine->Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event)
            {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateDrawableSize();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                focused_ = true;
                if (engine)
                    engine->SetApplicationFocused(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused_ = false;
                // Releases made while another window has the focus may not arrive here, which
                // could leave a key, button or finger held.
                Input::QueueCancelAll();
                if (engine)
                    engine->SetApplicationFocused(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimized_ = true;
                if (engine)
                    engine->SetApplicationPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                // SDL also sends RESTORED when a maximised window returns to its normal size. The
                // flag limits unpausing to a window that was minimised.
                if (minimized_)
                {
                    minimized_ = false;
                    if (engine)
                        engine->SetApplicationPaused(false);
                }
                break;
            case SDL_WINDOWEVENT_CLOSE:
                closeRequested_ = true;
                if (engine)
                    engine->Quit();
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEMOTION:
            // Drops mouse events that SDL derived from touches; the finger cases below already
            // handle those.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
            {
                float x, y;
                ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), x, y);
                Input::QueueMouseMove({x, y});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID)
            {
                const int b = MapButton(e.button.button);
                float x, y;
                ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), x, y);
                if (b >= 0)
                    Input::QueueMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, {x, y});
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
            {
                // A flipped wheel reports its values with the opposite sign, so this brings both
                // modes to one direction.
                const float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::QueueWheel({dir * static_cast<float>(e.wheel.x), dir * static_cast<float>(e.wheel.y)});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        {
            // Finger positions are already fractions of the window, so ToScreen, which expects
            // points, is not used. On a 1080x1920 render size (0.5, 0.25) becomes (540, 1440).
            const glm::vec2 p(e.tfinger.x * static_cast<float>(Screen::width()),
                              (1.0f - e.tfinger.y) * static_cast<float>(Screen::height()));
            // Finger ids are unique per touch device; fold the device in. Device ids may be address-sized,
            // so the fold wraps (unsigned) instead of overflowing.
            const long long id =
                static_cast<long long>(static_cast<unsigned long long>(e.tfinger.touchId) * 1000003ULL +
                                       static_cast<unsigned long long>(e.tfinger.fingerId));
            if (e.type == SDL_FINGERDOWN)
                Input::QueueFingerDown(id, p);
            else if (e.type == SDL_FINGERMOTION)
                Input::QueueFingerMove(id, p);
            else
                Input::QueueFingerUp(id, p);
            break;
        }
        case SDL_TEXTINPUT:
            Input::QueueText(e.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL repeat SDL_KEYDOWN. Repeats go to a queue call of their own, so
            // holding a key counts as one press.
            if (!e.key.repeat)
                Input::QueueKey(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            else if (e.type == SDL_KEYDOWN)
                Input::QueueKeyRepeat(MapKey(e.key.keysym.sym));
            break;
        default:
            break;
        }
    }
}

void Window::SwapBuffers()
{
    SDL_GL_SwapWindow(window_);
}

void Window::AttachToEngine(Engine& engine)
{
    // Removes hooks from an earlier attachment; otherwise events would be pumped and buffers
    // swapped twice a frame.
    DetachFromEngine();
    engine_ = &engine;
    engineId_ = engine.id();
    beginHook_ = engine.AddFrameHook(
        FramePhase::BeginFrame,
        [this]
        {
            // Pumping comes first so that the events read now are queued when the new input frame
            // begins.
            PumpEvents();
            Input::NewFrame();
        },
        -100);
    endHook_ = engine.AddFrameHook(
        FramePhase::EndFrame, [this] { SwapBuffers(); }, 100);
}

void Window::DetachFromEngine()
{
    if (!engine_)
        return;
    // engine_ may point to a destroyed engine, so it is compared but not dereferenced until the
    // running engine matches in address and id. If it does not match, the hooks belonged to an
    // engine that is no longer running and there is nothing to remove.
    if (Engine* current = Engine::TryInstance(); current == engine_ && current->id() == engineId_)
    {
        engine_->RemoveFrameHook(beginHook_);
        engine_->RemoveFrameHook(endHook_);
    }
    engine_ = nullptr;
}

} // namespace lumar::platform
