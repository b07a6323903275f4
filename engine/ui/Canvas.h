#pragma once

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace lumar::ui
{

// A root of UI drawing. A root canvas covers the screen, scaled for the reference resolution
// (1080 x 1920 portrait by default): its size in canvas units is the screen size divided by the
// scale factor. Canvases draw in ascending sorting order (later on top); within one canvas,
// sibling order is draw order. A Canvas under another one acts as a sorting layer of its own.
class Canvas : public Component
{
public:
    int sortingOrder = 0;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f; // 0 = match width, 1 = match height

    void OnEnable() override;
    void OnDisable() override;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas size in canvas units.
    glm::vec2 CanvasSize() const;
    // Canvas space ↔ screen pixels (both y up, origin at the lower-left).
    glm::vec2 CanvasToScreen(glm::vec2 p) const;
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    bool isRootCanvas() const;
    // The root canvas above this one (itself for a root).
    Canvas* rootCanvas();

    // Enabled canvases in order of enabling.
    static const std::vector<Canvas*>& All();

    // Size of the screen the UI draws to, in pixels; set by the UI system from the window.
    static glm::vec2 ScreenSize();
    static void SetScreenSize(glm::vec2 pixels);
};

} // namespace lumar::ui
