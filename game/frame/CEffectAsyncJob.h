#pragma once

#include <functional>

#include "engine/core/Weak.h"
#include "game/frame/CAsyncJobBase.h"
#include "game/tables/WorldEnums.h"

namespace ExpansionMap
{

// The job of one shown effect: due `duration` seconds of game time after creation, it hands the
// effect object back through the callback (the effect manager pushes it into its pool).
class CEffectAsyncJob : public CAsyncJobBase
{
public:
    using EffectCallback = std::function<void(EFFECT_TYPE, lumar::GameObject*)>;

    // Activates the effect object.
    CEffectAsyncJob(EffectCallback callback, float duration, EFFECT_TYPE effectType, lumar::GameObject* obj);

    bool Compare(const lumar::GameObject* obj) const override;
    void Callback() override;

private:
    EFFECT_TYPE effectType;
    lumar::Weak<lumar::GameObject> obj;
    EffectCallback callback;
};

} // namespace ExpansionMap
