#pragma once

#include <string>

namespace lumar::render
{

struct ViewerOptions
{
    std::string map = "Prefabs/tankobjects/main/MainEnv";
    int width = 540; // window points
    int height = 960;
    bool hidden = false;
    // When set: draw `frames` frames, write the screen to this PNG and return.
    std::string screenshot;
    int frames = -1; // -1: until the window closes
};

// Opens a window and shows a map (by default the main map with the stone and corals) through a camera
// that turns with a drag and zooms with the wheel or a pinch. Needs a display. Returns the exit code:
// 0, or 1 when the window, the map or the screenshot failed.
int RunViewer(const ViewerOptions& options);

} // namespace lumar::render
