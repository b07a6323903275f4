/*
 * Keeps one process-wide set of sizes and a DPI value behind State(), which the Screen methods
 * read and write without a lock. Drawable sizes flow into the render size until SetResolution
 * fixes it; ResetResolution copies the latest drawable size back.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace lumar::platform
{

namespace
{

struct ScreenState
{
    int width = 1080;
    int height = 1920;
    int drawableWidth = 1080;
    int drawableHeight = 1920;
    bool fixed = false;
    float dpi = 96.0f;
};

ScreenState& State()
{
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width()
{
    return State().width;
}

int Screen::height()
{
    return State().height;
}

void Screen::SetResolution(int w, int h)
{
    State().width = std::max(1, w);
    State().height = std::max(1, h);
    State().fixed = true;
}

int Screen::drawableWidth()
{
    return State().drawableWidth;
}

int Screen::drawableHeight()
{
    return State().drawableHeight;
}

void Screen::SetDrawableSize(int w, int h)
{
    // Stored even while the resolution is fixed, so that ResetResolution has the current size to
    // return to. A 0x0 drawable is kept as 1x1.
    State().drawableWidth = std::max(1, w);
    State().drawableHeight = std::max(1, h);
    if (!State().fixed)
    {
        State().width = State().drawableWidth;
        State().height = State().drawableHeight;
    }
}

bool Screen::resolutionFixed()
{
    return State().fixed;
}

void Screen::ResetResolution()
{
    State().fixed = false;
    State().width = State().drawableWidth;
    State().height = State().drawableHeight;
}

float Screen::dpi()
{
    return State().dpi;
}

void Screen::SetDpi(float value)
{
    // NaN fails the comparison as well and becomes 96.
    State().dpi = value > 0.0f ? value : 96.0f;
}

} // namespace lumar::platform
