/*
 * Resolves UI placement by recursing up the parent RectTransforms for the local rectangle, the
 * pivot position and the accumulated scale, from which the canvas conversions are built. While a
 * RectMemoScope is open, each object keeps these results tagged with the pass number, so a layout
 * change made after a value was read stays unseen until the outermost scope closes.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace lumar::ui
{

RectTransform& EnsureRect(GameObject& object)
{
    if (auto* rt = object.GetComponent<RectTransform>())
        return *rt;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const
{
    Transform* p = transform().parent();
    return p ? parentCache.Get(p->gameObject()) : nullptr;
}

const Canvas* RectTransform::OwnCanvas() const
{
    return canvasCache.Get(gameObject());
}

Canvas* RectTransform::canvas() const
{
    return gameObject().GetComponentInParent<Canvas>(true);
}

namespace
{
std::uint32_t memoPass = 0;
std::uint32_t memoCounter = 0;
int memoDepth = 0;
constexpr std::uint8_t kHaveRect = 1;
constexpr std::uint8_t kHavePivot = 2;
constexpr std::uint8_t kHaveScale = 4;
} // namespace

RectMemoScope::RectMemoScope()
{
    // Only the outermost scope starts a pass; nested ones share it and its cached values.
    if (memoDepth++ == 0)
    {
        if (++memoCounter == 0)
            ++memoCounter; // 0 means no pass
        memoPass = memoCounter;
    }
}

RectMemoScope::~RectMemoScope()
{
    if (--memoDepth == 0)
        memoPass = 0;
}

std::uint32_t RectMemoScope::CurrentPass()
{
    return memoPass;
}

RectTransform::Memo& RectTransform::MemoOfPass(std::uint32_t pass) const
{
    // A different pass number clears the flags on first use, so closing a scope need not visit the
    // objects that cached something.
    if (memo.pass != pass)
    {
        memo.pass = pass;
        memo.have = 0;
    }
    return memo;
}

Rect RectTransform::rect() const
{
    const std::uint32_t pass = RectMemoScope::CurrentPass();
    if (pass == 0)
        return ComputeRect();
    Memo& m = MemoOfPass(pass);
    if ((m.have & kHaveRect) == 0)
    {
        m.rect = ComputeRect();
        m.have |= kHaveRect;
    }
    return m.rect;
}

Rect RectTransform::ComputeRect() const
{
    // With neither a parent rectangle nor a canvas, the parent counts as zero-sized and the size
    // is sizeDelta alone. A canvas below another RectTransform is laid out like an ordinary child.
    Rect parent{};
    if (const RectTransform* p = parentRect())
        parent = p->rect();
    else if (const Canvas* c = OwnCanvas())
        return {glm::vec2(0.0f), c->CanvasSize()};
    const glm::vec2 size = layout.Size(parent.size());
    // Puts the pivot at the origin: size 100 x 40 with pivot (0.5, 1) spans (-50, -40) to (50, 0).
    return {-layout.pivot * size, (glm::vec2(1.0f) - layout.pivot) * size};
}

Rect RectTransform::PlacedInParent() const
{
    const RectTransform* p = parentRect();
    return layout.Compute(p ? p->rect() : Rect{});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    const RectTransform* p = parentRect();
    const glm::vec2 parentSize = p ? p->rect().size() : glm::vec2(0.0f);
    // Inverts RectLayout::Size: with anchors 0 and 1 in a parent 300 wide, a size of 200 needs a
    // sizeDelta of -100.
    layout.sizeDelta[axis] = size - (layout.anchorMax[axis] - layout.anchorMin[axis]) * parentSize[axis];
}

glm::vec2 RectTransform::CanvasScale() const
{
    const std::uint32_t pass = RectMemoScope::CurrentPass();
    if (pass == 0)
        return ComputeCanvasScale();
    Memo& m = MemoOfPass(pass);
    if ((m.have & kHaveScale) == 0)
    {
        m.scale = ComputeCanvasScale();
        m.have |= kHaveScale;
    }
    return m.scale;
}

glm::vec2 RectTransform::ComputeCanvasScale() const
{
    const glm::vec3 s = transform().localScale();
    glm::vec2 scale(s.x, s.y);
    // A root canvas defines canvas space, so its own local scale is left out of the product.
    if (!parentRect() && OwnCanvas() != nullptr)
        return glm::vec2(1.0f);
    if (const RectTransform* p = parentRect())
        scale *= p->CanvasScale();
    return scale;
}

glm::vec2 RectTransform::CanvasPivot() const
{
    const std::uint32_t pass = RectMemoScope::CurrentPass();
    if (pass == 0)
        return ComputeCanvasPivot();
    Memo& m = MemoOfPass(pass);
    if ((m.have & kHavePivot) == 0)
    {
        m.pivot = ComputeCanvasPivot();
        m.have |= kHavePivot;
    }
    return m.pivot;
}

glm::vec2 RectTransform::ComputeCanvasPivot() const
{
    const RectTransform* p = parentRect();
    if (!p)
        return glm::vec2(0.0f); // a root canvas: its lower-left is the canvas origin
    const Rect placed = PlacedInParent();
    // Own scale is not applied here because scaling happens about the pivot, which therefore stays
    // put; the parent's conversion adds the ancestors' scales.
    const glm::vec2 pivotInParent = placed.min + layout.pivot * placed.size();
    return p->LocalToCanvas(pivotInParent);
}

Rect RectTransform::CanvasRect() const
{
    const Rect local = rect();
    const glm::vec2 a = LocalToCanvas(local.min);
    const glm::vec2 b = LocalToCanvas(local.max);
    // A negative scale swaps the corners, so they are sorted again.
    return {glm::min(a, b), glm::max(a, b)};
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 canvasPoint) const
{
    const glm::vec2 scale = CanvasScale();
    // A zero scale is replaced by a tiny one to keep the division finite.
    const glm::vec2 safe(scale.x == 0 ? 1e-6f : scale.x, scale.y == 0 ? 1e-6f : scale.y);
    return (canvasPoint - CanvasPivot()) / safe;
}

} // namespace lumar::ui
