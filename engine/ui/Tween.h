#pragma once

#include "engine/core/Object.h"
#include "engine/core/Weak.h"
#include "engine/ui/Easing.h"

#include <functional>
#include <memory>
#include <vector>

namespace lumar::ui
{

enum class LoopType
{
    Restart, // every loop runs from the start value to the end value
    Yoyo,    // odd loops run back
};

// One running interpolation. Made by TweenRunner::Create (or the helpers in Tweens.h); settings
// chain: runner.Create(0.3f, apply).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done).
class Tween
{
public:
    using Apply = std::function<void(float progress)>; // eased progress, 0 = start, 1 = end

    Tween& SetEase(Ease value)
    {
        ease = value;
        return *this;
    }
    Tween& SetDelay(float seconds)
    {
        delay = seconds;
        return *this;
    }
    // Number of runs (1 = once; -1 = forever).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart)
    {
        loops = count == 0 ? 1 : count;
        loopType = type;
        return *this;
    }
    // Runs on unscaled time (keeps going at a time scale of 0).
    Tween& SetUpdate(bool unscaledTime)
    {
        unscaled = unscaledTime;
        return *this;
    }
    // Ties the tween to an object: it stops silently once the object is gone.
    Tween& SetTarget(const Object* object)
    {
        target = const_cast<Object*>(object);
        hasTarget = object != nullptr;
        return *this;
    }
    Tween& OnComplete(std::function<void()> call)
    {
        onComplete = std::move(call);
        return *this;
    }

    bool IsActive() const { return active; }
    float Elapsed() const { return elapsed; }
    float Duration() const { return duration; }
    // Stops without calling OnComplete; with `complete` true, applies the end first and calls it.
    void Kill(bool complete = false);

private:
    friend class TweenRunner;
    Tween(float seconds, Apply apply) : duration(seconds), applyFn(std::move(apply)) {}
    // Advances by dt; returns false once finished.
    bool Step(float dt);
    float ProgressAt(int loop, float fraction) const;

    float duration;
    Apply applyFn;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool hasTarget = false;
    Weak<Object> target;
    std::function<void()> onComplete;
    float elapsed = 0;
    bool active = true;
};

using TweenHandle = std::shared_ptr<Tween>;

// Owns and advances tweens. The UI system steps the shared runner once a frame with the frame's
// scaled and unscaled deltas; tests can step a runner of their own.
class TweenRunner
{
public:
    TweenHandle Create(float duration, Tween::Apply apply);
    void Update(float scaledDelta, float unscaledDelta);
    // Stops every tween tied to `object`; with `complete`, each applies its end and calls OnComplete.
    void KillTarget(const Object* object, bool complete = false);
    void KillAll();
    std::size_t ActiveCount() const;

    static TweenRunner& Shared();

private:
    std::vector<TweenHandle> tweens;
};

} // namespace lumar::ui
