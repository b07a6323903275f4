/*
 * Keeps one effect object visible until its job falls due, then passes it to the callback.
 */
#include "game/frame/CEffectAsyncJob.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace ExpansionMap
{

CEffectAsyncJob::CEffectAsyncJob(EffectCallback callback_, float duration, EFFECT_TYPE effectType_,
                                 lumar::GameObject* obj_)
    : effectType(effectType_), obj(obj_), callback(std::move(callback_))
{
    endTime = lumar::Time::time() + duration;
    if (obj_ != nullptr)
    {
        obj_->SetActive(true);
    }
}

bool CEffectAsyncJob::Compare(const lumar::GameObject* other) const
{
    // The weak reference reads as null once the effect is destroyed, so without the null check a
    // null argument would match such a job.
    return other != nullptr && obj.get() == other;
}

void CEffectAsyncJob::Callback()
{
    if (callback)
    {
        // The object can be gone by now, so the callback must be ready for null.
        callback(effectType, obj.get());
    }
}

} // namespace ExpansionMap
