#pragma once

#include "engine/ui/DrawList.h"

#include <functional>
#include <memory>

namespace lumar
{
class Engine;
}

namespace lumar::ui
{

class GlUiRenderer;

// Wires the UI toolkit into the frame loop:
//   PreUpdate       screen size from platform::Screen, pointer input through the event system
//   PostLateUpdate  tweens (scaled and unscaled time), then the layout pass
//   overlay pass    the draw list of every canvas, drawn with GL after the 3D cameras (when the
//                   renderer runs OpenGL), then the debug GUI
// and re-localises the UI when the language changes. The draw list is built every frame on the
// null path too, so headless tests can read what would be drawn.
class UiSystem
{
public:
    struct Options
    {
        bool processInput = true;
        bool drawWithRenderer = true; // add an overlay pass to render::Renderer
    };

    static void Install(Engine& engine) { Install(engine, Options{}); }
    static void Install(Engine& engine, const Options& options);
    static void Uninstall();
    static bool installed();

    // The draw list of the last frame.
    static const DrawList& lastDrawList();
    // Builds the draw list now and draws it into the bound framebuffer (own GL context programs).
    static void DrawNow(int width, int height);
    // Called inside the overlay pass after the UI (the debug GUI hooks in here).
    static void SetAfterUiDraw(std::function<void(int width, int height)> draw);
};

} // namespace lumar::ui
