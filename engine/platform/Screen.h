#pragma once

namespace lumar::platform
{

// Sizes of the screen the game draws: the render resolution (what cameras, UI and read-backs use) and
// the window's drawable area it is shown in. Headless runs keep the reference size 1080x1920.
class Screen
{
public:
    static int width();
    static int height();
    // Sets the render resolution (quality levels lower it); values below 1 are taken as 1.
    static void SetResolution(int w, int h);
    static int drawableWidth();
    static int drawableHeight();
    // Called by the window when its drawable size changes; the render resolution follows unless fixed.
    static void SetDrawableSize(int w, int h);
    // True after SetResolution until ResetResolution: the render size no longer follows the window.
    static bool resolutionFixed();
    static void ResetResolution();
    // Dots per inch of the display (96 when unknown).
    static float dpi();
    static void SetDpi(float value);
};

} // namespace lumar::platform
