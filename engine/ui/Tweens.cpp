/*
 * Builds ready-made tweens for positions, scales, rotations, alphas and colours on the shared
 * runner. Most go through Make, which pairs a getter for the start value with a setter for the
 * steps and ties the tween to the target's GameObject. Starting one does not stop an earlier tween
 * of the same value: both keep writing, and the one stepped later in the frame wins.
 */
#include "engine/ui/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <optional>

namespace lumar::ui::Tweens
{
namespace
{

// A tween from the value read at its first step to `to`.
template <class V, class Get, class Set>
TweenHandle Make(const Object& target, V to, float duration, Get get, Set set)
{
    // Stays empty until the first step, so the start value is read after any delay. It sits behind
    // a shared pointer because the lambda's captures are const and copies of the lambda must see
    // the same start.
    auto from = std::make_shared<std::optional<V>>();
    auto handle = TweenRunner::Shared().Create(duration,
                                               [from, to, get, set](float t)
                                               {
                                                   if (!*from)
                                                       *from = get();
                                                   set(**from + (to - **from) * t);
                                               });
    // The getters and setters hold raw pointers. Step checks the target before it applies, so they
    // are not called once the object is gone.
    handle->SetTarget(&target);
    return handle;
}

} // namespace

TweenHandle Float(float from, float to, float duration, std::function<void(float)> set)
{
    // No target is tied here, so whatever `set` refers to must outlive the tween, or the caller
    // must kill it through the handle.
    return TweenRunner::Shared().Create(duration, [from, to, set = std::move(set)](float t)
                                        { set(from + (to - from) * t); });
}

TweenHandle AnchoredPosition(RectTransform& target, glm::vec2 to, float duration)
{
    RectTransform* rt = &target;
    return Make(
        target.gameObject(), to, duration, [rt] { return rt->anchoredPosition(); },
        [rt](glm::vec2 v) { rt->SetAnchoredPosition(v); });
}

TweenHandle Scale(Transform& target, glm::vec3 to, float duration)
{
    Transform* t = &target;
    return Make(
        target.gameObject(), to, duration, [t] { return t->localScale(); },
        [t](glm::vec3 v) { t->SetLocalScale(v); });
}

TweenHandle Rotate(Transform& target, float toDegrees, float duration)
{
    // Angles are interpolated as plain numbers, not along the shorter arc: from a z read as 350 to
    // 10, the halfway point is 180.
    Transform* t = &target;
    return Make(
        target.gameObject(), toDegrees, duration, [t] { return t->localEulerAngles().z; },
        [t](float z)
        {
            // Read afresh at each step so that x and y changes made elsewhere are kept.
            glm::vec3 e = t->localEulerAngles();
            e.z = z;
            t->SetLocalEulerAngles(e);
        });
}

TweenHandle Fade(CanvasGroup& target, float toAlpha, float duration)
{
    CanvasGroup* g = &target;
    return Make(
        target.gameObject(), toAlpha, duration, [g] { return g->alpha; }, [g](float a) { g->alpha = a; });
}

TweenHandle Fade(Graphic& target, float toAlpha, float duration)
{
    // Writes the alpha channel alone, so red, green and blue may change meanwhile. Color below
    // writes alpha too, and running both on one graphic makes them compete for it.
    Graphic* g = &target;
    return Make(
        target.gameObject(), toAlpha, duration, [g] { return g->color.a; }, [g](float a) { g->color.a = a; });
}

TweenHandle Color(Graphic& target, glm::vec4 to, float duration)
{
    Graphic* g = &target;
    return Make(
        target.gameObject(), to, duration, [g] { return g->color; }, [g](glm::vec4 c) { g->color = c; });
}

void Kill(const Object& target, bool complete)
{
    // Matches by address, and tweens made by Make are tied to the GameObject, so pass that rather
    // than a component.
    TweenRunner::Shared().KillTarget(&target, complete);
}

} // namespace lumar::ui::Tweens
