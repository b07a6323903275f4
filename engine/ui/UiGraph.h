#pragma once

#include "engine/ui/Rect.h"

#include <vector>

namespace lumar::ui
{

class Canvas;
class Graphic;

// One graphic in draw order with what its ancestors impose on it.
struct DrawEntry
{
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;   // the root canvas it is drawn by
    float alpha = 1.0f;         // combined canvas-group alpha
    bool blocksRaycasts = true; // combined canvas-group flag
    bool clipped = false;       // a mask above it
    Rect clip;                  // canvas space
};

// Every enabled graphic of active objects under enabled canvases, back to front: canvases by
// sorting order (ties keep their enabling order), nested canvases as layers of their own, and
// within a canvas depth-first in sibling order.
std::vector<DrawEntry> CollectDrawOrder();

} // namespace lumar::ui
