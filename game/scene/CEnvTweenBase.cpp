/*
 * Runs a timed blend as a coroutine: a request picks the two end materials, and the coroutine
 * hands the elapsed fraction to OnTweenUpdate once per frame.
 */
#include "game/scene/CEnvTweenBase.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace ExpansionMap
{

void CEnvTweenBase::Play()
{
    refTweenFrom = originalMaterial;
    refTweenTarget = to;
    StartTween();
}

void CEnvTweenBase::Restore()
{
    refTweenFrom = to;
    refTweenTarget = originalMaterial;
    StartTween();
}

void CEnvTweenBase::OnDisable()
{
    tweening_ = false;
}

void CEnvTweenBase::StartTween()
{
    // The flag is cleared here too, because a stopped coroutine does not reach its own reset at
    // the end.
    StopCoroutine(running_);
    tweening_ = false;
    running_ = StartCoroutine(Tween());
}

lumar::Routine CEnvTweenBase::Tween()
{
    tweening_ = true;
    if (duration <= 0.0f)
        duration = kShortestDuration;
    float elapsed = 0.0f;
    while (elapsed < duration)
    {
        OnTweenUpdate(elapsed / duration);
        co_await lumar::NextFrame{};
        elapsed += lumar::Time::deltaTime();
    }
    OnTweenUpdate(1.0f);
    tweening_ = false;
}

} // namespace ExpansionMap
