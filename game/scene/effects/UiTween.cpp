/*
 * Advances a progress value in Update and has Sample turn it into a value written to the target.
 * The sign of direction_ decides which way factor_ moves between 0 and 1, and delayLeft_ holds it
 * still until used up. ResetToBeginning rearms that delay, while PlayForward continues from the
 * current progress with whatever delay remains.
 */
#include "game/scene/effects/UiTween.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace ExpansionMap
{

void UiTween::ResetToBeginning()
{
    // A backward tween starts at 1 because its steps are negative.
    factor_ = forward() ? 0.0f : 1.0f;
    delayLeft_ = delay;
    Sample(factor_);
}

void UiTween::PlayForward()
{
    direction_ = 1.0f;
    SetEnabled(true);
}

void UiTween::Update()
{
    const float dt = ignoreTimeScale ? lumar::Time::unscaledDeltaTime() : lumar::Time::deltaTime();
    if (delayLeft_ > 0.0f)
    {
        // A frame spent on the delay never moves the tween: with 0.1 s left and frames of 0.06 s,
        // two frames wait and the third moves by its own full step.
        delayLeft_ -= dt;
        return;
    }
    // A duration of zero or less covers the whole range in one step and avoids a division by zero.
    const float step = duration > 0.0f ? dt / duration : 1.0f;
    factor_ += step * direction_;
    bool finished = false;
    // Loop keeps only the fraction, so 1.25 becomes 0.25, and going backward -0.25 becomes 0.75.
    if (style == Style::Once)
    {
        if (factor_ >= 1.0f || factor_ <= 0.0f)
        {
            factor_ = std::clamp(factor_, 0.0f, 1.0f);
            finished = true;
        }
    }
    else if (style == Style::Loop)
        factor_ -= std::floor(factor_);
    else if (factor_ > 1.0f || factor_ < 0.0f)
    {
        // The overshoot is reflected at the end it crossed: 1.2 becomes 0.8 and then falls, -0.1
        // becomes 0.1 and then rises.
        factor_ = factor_ > 1.0f ? 2.0f - factor_ : -factor_;
        direction_ = -direction_;
    }
    // Sampling comes before the disable so that a finished tween still shows its end value.
    Sample(factor_);
    if (finished)
        SetEnabled(false);
}

void UiTween::Sample(float f)
{
    const float t = lumar::ui::Evaluate(ease, std::clamp(f, 0.0f, 1.0f));
    // Going from 10 to 30 with an eased t of 0.25 gives 15.
    const glm::vec4 value = from + (to - from) * t;
    lumar::Transform& own = transform();
    switch (kind)
    {
    case Kind::Alpha:
        if (auto* group = GetComponent<lumar::ui::CanvasGroup>())
            group->alpha = value.x;
        else if (auto* graphic = GetComponent<lumar::ui::Graphic>())
            graphic->color.a = value.x;
        break;
    case Kind::Color:
        if (auto* graphic = GetComponent<lumar::ui::Graphic>())
            graphic->color = value;
        break;
    case Kind::Position:
        own.SetLocalPosition(glm::vec3(value));
        break;
    case Kind::Rotation:
        own.SetLocalEulerAngles(glm::vec3(value));
        break;
    case Kind::Scale:
        own.SetLocalScale(glm::vec3(value));
        break;
    case Kind::Transform:
    {
        const lumar::Transform* a = fromTransform.get();
        const lumar::Transform* b = toTransform.get();
        // Both ends are needed; if either is gone, the object stays where it is.
        if (a == nullptr || b == nullptr)
            break;
        own.SetPosition(a->position() + (b->position() - a->position()) * t);
        own.SetRotation(glm::slerp(a->rotation(), b->rotation(), t));
        break;
    }
    }
}

} // namespace ExpansionMap
