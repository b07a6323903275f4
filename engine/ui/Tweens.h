#pragma once

#include "engine/ui/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>

namespace lumar
{
class Transform;
}

namespace lumar::ui
{

class CanvasGroup;
class Graphic;
class RectTransform;

// Tweens of common UI values on the shared runner, each tied to its target (it stops when the
// target is destroyed). The start value is read when the tween starts (after its delay).
namespace Tweens
{
TweenHandle Float(float from, float to, float duration, std::function<void(float)> set);
TweenHandle AnchoredPosition(RectTransform& target, glm::vec2 to, float duration);
TweenHandle Scale(Transform& target, glm::vec3 to, float duration);
// Z rotation in degrees.
TweenHandle Rotate(Transform& target, float toDegrees, float duration);
TweenHandle Fade(CanvasGroup& target, float toAlpha, float duration);
TweenHandle Fade(Graphic& target, float toAlpha, float duration);
TweenHandle Color(Graphic& target, glm::vec4 to, float duration);
// Stops the tweens of an object (every tween made here on it or its components).
void Kill(const Object& target, bool complete = false);
} // namespace Tweens

} // namespace lumar::ui
