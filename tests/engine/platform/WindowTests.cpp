// Window tests need a display (run under xvfb-run).
#include <gtest/gtest.h>

#include <cmath>

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

using namespace lumar;
using namespace lumar::platform;

namespace
{

// Queues a window event as SDL itself would; it has no effect until an engine step takes it from
// the queue. The window id ties the event to its window.
void PushWindowEvent(SDL_Window* w, Uint8 event)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w);
    e.window.event = event;
    SDL_PushEvent(&e);
}

} // namespace

TEST(Window, OpensPortraitAndSetsTheScreenSize)
{
    // The resolution is static state that an earlier test may have changed, and the checks below
    // expect Screen to match the drawable size.
    Screen::ResetResolution();
    WindowOptions o;
    o.hidden = true;
    std::string error;
    auto w = Window::Create(o, &error);
    ASSERT_NE(w, nullptr) << error;
    EXPECT_EQ(Window::Current(), w.get());
    EXPECT_EQ(w->width(), 540);
    EXPECT_EQ(w->height(), 960);
    EXPECT_EQ(Screen::drawableWidth(), w->drawableWidth());
    EXPECT_EQ(Screen::width(), w->drawableWidth());
    EXPECT_EQ(Screen::height(), w->drawableHeight());
    // Only one window at a time.
    EXPECT_EQ(Window::Create(o, &error), nullptr);
    // Destroying the window must clear Current, or the later tests could not create theirs.
    w.reset();
    EXPECT_EQ(Window::Current(), nullptr);
}

TEST(Window, EventsBecomeInputAndApplicationState)
{
    TestDriver driver;
    // Input is shared by the whole process, so touches or keys left by another test would upset
    // the counts below.
    Input::Reset();
    Screen::ResetResolution();
    WindowOptions o;
    o.hidden = true;
    auto w = Window::Create(o);
    ASSERT_NE(w, nullptr);
    // From here on each driver step passes the queued SDL events to Input and the engine.
    w->AttachToEngine(driver.engine());

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(w->native());
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = SDL_GetWindowID(w->native());
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = SDL_PRESSED;
    click.button.x = 0;
    click.button.y = 0; // top-left of the window
    SDL_PushEvent(&click);
    // Both events are handled in one step; the left mouse press shows up as a touch.
    driver.Step(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Screen pixels count from the bottom: the window's top edge is the screen's height.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, static_cast<float>(Screen::height()));

    // No button release was sent, so the press is still held when the focus goes.
    PushWindowEvent(w->native(), SDL_WINDOWEVENT_FOCUS_LOST);
    driver.Step(1);
    EXPECT_FALSE(driver.engine().applicationFocused());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled); // the held press does not stay down
    // A canceled touch is reported for one frame and is gone in the next.
    driver.Step(1);
    EXPECT_EQ(Input::touchCount(), 0);

    PushWindowEvent(w->native(), SDL_WINDOWEVENT_MINIMIZED);
    driver.Step(1);
    EXPECT_TRUE(driver.engine().applicationPaused());
    PushWindowEvent(w->native(), SDL_WINDOWEVENT_RESTORED);
    driver.Step(1);
    EXPECT_FALSE(driver.engine().applicationPaused());

    // The close event must set the window's own flag and also ask the engine to quit.
    PushWindowEvent(w->native(), SDL_WINDOWEVENT_CLOSE);
    driver.Step(1);
    EXPECT_TRUE(w->closeRequested());
    EXPECT_TRUE(driver.engine().quitRequested());
    // The window is declared after the driver and so is destroyed first; the link between them is
    // cut while both still exist.
    w->DetachFromEngine();
    Input::Reset();
}

