/*
 * Keeps a shared list of enabled canvases and one shared screen size, and converts between canvas
 * units and pixels. Nested canvases take their scale from the root, so one hierarchy uses a single
 * scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace lumar::ui
{
namespace
{
std::vector<Canvas*>& Registry()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}
glm::vec2& Screen()
{
    static glm::vec2 size{1080.0f, 1920.0f};
    return size;
}
} // namespace

void Canvas::OnEnable()
{
    EnsureRect(gameObject());
    // The list holds plain pointers, so OnDisable must run before a canvas is destroyed. The
    // search keeps a repeated enable from listing it twice.
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end())
        all.push_back(this);
}

void Canvas::OnDisable()
{
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::All()
{
    return Registry();
}

glm::vec2 Canvas::ScreenSize()
{
    return Screen();
}

void Canvas::SetScreenSize(glm::vec2 pixels)
{
    // A zero or negative size is stored as 1, which keeps later scaling away from an empty screen.
    Screen() = glm::max(pixels, glm::vec2(1.0f));
}

bool Canvas::isRootCanvas() const
{
    Transform* p = transform().parent();
    return !p || !p->gameObject().GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas()
{
    Canvas* root = this;
    // Climbs to the top and keeps the last hit, so the outermost canvas wins over nearer ones.
    for (Transform* t = transform().parent(); t; t = t->parent())
    {
        if (auto* c = t->gameObject().GetComponent<Canvas>())
            root = c;
    }
    return root;
}

float Canvas::scaleFactor() const
{
    // A nested canvas's own referenceResolution and matchWidthOrHeight are ignored.
    if (!isRootCanvas())
        return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
    return CanvasScaleFactor(Screen(), referenceResolution, matchWidthOrHeight);
}

glm::vec2 Canvas::CanvasSize() const
{
    return Screen() / scaleFactor();
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 p) const
{
    const float s = scaleFactor();
    return p * s;
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const
{
    const float s = scaleFactor();
    return screen / s;
}

} // namespace lumar::ui
