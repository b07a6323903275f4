/*
 * Plays short named fade-and-scale animations on an object, started by name, by trigger or by a
 * bool parameter. These routes meet in Play, which stops the running tween, applies the first pose
 * and starts a new tween on the shared runner. One tween handle is kept, so a new state replaces
 * the previous one from its own start values, not from the current pose.
 */
#include "engine/ui/UiAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Log.h"

namespace lumar::ui
{

UiAnimator::UiAnimator()
{
    states = {
        {"Show", 0.2f, Ease::OutBack, 0, 1, 0.9f, 1, false},
        {"Open", 0.2f, Ease::OutBack, 0, 1, 0.9f, 1, false},
        {"Hide", 0.15f, Ease::InQuad, 1, 0, 1, 0.9f, true},
        {"Close", 0.15f, Ease::InQuad, 1, 0, 1, 0.9f, true},
    };
    // Changing IsOpen to true plays Open, and changing it to false plays Close.
    boolBindings = {{"IsOpen", "Open", "Close"}};
}

// The tween handle is not copied: with a shared one, a copy's Play or OnDestroy would stop the
// source's animation.
UiAnimator::UiAnimator(const UiAnimator& other)
    : Component(other), states(other.states), boolBindings(other.boolBindings), bools(other.bools)
{
}

const UiAnimator::State* UiAnimator::FindState(const std::string& stateName) const
{
    for (const auto& s : states)
    {
        if (s.name == stateName)
            return &s;
    }
    return nullptr;
}

void UiAnimator::SetBool(const std::string& parameter, bool value)
{
    auto it = bools.find(parameter);
    // A parameter's first set counts as a change even when the value is false, so
    // SetBool("IsOpen", false) on a new animator plays Close.
    const bool changed = it == bools.end() || it->second != value;
    bools[parameter] = value;
    if (!changed)
        return;
    for (const auto& b : boolBindings)
    {
        if (b.parameter == parameter)
            Play(value ? b.onTrue : b.onFalse);
    }
}

bool UiAnimator::GetBool(const std::string& parameter) const
{
    auto it = bools.find(parameter);
    return it != bools.end() && it->second;
}

void UiAnimator::SetTrigger(const std::string& trigger)
{
    Play(trigger);
}

// Triggers play at once and are not stored, so there is nothing to reset.
void UiAnimator::ResetTrigger(const std::string&) {}

bool UiAnimator::Play(const std::string& stateName)
{
    const State* s = FindState(stateName);
    // An unknown name leaves the running animation untouched.
    if (!s)
    {
        Log::Warning("animator on {} has no state {}", name(), stateName);
        return false;
    }
    // Stopped without completing, so a Hide interrupted by Show does not deactivate the object.
    if (tween)
        tween->Kill(false);
    current = stateName;
    CanvasGroup* group = nullptr;
    // A negative value switches a channel off. The CanvasGroup is added on demand, when a state
    // uses alpha.
    if (s->alphaFrom >= 0 || s->alphaTo >= 0)
    {
        group = gameObject().GetComponent<CanvasGroup>();
        if (!group)
            group = &gameObject().AddComponent<CanvasGroup>();
    }
    // Copied so that the lambda does not depend on an element of `states`, which may move or
    // change.
    const State state = *s;
    Transform* t = &transform();
    GameObject* object = &gameObject();
    auto apply = [state, group, t](float p)
    {
        if (group && state.alphaFrom >= 0 && state.alphaTo >= 0)
            group->alpha = state.alphaFrom + (state.alphaTo - state.alphaFrom) * std::clamp(p, 0.0f, 1.0f);
        // Progress is not clamped for scale, so OutBack's overshoot shows: from 0.9 to 1, a p of
        // 1.1 gives 1.01, while alpha stops at its end value.
        if (state.scaleFrom >= 0 && state.scaleTo >= 0)
        {
            const float k = state.scaleFrom + (state.scaleTo - state.scaleFrom) * p;
            t->SetLocalScale(glm::vec3(k, k, 1.0f));
        }
    };
    // Sets the first pose now, as the old one would otherwise remain until the runner's next step.
    apply(0.0f);
    tween = TweenRunner::Shared().Create(state.duration, apply);
    tween->SetEase(state.ease).SetUpdate(true).SetTarget(this);
    // Play does not activate the object, so after a Hide has finished the caller must do that
    // before showing it again.
    if (state.deactivateAtEnd)
        tween->OnComplete([object] { object->SetActive(false); });
    return true;
}

float UiAnimator::normalizedTime() const
{
    // Reports 1, finished, when nothing has been played.
    if (!tween)
        return 1.0f;
    if (!tween->IsActive() || tween->Duration() <= 0)
        return 1.0f;
    return std::clamp(tween->Elapsed() / tween->Duration(), 0.0f, 1.0f);
}

void UiAnimator::OnDestroy()
{
    // Killed without completing, since the completion callback would use the GameObject while it
    // is being torn down.
    if (tween)
        tween->Kill(false);
}

} // namespace lumar::ui