// SDL's finger events (normalised 0..1 from the window's top left) reach Input as touches in screen
// pixels from the bottom left; the wheel comes through as scroll notches and a pinch.
TEST(Window, FingerEventsBecomeTouchesInPixelsAndTheWheelAPinch)
{
    TestDriver driver;
    Input::Reset();
    Screen::ResetResolution();
    WindowOptions o;
    o.hidden = true;
    auto w = Window::Create(o);
    ASSERT_NE(w, nullptr);
    w->AttachToEngine(driver.engine());
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // Queues one finger event. The device defaults to 7, so fingers belong to the same device
    // unless a caller names another.
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = SDL_GetWindowID(w->native());
        SDL_PushEvent(&e);
    };

    // SDL counts y from the top and Input from the bottom: y 0.75 becomes (1 - 0.75) * height =
    // 0.25 * height, while x is only scaled.
    finger(SDL_FINGERDOWN, 0, 0.25f, 0.75f);
    finger(SDL_FINGERDOWN, 1, 0.75f, 0.25f);
    driver.Step(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_NE(Input::GetTouch(0).fingerId, 0) << "finger ids leave 0 to the mouse";
    EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 0.25f * width);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 0.25f * height);
    EXPECT_FLOAT_EQ(Input::GetTouch(1).position.x, 0.75f * width);
    EXPECT_FLOAT_EQ(Input::GetTouch(1).position.y, 0.75f * height);

    // The second finger moves straight away from the first.
    finger(SDL_FINGERMOTION, 1, 1.0f, 0.0f);
    driver.Step(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::GetTouch(1).deltaPosition.x, 0.25f * width);
    EXPECT_FLOAT_EQ(Input::GetTouch(1).deltaPosition.y, 0.25f * height);
    // The gap between the fingers grows from half the screen's diagonal to three quarters of it,
    // so the pinch is a quarter of the diagonal. On a 540 by 960 screen that is hypot(135, 240),
    // about 275.4 pixels.
    EXPECT_NEAR(Input::pinchDelta(), std::hypot(0.25f * width, 0.25f * height), 1e-2f);

    finger(SDL_FINGERUP, 0, 0.25f, 0.75f);
    finger(SDL_FINGERUP, 1, 1.0f, 0.0f);
    driver.Step(1);
    // Lifted fingers still count in the frame in which they end, so that callers can see the Ended
    // phase; the next step drops them.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    driver.Step(1);
    EXPECT_EQ(Input::touchCount(), 0);

    struct Wheel
    {
        Sint32 y;
        Uint32 direction;
        float notches;
    };
    // A flipped wheel reports the opposite sign, so y 1 with SDL_MOUSEWHEEL_FLIPPED must come out
    // as -1 notch.
    for (const Wheel& c : {Wheel{2, SDL_MOUSEWHEEL_NORMAL, 2.0f}, Wheel{-1, SDL_MOUSEWHEEL_NORMAL, -1.0f},
                           Wheel{1, SDL_MOUSEWHEEL_FLIPPED, -1.0f}})
    {
        SCOPED_TRACE(testing::Message() << "wheel " << c.y << " direction " << c.direction);
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = SDL_GetWindowID(w->native());
        e.wheel.y = c.y;
        e.wheel.direction = c.direction;
        SDL_PushEvent(&e);
        driver.Step(1);
        EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, c.notches);
        EXPECT_FLOAT_EQ(Input::pinchDelta(), c.notches * Input::kWheelPinchPixels);
        // A wheel has no release event, so its pinch has to fall back to zero by itself after one
        // frame.
        driver.Step(1);
        EXPECT_FLOAT_EQ(Input::pinchDelta(), 0.0f);
    }

    // Some display servers give touch devices address-sized ids; fingers of such devices still track.
    for (SDL_TouchID device : {SDL_TouchID{0x7f3a12345678}, SDL_TouchID{-0x7f3a12345678}})
    {
        // The ids need more than 32 bits, and one is negative because SDL_TouchID is signed.
        // Narrowing them or treating negative ones as invalid could lose or mix up fingers.
        SCOPED_TRACE(testing::Message() << "device " << device);
        finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f, device);
        finger(SDL_FINGERDOWN, 4, 0.1f, 0.5f, device);
        driver.Step(1);
        ASSERT_EQ(Input::touchCount(), 2);
        // Only finger 3 is lifted. Finger 4 gets no event in this step, so it must stay in the
        // list as Stationary.
        finger(SDL_FINGERUP, 3, 0.5f, 0.5f, device);
        driver.Step(1);
        ASSERT_EQ(Input::touchCount(), 2);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
        finger(SDL_FINGERUP, 4, 0.1f, 0.5f, device);
        // Two steps: the first reports the Ended phase, the second removes the touch.
        driver.Step(2);
        EXPECT_EQ(Input::touchCount(), 0);
    }
    w->DetachFromEngine();
    Input::Reset();
}

TEST(Window, ASizeTooBigForTheDisplayShrinksKeepingItsShape)
{
    struct Case
    {
        int width, height, usableWidth, usableHeight;
        WindowSize want;
    };
    // The smaller of the two ratios scales both sides and fractions are cut off. For 300x300 the
    // ratios are 300/540 = 0.556 and 300/960 = 0.3125, so the width is 540 * 0.3125 = 168.75,
    // giving 168. For 400x2000 the height is 960 * 400/540 = 711.1, giving 711. A window that fits
    // is not enlarged, and a display size of zero leaves the wish unchanged.
    const Case cases[] = {
        {540, 960, 1920, 1080, {540, 960}}, // fits
        {540, 960, 540, 960, {540, 960}},   // exactly
        {540, 960, 1280, 720, {405, 720}},  // too tall
        {540, 960, 400, 2000, {400, 711}},  // too narrow
        {540, 960, 300, 300, {168, 300}},   // both
        {540, 960, 0, 0, {540, 960}},       // unknown display
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitWindowSize(c.width, c.height, c.usableWidth, c.usableHeight), c.want)
            << c.width << "x" << c.height << " on " << c.usableWidth << "x" << c.usableHeight;
}
