#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectLayout.h"

#include <cstdint>
#include <glm/vec2.hpp>

namespace lumar::ui
{

class Canvas;

// The UI rectangle of a GameObject, beside its Transform. Placement comes from the anchors, pivot,
// size delta and anchored position inside the parent's rectangle; the Transform's local scale
// scales the rectangle about its pivot and its Z rotation turns what is drawn. (The Transform's
// local position is not used by UI placement: move UI objects by their anchored position.)
// Canvas space: canvas units (the reference resolution), origin at the canvas's lower-left, y up.
class RectTransform : public Component
{
public:
    RectLayout layout;

    glm::vec2 anchorMin() const { return layout.anchorMin; }
    glm::vec2 anchorMax() const { return layout.anchorMax; }
    glm::vec2 pivot() const { return layout.pivot; }
    glm::vec2 sizeDelta() const { return layout.sizeDelta; }
    glm::vec2 anchoredPosition() const { return layout.anchoredPosition; }
    glm::vec2 offsetMin() const { return layout.offsetMin(); }
    glm::vec2 offsetMax() const { return layout.offsetMax(); }
    void SetAnchorMin(glm::vec2 v) { layout.anchorMin = v; }
    void SetAnchorMax(glm::vec2 v) { layout.anchorMax = v; }
    void SetPivot(glm::vec2 v) { layout.pivot = v; }
    void SetSizeDelta(glm::vec2 v) { layout.sizeDelta = v; }
    void SetAnchoredPosition(glm::vec2 v) { layout.anchoredPosition = v; }
    void SetOffsetMin(glm::vec2 v) { layout.SetOffsetMin(v); }
    void SetOffsetMax(glm::vec2 v) { layout.SetOffsetMax(v); }
    // Sets the size along one axis (0 = x, 1 = y) as seen in the current parent.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in its own space (the pivot at the origin), unscaled.
    Rect rect() const;
    // The parent's RectTransform; null for a root or a parent without one.
    RectTransform* parentRect() const;
    // The rectangle in canvas space, after the scales of this object and its ancestors.
    Rect CanvasRect() const;
    // The pivot in canvas space and the total scale from own space to canvas space.
    glm::vec2 CanvasPivot() const;
    glm::vec2 CanvasScale() const;
    // Own space ↔ canvas space.
    glm::vec2 LocalToCanvas(glm::vec2 local) const { return CanvasPivot() + CanvasScale() * local; }
    glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const;
    // The canvas this object is drawn by (the nearest Canvas at or above it), or null.
    Canvas* canvas() const;

private:
    // A component found once and kept while the searched object is the same and the component
    // lives (a later one of the type never comes before it). Misses are looked up again. Copies
    // start empty.
    template <class T> struct LookupCache
    {
        LookupCache() = default;
        LookupCache(const LookupCache&) {}
        LookupCache& operator=(const LookupCache&)
        {
            owner = Weak<GameObject>();
            found = Weak<T>();
            return *this;
        }
        T* Get(GameObject& object)
        {
            if (owner.get() == &object)
            {
                if (T* kept = found.get(); kept != nullptr && !kept->isDestroyed())
                    return kept;
            }
            T* now = object.GetComponent<T>();
            owner = Weak<GameObject>(&object);
            found = Weak<T>(now);
            return now;
        }
        Weak<GameObject> owner;
        Weak<T> found;
    };

    // Own rectangle as placed in the parent's own space.
    Rect PlacedInParent() const;
    Rect ComputeRect() const;
    glm::vec2 ComputeCanvasPivot() const;
    glm::vec2 ComputeCanvasScale() const;
    // The Canvas on this object, or null.
    const Canvas* OwnCanvas() const;

    // The placement math walks up the parents many times per frame; these spare the type checks.
    mutable LookupCache<RectTransform> parentCache;
    mutable LookupCache<Canvas> canvasCache;

    // The placement of the current RectMemoScope's pass (see there).
    struct Memo
    {
        std::uint32_t pass = 0;
        std::uint8_t have = 0;
        Rect rect{};
        glm::vec2 pivot{0.0f};
        glm::vec2 scale{1.0f};
    };
    mutable Memo memo;
    Memo& MemoOfPass(std::uint32_t pass) const;
};

// While one is alive (main thread), every RectTransform computes its rectangle, canvas pivot and
// canvas scale once: for passes over a layout that does not change meanwhile, such as building the
// draw list, where the walks up the parents would otherwise repeat for every graphic. Scopes nest.
class RectMemoScope
{
public:
    RectMemoScope();
    ~RectMemoScope();
    RectMemoScope(const RectMemoScope&) = delete;
    RectMemoScope& operator=(const RectMemoScope&) = delete;

    // The pass of the open scope; 0 when none is open.
    static std::uint32_t CurrentPass();
};

// Finds or adds the RectTransform of `object`.
RectTransform& EnsureRect(GameObject& object);

} // namespace lumar::ui
