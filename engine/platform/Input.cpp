/*
 * Turns raw window events into a snapshot of touches, buttons, keys and text that stays fixed for
 * a frame. The Queue methods only store; NewFrame clears last frame's edges, replays the queue in
 * order and then builds the touch list and pinch. Readers return what the latest NewFrame left, so
 * it must run before them. The left mouse button is tracked both as a button and as a finger,
 * through the same finger functions as screen touches. All of it shares one static state without
 * locking, so calls must not overlap across threads.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"

namespace lumar::platform
{

namespace
{

constexpr int kButtons = 3;
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

enum class EventKind
{
    MouseMove,
    MouseButton,
    Wheel,
    Key,
    KeyRepeat,
    FingerDown,
    FingerMove,
    FingerUp,
    CancelAll
};

struct RawEvent
{
    EventKind kind;
    // For Wheel events this holds the notches instead of a place.
    glm::vec2 position{0.0f};
    // Button number or key number by kind; for FingerUp, 1 means canceled.
    int code = 0;
    bool down = false;
    long long finger = 0;
};

// A tracked finger, kept until its end has been reported. What happened (ended) is held apart from
// what readers were told (reportedBegan, reportedEnd), so a tap that fits between two frames still
// shows both phases.
struct Finger
{
    bool mouse = false; // the left button's touch; `device` is then unused
    long long device = 0;
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 framePosition{0.0f}; // where it was at the start of this frame
    bool began = false;
    bool moved = false;
    bool ended = false;
    bool canceled = false;
    bool reportedBegan = false;
    bool reportedEnd = false;
    bool ignored = false; // put down while another finger was down and multi-touch was off
};

struct InputState
{
    std::vector<RawEvent> queue;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    // Optional, so that injecting an empty list still replaces the real touches.
    std::optional<std::vector<Touch>> injected;
    std::array<bool, kButtons> button{}, buttonDown{}, buttonUp{};
    std::array<bool, kKeys> key{}, keyDown{}, keyUp{}, keyRepeat{};
    glm::vec2 mouse{0.0f};
    glm::vec2 mouseFrameStart{0.0f};
    glm::vec2 mouseDelta{0.0f};
    glm::vec2 wheel{0.0f};
    glm::vec2 wheelPending{0.0f};
    std::string textPending; // typed since the last frame
    std::string text;        // typed before this frame
    float pinch = 0.0f;
    // Finger distance in the previous frame; negative when that frame did not have exactly two
    // touches.
    float lastPinchDistance = -1.0f;
    bool multiTouch = true;
};

InputState& S()
{
    static InputState state;
    return state;
}

// Gives the mouse 0 and other fingers the smallest unused id from 1 up: with 1 and 3 taken, the
// next gets 2. A lifted finger holds its id until it leaves the list.
int LowestFreeId(const std::vector<Finger>& fingers, bool mouse)
{
    if (mouse)
        return 0;
    for (int id = 1;; ++id)
    {
        bool used = false;
        for (const Finger& f : fingers)
            used |= f.id == id;
        if (!used)
            return id;
    }
}

// Skips ended fingers, so a device id that is reused at once starts a new touch. The pointer is
// good until the finger list changes.
Finger* FindFinger(bool mouse, long long device)
{
    for (Finger& f : S().fingers)
        if (f.mouse == mouse && (mouse || f.device == device) && !f.ended)
            return &f;
    return nullptr;
}

void FingerDown(bool mouse, long long device, glm::vec2 pos)
{
    if (FindFinger(mouse, device))
        return;
    Finger f;
    f.mouse = mouse;
    f.device = device;
    f.id = LowestFreeId(S().fingers, mouse);
    f.position = f.framePosition = pos;
    f.began = true;
    // Tested before the new finger is added, so it does not count itself. Ignored fingers that are
    // still down do count.
    if (!S().multiTouch)
        f.ignored =
            std::any_of(S().fingers.begin(), S().fingers.end(), [](const Finger& o) { return !o.ended; });
    S().fingers.push_back(f);
}

void FingerMove(bool mouse, long long device, glm::vec2 pos)
{
    if (Finger* f = FindFinger(mouse, device))
    {
        // Stays set for the frame: a finger that goes from x 0 to 5 and back is Moved with a zero
        // delta.
        if (f->position != pos)
            f->moved = true;
        f->position = pos;
    }
}

// Marks the finger but leaves it in the list, because NewFrame has yet to report the end.
void FingerUp(bool mouse, long long device, glm::vec2 pos, bool canceled)
{
    if (Finger* f = FindFinger(mouse, device))
    {
        if (f->position != pos)
            f->moved = true;
        f->position = pos;
        f->ended = true;
        f->canceled = canceled;
    }
}

bool Valid(int button)
{
    return button >= 0 && button < kButtons;
}

// Out-of-range keys map to slot 0, which belongs to None; QueueKey refuses None, so that slot
// reads false.
std::size_t KeyIndex(KeyCode k)
{
    const auto i = static_cast<std::size_t>(k);
    return i < kKeys ? i : 0;
}

} // namespace

int Input::touchCount()
{
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index)
{
    if (index < 0 || index >= touchCount())
        return Touch{};
    return S().touches[static_cast<std::size_t>(index)];
}

// The reference shows the live list, whose contents change at the next NewFrame.
const std::vector<Touch>& Input::touches()
{
    return S().touches;
}

bool Input::GetMouseButton(int button)
{
    return Valid(button) && S().button[button];
}

bool Input::GetMouseButtonDown(int button)
{
    return Valid(button) && S().buttonDown[button];
}

bool Input::GetMouseButtonUp(int button)
{
    return Valid(button) && S().buttonUp[button];
}

glm::vec2 Input::mousePosition()
{
    return S().mouse;
}

glm::vec2 Input::mouseDelta()
{
    return S().mouseDelta;
}

glm::vec2 Input::mouseScrollDelta()
{
    return S().wheel;
}

bool Input::GetKey(KeyCode key)
{
    return key != KeyCode::None && S().key[KeyIndex(key)];
}

bool Input::GetKeyDown(KeyCode key)
{
    return key != KeyCode::None && S().keyDown[KeyIndex(key)];
}

bool Input::GetKeyDownOrRepeat(KeyCode key)
{
    return key != KeyCode::None && (S().keyDown[KeyIndex(key)] || S().keyRepeat[KeyIndex(key)]);
}

bool Input::GetKeyUp(KeyCode key)
{
    return key != KeyCode::None && S().keyUp[KeyIndex(key)];
}

// Counts mouse buttons as well as keys, but not screen touches.
bool Input::anyKeyDown()
{
    for (bool b : S().keyDown)
        if (b)
            return true;
    for (bool b : S().buttonDown)
        if (b)
            return true;
    return false;
}

float Input::pinchDelta()
{
    return S().pinch;
}

void Input::QueueMouseMove(glm::vec2 position)
{
    S().queue.push_back({EventKind::MouseMove, position});
}

void Input::QueueMouseButton(int button, bool down, glm::vec2 position)
{
    // Bad buttons are dropped here because NewFrame indexes its arrays with the number unchecked.
    if (Valid(button))
        S().queue.push_back({EventKind::MouseButton, position, button, down});
}

void Input::QueueWheel(glm::vec2 notches)
{
    S().queue.push_back({EventKind::Wheel, notches});
}

void Input::QueueKey(KeyCode key, bool down)
{
    if (key != KeyCode::None && key != KeyCode::Count)
        S().queue.push_back({EventKind::Key, {}, static_cast<int>(key), down});
}

void Input::QueueFingerDown(long long finger, glm::vec2 position)
{
    S().queue.push_back({EventKind::FingerDown, position, 0, true, finger});
}

void Input::QueueFingerMove(long long finger, glm::vec2 position)
{
    S().queue.push_back({EventKind::FingerMove, position, 0, true, finger});
}

void Input::QueueFingerUp(long long finger, glm::vec2 position, bool canceled)
{
    S().queue.push_back({EventKind::FingerUp, position, canceled ? 1 : 0, false, finger});
}

void Input::QueueKeyRepeat(KeyCode key)
{
    if (key != KeyCode::None && key != KeyCode::Count)
        S().queue.push_back({EventKind::KeyRepeat, {}, static_cast<int>(key), true});
}

// Text skips the event queue, so its order relative to key events is not kept.
void Input::QueueText(std::string_view utf8)
{
    S().textPending.append(utf8);
}

const std::string& Input::inputString()
{
    return S().text;
}

void Input::QueueCancelAll()
{
    S().queue.push_back({EventKind::CancelAll});
}

// A second call before NewFrame replaces the first; the list serves for one frame.
void Input::InjectTouches(std::vector<Touch> list)
{
    S().injected = std::move(list);
}

// The steps depend on their order: reported ends are dropped, per-frame flags cleared, events
// replayed, touches built, injected touches swapped in, and pinch measured last from the final
// list.
void Input::NewFrame()
{
    InputState& s = S();
    // Drop touches that ended last frame; the rest start this frame where they are.
    s.fingers.erase(
        std::remove_if(s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return f.reportedEnd; }),
        s.fingers.end());
    for (Finger& f : s.fingers)
    {
        // Baseline for this frame's deltaPosition, so it must be taken before events move the
        // finger.
        f.framePosition = f.position;
        f.moved = false;
    }
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.keyRepeat.fill(false);
    s.mouseFrameStart = s.mouse;
    s.wheel = glm::vec2(0.0f);
    s.text = std::move(s.textPending);
    // A moved-from string has unspecified contents, so it is emptied explicitly before new text is
    // appended.
    s.textPending.clear();

    for (const RawEvent& e : s.queue)
    {
        switch (e.kind)
        {
        case EventKind::MouseMove:
            s.mouse = e.position;
            if (s.button[0])
                FingerMove(true, 0, e.position);
            break;
        case EventKind::MouseButton:
            s.mouse = e.position;
            // Edges come from comparing with the held state. A press and release in one queue set
            // both buttonDown and buttonUp while button ends false; a repeated press sets nothing.
            if (e.down && !s.button[e.code])
                s.buttonDown[e.code] = true;
            if (!e.down && s.button[e.code])
                s.buttonUp[e.code] = true;
            s.button[e.code] = e.down;
            if (e.code == 0)
            {
                if (e.down)
                    FingerDown(true, 0, e.position);
                else
                    FingerUp(true, 0, e.position, false);
            }
            break;
        case EventKind::Wheel:
            s.wheel += e.position;
            break;
        case EventKind::Key:
        {
            const auto k = static_cast<std::size_t>(e.code);
            if (e.down && !s.key[k])
                s.keyDown[k] = true;
            if (!e.down && s.key[k])
                s.keyUp[k] = true;
            s.key[k] = e.down;
            break;
        }
        case EventKind::KeyRepeat:
        {
            const auto k = static_cast<std::size_t>(e.code);
            // Repeats count only while the key is held, so one that arrives after the release or a
            // cancel is dropped.
            if (s.key[k])
                s.keyRepeat[k] = true;
            break;
        }
        case EventKind::FingerDown:
            FingerDown(false, e.finger, e.position);
            break;
        case EventKind::FingerMove:
            FingerMove(false, e.finger, e.position);
            break;
        case EventKind::FingerUp:
            FingerUp(false, e.finger, e.position, e.code != 0);
            break;
        // Acts as a release of everything held at this point in the queue, so readers see the up
        // edges. A real release that arrives later finds nothing held and has no effect.
        case EventKind::CancelAll:
            for (Finger& f : s.fingers)
                if (!f.ended)
                {
                    f.ended = true;
                    f.canceled = true;
                }
            for (int b = 0; b < kButtons; ++b)
                if (s.button[b])
                {
                    s.button[b] = false;
                    s.buttonUp[b] = true;
                }
            for (std::size_t k = 0; k < kKeys; ++k)
                if (s.key[k])
                {
                    s.key[k] = false;
                    s.keyUp[k] = true;
                }
            break;
        }
    }
    s.queue.clear();
    s.mouseDelta = s.mouse - s.mouseFrameStart;

    s.touches.clear();
    for (Finger& f : s.fingers)
    {
        if (f.ignored)
        {
            // Marked as reported without being listed, so the next NewFrame removes it once it has
            // ended.
            f.reportedBegan = true;
            f.reportedEnd = f.ended;
            continue;
        }
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        // The first report is Began even if the finger has already moved or lifted. Down at x 10
        // and up at x 12 before one frame gives Began at 12 with zero delta, then Ended at 12 in
        // the next.
        if (!f.reportedBegan)
        {
            t.phase = TouchPhase::Began;
            t.deltaPosition = glm::vec2(0.0f);
            f.reportedBegan = true;
            f.began = false;
        }
        else
        {
            t.deltaPosition = f.position - f.framePosition;
            // An end wins over movement; the delta still carries the last move.
            if (f.ended)
            {
                t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
                f.reportedEnd = true;
            }
            else
                t.phase = f.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        s.touches.push_back(t);
    }
    if (s.injected)
    {
        s.touches = std::move(*s.injected);
        s.injected.reset();
    }

    s.pinch = 0.0f;
    // Needs exactly two touches, and the first such frame only records the distance. Going from
    // 100 to 130 pixels gives 30; a wheel y of -1 in that frame adds -40, for -10 in total.
    if (s.touches.size() == 2)
    {
        const float d = glm::distance(s.touches[0].position, s.touches[1].position);
        if (s.lastPinchDistance >= 0.0f)
            s.pinch = d - s.lastPinchDistance;
        s.lastPinchDistance = d;
    }
    else
        s.lastPinchDistance = -1.0f;
    s.pinch += s.wheel.y * kWheelPinchPixels;
}

void Input::Reset()
{
    S() = InputState{};
}

// Read when NewFrame replays a finger going down, so it also governs presses already queued.
// Fingers being tracked keep their ignored flag.
void Input::SetMultiTouchEnabled(bool enabled)
{
    S().multiTouch = enabled;
}

bool Input::multiTouchEnabled()
{
    return S().multiTouch;
}

// Use this only where nothing else calls NewFrame: a second call in the same frame would clear the
// down and up flags set by the first.
int Input::AttachToEngine(Engine& engine)
{
    return engine.AddFrameHook(
        FramePhase::BeginFrame, [] { NewFrame(); }, -100);
}

} // namespace lumar::platform
