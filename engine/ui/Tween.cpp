/*
 * Advances time-based interpolations and hands their eased progress to a callback. Update steps
 * the tweens in the runner's list; Step turns elapsed time into a loop and a fraction, and
 * ProgressAt turns those into progress. Finishing goes through Kill(true), so a natural end and a
 * forced completion behave alike. Finished tweens are marked inactive first and erased after the
 * walk.
 */
#include "engine/ui/Tween.h"

#include "engine/core/Log.h"

#include <cmath>
#include <exception>

namespace lumar::ui
{

float Tween::ProgressAt(int loop, float fraction) const
{
    // Reversal comes before easing, so the way back retraces the same curve: loop 1 at fraction
    // 0.25 evaluates the ease at 0.75.
    const bool reversed = loopType == LoopType::Yoyo && (loop % 2) == 1;
    return Evaluate(ease, reversed ? 1.0f - fraction : fraction);
}

void Tween::Kill(bool complete)
{
    if (!active)
        return;
    // Cleared before the callbacks, so a Kill from inside one returns at once instead of
    // completing twice.
    active = false;
    if (complete)
    {
        // The last loop decides where the tween rests: Yoyo with 2 loops ends on loop 1, back at
        // the start value. An endless tween counts as loop 0 and rests at the end value.
        const int lastLoop = loops < 0 ? 0 : loops - 1;
        if (applyFn)
            applyFn(ProgressAt(lastLoop, 1.0f));
        if (onComplete)
            onComplete();
    }
}

bool Tween::Step(float dt)
{
    if (!active)
        return false;
    // hasTarget tells a tween whose target is gone from one that never had any.
    if (hasTarget && !target)
    {
        active = false;
        return false;
    }
    elapsed += dt;
    const float t = elapsed - delay;
    if (t < 0)
        return true;
    // Avoids dividing by zero; such a tween completes in one step, even if set to loop forever.
    if (duration <= 0)
    {
        Kill(true);
        return false;
    }
    // With a duration of 0.5 and t = 1.25, runs is 2.5: loop 2, fraction 0.5.
    const float runs = t / duration;
    if (loops >= 0 && runs >= static_cast<float>(loops))
    {
        Kill(true);
        return false;
    }
    const int loop = static_cast<int>(std::floor(runs));
    const float fraction = runs - static_cast<float>(loop);
    if (applyFn)
        applyFn(ProgressAt(loop, fraction));
    return true;
}

TweenHandle TweenRunner::Create(float duration, Tween::Apply apply)
{
    // make_shared cannot reach the private constructor; this friend can.
    TweenHandle handle(new Tween(duration, std::move(apply)));
    tweens.push_back(handle);
    return handle;
}

void TweenRunner::Update(float scaledDelta, float unscaledDelta)
{
    // Callbacks may create tweens: step a snapshot, then drop the finished ones.
    const std::vector<TweenHandle> snapshot = tweens;
    for (const auto& tween : snapshot)
    {
        try
        {
            tween->Step(tween->unscaled ? unscaledDelta : scaledDelta);
        }
        catch (const std::exception& e)
        {
            Log::Error("exception in a tween: {}", e.what());
            // Retired so that it does not throw again next frame; the remaining tweens still get
            // their step.
            tween->active = false;
        }
    }
    std::erase_if(tweens, [](const TweenHandle& t) { return !t->active; });
}

void TweenRunner::KillTarget(const Object* object, bool complete)
{
    for (const auto& tween : std::vector<TweenHandle>(tweens))
    {
        if (tween->hasTarget && tween->target.get() == object)
            tween->Kill(complete);
    }
    std::erase_if(tweens, [](const TweenHandle& t) { return !t->active; });
}

void TweenRunner::KillAll()
{
    // Handles held elsewhere, or an Update in progress, may still refer to these tweens, so
    // clearing the list alone would not stop them.
    for (const auto& tween : tweens)
        tween->active = false;
    tweens.clear();
}

std::size_t TweenRunner::ActiveCount() const
{
    std::size_t n = 0;
    // Tweens killed through their handle stay listed until the next sweep, so the list's size
    // would overcount.
    for (const auto& t : tweens)
        n += t->active ? 1 : 0;
    return n;
}

TweenRunner& TweenRunner::Shared()
{
    static TweenRunner runner;
    return runner;
}

} // namespace lumar::ui
