#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace lumar
{
class Engine;
}

namespace lumar::platform
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

// One finger on the screen this frame. Positions are in render-resolution pixels with the origin
// at the bottom left of the screen.
struct Touch
{
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class KeyCode
{
    None,
    Escape, // also the back key
    Return,
    Space,
    Backspace,
    Tab,
    Delete,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Home,
    End,
    Count
};

// Per-frame input state. The window (or a test) queues raw events; NewFrame, run once at the start of
// every frame, turns them into this frame's touches, buttons and keys.
//
// The left mouse button is touch 0 (finger id 0); screen touches get the lowest free id from 1 on.
// A touch that begins and ends between two frames is reported Began in one frame and Ended in the next,
// so a quick tap is never lost. Ended and Canceled touches are gone the frame after.
class Input
{
public:
    // --- Reading (game code) ---
    static int touchCount();
    // The touch at index 0..touchCount-1; a default Touch when out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Mouse buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, bottom-left origin.
    static glm::vec2 mousePosition();
    static glm::vec2 mouseDelta();
    // Wheel notches this frame (y positive away from the user).
    static glm::vec2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // True in the frame a key went down and in each frame the keyboard repeats it while held (text
    // editing keys).
    static bool GetKeyDownOrRepeat(KeyCode key);
    // Text typed this frame (UTF-8, as the keyboard layout and input method produce it); empty when none.
    static const std::string& inputString();

    // Change of the distance between two fingers this frame in pixels (positive spreads, zooming in),
    // plus kWheelPinchPixels per wheel notch. Zero without a pinch.
    static float pinchDelta();
    static constexpr float kWheelPinchPixels = 40.0f;

    // --- Feeding (the window, or tests) ---
    static void QueueMouseMove(glm::vec2 position);
    static void QueueMouseButton(int button, bool down, glm::vec2 position);
    static void QueueWheel(glm::vec2 notches);
    static void QueueKey(KeyCode key, bool down);
    // The keyboard's auto-repeat of a held key.
    static void QueueKeyRepeat(KeyCode key);
    // Typed text (UTF-8), reported by inputString() in the next frame.
    static void QueueText(std::string_view utf8);
    // Screen touches by a device finger id of the caller's choosing.
    static void QueueFingerDown(long long finger, glm::vec2 position);
    static void QueueFingerMove(long long finger, glm::vec2 position);
    static void QueueFingerUp(long long finger, glm::vec2 position, bool canceled = false);
    // Lifts every finger and button (window focus lost): touches end as Canceled.
    static void QueueCancelAll();

    // Replaces the next frame's touch list with exactly these touches (tests of code that reads
    // touches). Queued finger events of that frame are still tracked underneath.
    static void InjectTouches(std::vector<Touch> list);

    // Builds this frame's state from the queued events. Called once per frame before any reader.
    static void NewFrame();
    // Forgets all state and queued events (multi-touch is on again).
    static void Reset();

    // With multi-touch off, a finger put down while another is down is never reported, for its whole
    // touch; fingers already down stay. On by default.
    static void SetMultiTouchEnabled(bool enabled);
    static bool multiTouchEnabled();
    // Runs NewFrame at the start of every engine frame (headless runs; the window does it otherwise).
    // Returns the hook id.
    static int AttachToEngine(Engine& engine);
};

} // namespace lumar::platform
