// Window tests need a display (run under xvfb-run).
#include <gtest/gtest.h>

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
    w.reset();
    EXPECT_EQ(Window::Current(), nullptr);
}

TEST(Window, EventsBecomeInputAndApplicationState)
{
    TestDriver driver;
    Input::Reset();
    Screen::ResetResolution();
    WindowOptions o;
    o.hidden = true;
    auto w = Window::Create(o);
    ASSERT_NE(w, nullptr);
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
    driver.Step(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Screen pixels count from the bottom: the window's top edge is the screen's height.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, static_cast<float>(Screen::height()));

    PushWindowEvent(w->native(), SDL_WINDOWEVENT_FOCUS_LOST);
    driver.Step(1);
    EXPECT_FALSE(driver.engine().applicationFocused());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled); // the held press does not stay down
    driver.Step(1);
    EXPECT_EQ(Input::touchCount(), 0);

    PushWindowEvent(w->native(), SDL_WINDOWEVENT_MINIMIZED);
    driver.Step(1);
    EXPECT_TRUE(driver.engine().applicationPaused());
    PushWindowEvent(w->native(), SDL_WINDOWEVENT_RESTORED);
    driver.Step(1);
    EXPECT_FALSE(driver.engine().applicationPaused());

    PushWindowEvent(w->native(), SDL_WINDOWEVENT_CLOSE);
    driver.Step(1);
    EXPECT_TRUE(w->closeRequested());
    EXPECT_TRUE(driver.engine().quitRequested());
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
