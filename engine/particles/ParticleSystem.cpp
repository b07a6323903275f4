#include "engine/particles/ParticleSystem.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/HookedSet.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"

namespace lumar::particles
{
namespace
{

void StepAll();

HookedSet<ParticleSystem*>& R()
{
    static HookedSet<ParticleSystem*> systems{FramePhase::PostUpdate, 30, StepAll};
    return systems;
}

void StepAll()
{
    const float dt = Time::deltaTime();
    for (ParticleSystem* s : R().values())
        s->Step(dt);
}

void Track(ParticleSystem* s)
{
    R().Add(s);
}

void Untrack(ParticleSystem* s)
{
    R().Remove(s);
}

} // namespace

void ParticleSystem::OnEnable()
{
    Track(this);
    emitter_.Simulate(0.0f, transform().localToWorldMatrix());
    if (emitter_.settings().playOnAwake)
        emitter_.Play();
}

void ParticleSystem::OnDisable()
{
    emitter_.Stop(StopBehavior::StopEmittingAndClear);
    Untrack(this);
}

void ParticleSystem::OnDestroy()
{
    Untrack(this);
}

void ParticleSystem::Step(float dt)
{
    if (!emitter_.IsAlive())
        return; // idle: nothing to move or emit
    emitter_.Simulate(dt, transform().localToWorldMatrix());
}

void ParticleSystem::CollectBillboards(std::vector<Billboard>& out)
{
    for (ParticleSystem* s : R().values())
    {
        if (s->emitter_.IsAlive())
            s->emitter_.AppendBillboards(out);
    }
}

void RegisterParticleComponents()
{
    using resources::ComponentRegistry;
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem",
                                                [](ParticleSystem& p, const ComponentRegistry::Json& j)
                                                {
                                                    p.settings() = ParticleSettings::FromJson(j);
                                                    p.emitter() = ParticleEmitter(p.settings());
                                                });
}

} // namespace lumar::particles
