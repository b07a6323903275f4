#include "engine/particles/ParticleSystem.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/EngineBinding.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"

namespace lumar::particles
{
namespace
{

struct Registry
{
    std::vector<ParticleSystem*> systems;
    std::unordered_map<ParticleSystem*, std::size_t> index;
    EngineBinding binding;
    int hook = 0;
};

Registry& R()
{
    static Registry registry;
    return registry;
}

void StepAll()
{
    const float dt = Time::deltaTime();
    for (ParticleSystem* s : R().systems)
        s->Step(dt);
}

void Track(ParticleSystem* s)
{
    Registry& r = R();
    if (r.index.contains(s))
        return;
    r.index[s] = r.systems.size();
    r.systems.push_back(s);
    if (Engine* engine = r.binding.BindIfNew())
    {
        r.hook = engine->AddFrameHook(FramePhase::PostUpdate, StepAll, 30);
    }
}

void Untrack(ParticleSystem* s)
{
    Registry& r = R();
    auto it = r.index.find(s);
    if (it == r.index.end())
        return;
    const std::size_t i = it->second;
    ParticleSystem* last = r.systems.back();
    r.systems[i] = last;
    r.index[last] = i;
    r.systems.pop_back();
    r.index.erase(s);
    if (r.systems.empty())
    {
        if (Engine* engine = r.binding.Current())
            engine->RemoveFrameHook(r.hook);
        r.binding.Reset();
    }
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
    for (ParticleSystem* s : R().systems)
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
