/*
 * Moves a content rectangle under a view by changing its anchored position, in answer to drags,
 * the wheel, inertia and normalized scroll values. Bounds and edge corrections are worked out in
 * canvas units, positions and velocity in the content's anchored units, and UnitsPerCanvas
 * converts between them. Each of these moves ends in SetContentPosition, which holds locked axes
 * still and notifies listeners. The drag handlers place the content straight from the pointer;
 * Tick, run from LateUpdate, measures the drag's speed and, once the drag ends, lets the content
 * coast or pulls it back to the edge.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace lumar::ui
{

// Turns an overshoot into a smaller one that stays below viewSize however far the pull goes. With
// a view of 1000, an overshoot of 100 gives (1 - 1 / 1.055) * 1000, about 52, and -100 gives about
// -52.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    return (1 - (1 / ((std::abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// One step of a critically damped spring; the polynomial approximates e^x. The caller must keep
// velocity between calls, since it carries the motion into the next step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Going from 0 to 10, an output of 11 has passed the target, so it is pinned to 10 and the
    // velocity becomes 0.
    if ((target - current > 0.0f) == (output > target))
    {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

// Leaves out contentOverride, velocity, drag state and onValueChanged, so a copy finds its content
// by path under its own object and starts at rest.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other), contentPath(other.contentPath), viewportPath(other.viewportPath),
      horizontal(other.horizontal), vertical(other.vertical), movementType(other.movementType),
      elasticity(other.elasticity), inertia(other.inertia), decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity)
{
}

RectTransform* ScrollRect::content() const
{
    if (contentOverride)
        return contentOverride;
    Transform* t = transform().Find(contentPath);
    return t ? t->gameObject().GetComponent<RectTransform>() : nullptr;
}

RectTransform* ScrollRect::viewport() const
{
    if (viewportPath.empty())
        return gameObject().GetComponent<RectTransform>();
    Transform* t = transform().Find(viewportPath);
    return t ? t->gameObject().GetComponent<RectTransform>() : gameObject().GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ComputeBounds() const
{
    Bounds b;
    RectTransform* v = viewport();
    RectTransform* c = content();
    if (!v || !c)
        return b;
    b.view = v->CanvasRect();
    b.content = c->CanvasRect();
    // A content smaller than the view behaves as if it had the view's size about its pivot.
    const glm::vec2 excess = b.view.size() - b.content.size();
    // A content 60 high in a view 100 high with pivot y 1 grows by 40 at the bottom, so its top
    // edge stays put.
    const glm::vec2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis)
    {
        if (excess[axis] > 0)
        {
            b.content.min[axis] -= excess[axis] * pivot[axis];
            b.content.max[axis] += excess[axis] * (1 - pivot[axis]);
        }
    }
    return b;
}

// Returns the correction, in canvas units, that closes the gap left at an edge once the content
// has moved by `delta`. ComputeBounds makes the content at least as large as the view, so an axis
// has a gap at one end at most. A content min 10 inside the view's min gives -10.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const
{
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted)
        return offset;
    const Bounds b = ComputeBounds();
    const bool enabledAxis[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis)
    {
        if (!enabledAxis[axis])
            continue;
        const float min = b.content.min[axis] + delta[axis];
        const float max = b.content.max[axis] + delta[axis];
        const float maxOffset = b.view.max[axis] - max;
        const float minOffset = b.view.min[axis] - min;
        if (axis == 0)
        {
            // The tolerance keeps rounding errors from counting as a gap, which would make Tick
            // move a resting content.
            if (minOffset < -0.001f)
                offset[axis] = minOffset;
            else if (maxOffset > 0.001f)
                offset[axis] = maxOffset;
        }
        else
        {
            if (maxOffset > 0.001f)
                offset[axis] = maxOffset;
            else if (minOffset < -0.001f)
                offset[axis] = minOffset;
        }
    }
    return offset;
}

glm::vec2 ScrollRect::UnitsPerCanvas() const
{
    // Anchored-position units per canvas unit, from the content parent's scale.
    RectTransform* c = content();
    RectTransform* p = c ? c->parentRect() : nullptr;
    const glm::vec2 s = p ? p->CanvasScale() : glm::vec2(1.0f);
    // A parent scale of 2 gives 0.5; a zero scale falls back to 1 to avoid dividing by zero.
    return {s.x == 0 ? 1.0f : 1.0f / s.x, s.y == 0 ? 1.0f : 1.0f / s.y};
}

void ScrollRect::SetContentPosition(glm::vec2 position)
{
    RectTransform* c = content();
    if (!c)
        return;
    glm::vec2 current = c->anchoredPosition();
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    if (position != current)
    {
        c->SetAnchoredPosition(position);
        // Invoked after the move, so listeners receive the new normalized position.
        onValueChanged.Invoke(normalizedPosition());
    }
}

// The result is a root canvas point, not one relative to the view; OnDrag needs just the
// difference of two such points.
glm::vec2 ScrollRect::ScreenToViewLocal(glm::vec2 screen) const
{
    RectTransform* v = viewport();
    Canvas* canvas = v ? v->canvas() : nullptr;
    if (!canvas)
        return screen;
    return canvas->rootCanvas()->ScreenToCanvas(screen);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&)
{
    // Ends coasting at once; an elastic return can still run until OnBeginDrag sets dragging_.
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e)
{
    if (!isActiveAndEnabled() || !content())
        return;
    pointerStart = ScreenToViewLocal(e.position);
    contentStart = content()->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e)
{
    if (!dragging_ || !isActiveAndEnabled() || !content())
        return;
    const glm::vec2 pointerDelta = (ScreenToViewLocal(e.position) - pointerStart) * UnitsPerCanvas();
    // Measured from the start of the drag, not from the last event, so edge corrections do not
    // pile up.
    glm::vec2 position = contentStart + pointerDelta;
    // ComputeBounds sees the content where it is now, so the delta is taken from there and not
    // from contentStart.
    const glm::vec2 offset = CalculateOffset((position - content()->anchoredPosition()) / UnitsPerCanvas());
    position += offset * UnitsPerCanvas();
    if (movementType == MovementType::Elastic)
    {
        const glm::vec2 viewSize = ComputeBounds().view.size();
        for (int axis = 0; axis < 2; ++axis)
        {
            // The offset has put the content back at the edge; this lets it out again by the
            // damped amount.
            if (offset[axis] != 0)
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]) * UnitsPerCanvas()[axis];
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e)
{
    if (!isActiveAndEnabled() || !content())
        return;
    glm::vec2 delta = e.scrollDelta;
    delta.y *= -1; // wheel up shows content above: moves content down
    // Lets a sideways wheel movement scroll a list that is vertical only.
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y))
        delta.y = delta.x;
    glm::vec2 position = content()->anchoredPosition() + delta * scrollSensitivity * UnitsPerCanvas();
    // Clamped stops at the edge here, while Elastic may overshoot and leaves the return to Tick.
    if (movementType == MovementType::Clamped)
        position +=
            CalculateOffset((position - content()->anchoredPosition()) / UnitsPerCanvas()) * UnitsPerCanvas();
    SetContentPosition(position);
}

void ScrollRect::OnDisable()
{
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
    hasPrev = false;
}

void ScrollRect::LateUpdate()
{
    Tick(Time::unscaledDeltaTime());
}

void ScrollRect::Tick(float dt)
{
    RectTransform* c = content();
    // The drag speed below is divided by dt, so a frame without elapsed time must not get there.
    if (!c || dt <= 0)
        return;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f)))
    {
        glm::vec2 position = c->anchoredPosition();
        const glm::vec2 units = UnitsPerCanvas();
        for (int axis = 0; axis < 2; ++axis)
        {
            if (movementType == MovementType::Elastic && offset[axis] != 0)
            {
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis] * units[axis],
                                            speed, elasticity, dt);
                if (std::abs(speed) < 1)
                    speed = 0;
                velocity_[axis] = speed;
            }
            else if (inertia)
            {
                // Decay follows elapsed time, not frames: at 0.135, a speed of 1000 falls to 135
                // after one second.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                // Cuts off the long tail of the decay, so the content comes to rest.
                if (std::abs(velocity_[axis]) < 1)
                    velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            }
            else
            {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped)
        {
            const glm::vec2 clampOffset = CalculateOffset((position - c->anchoredPosition()) / units);
            position += clampOffset * units;
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia)
    {
        const glm::vec2 now = c->anchoredPosition();
        if (hasPrev)
        {
            const glm::vec2 newVelocity = (now - prevPosition) / dt;
            // Blends in the latest speed, by 0.2 for a frame of 0.02 s, so one uneven frame does
            // not decide the speed at release.
            velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.0f, dt * 10);
        }
    }
    // Recorded on idle frames too, so the first frame of a drag does not count older movement as
    // speed.
    prevPosition = c->anchoredPosition();
    hasPrev = true;
}

glm::vec2 ScrollRect::normalizedPosition() const
{
    const Bounds b = ComputeBounds();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis)
    {
        const float range = b.content.size()[axis] - b.view.size()[axis];
        if (range <= 0.0001f)
            result[axis] = b.view.min[axis] > b.content.min[axis] ? 1.0f : 0.0f;
        else
            result[axis] = (b.view.min[axis] - b.content.min[axis]) / range;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value)
{
    SetHorizontalNormalizedPosition(value.x);
    SetVerticalNormalizedPosition(value.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v)
{
    RectTransform* c = content();
    if (!c)
        return;
    const Bounds b = ComputeBounds();
    const float range = b.content.width() - b.view.width();
    // Content 300 wide in a view 100 wide has a range of 200, so v = 0.5 puts its min 100 before
    // the view's.
    const float wantedMin = b.view.min.x - v * range;
    glm::vec2 p = c->anchoredPosition();
    p.x += (wantedMin - b.content.min.x) * UnitsPerCanvas().x;
    const bool saved = horizontal;
    // SetContentPosition ignores changes on a locked axis, so the axis is unlocked for this call.
    horizontal = true;
    SetContentPosition(p);
    horizontal = saved;
}

void ScrollRect::SetVerticalNormalizedPosition(float v)
{
    RectTransform* c = content();
    if (!c)
        return;
    const Bounds b = ComputeBounds();
    const float range = b.content.height() - b.view.height();
    const float wantedMin = b.view.min.y - v * range;
    glm::vec2 p = c->anchoredPosition();
    p.y += (wantedMin - b.content.min.y) * UnitsPerCanvas().y;
    const bool saved = vertical;
    vertical = true;
    SetContentPosition(p);
    vertical = saved;
}

} // namespace lumar::ui
