/*
 * Ties emitters to scene objects and to the frame. OnEnable puts a system into one shared set
 * whose hook runs StepAll, which steps each member with the frame's delta time and its transform's
 * matrix; OnDisable and OnDestroy take it out again. Rendering reads the same set through Active
 * or CollectBillboards, so a system outside it is neither moved nor drawn.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/HookedSet.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleRendering.h"
#include "engine/resources/ComponentRegistry.h"

namespace lumar::particles
{
namespace
{

// Declared ahead because the set below needs it as its hook, while its body needs the set.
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
    ParticleRendering::Notice(*this);
    // A step of zero seconds hands the emitter its placement before Play, without ageing anything.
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

int ParticleSystem::GetParticles(std::vector<Particle>& out) const
{
    const std::vector<Particle>& live = emitter_.particles();
    // out grows but never shrinks, so the returned count, not out.size(), tells how many entries
    // are current: with 10 entries and 4 live particles, entries 4 to 9 keep their old contents.
    if (out.size() < live.size())
        out.resize(live.size());
    std::copy(live.begin(), live.end(), out.begin());
    return static_cast<int>(live.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int count)
{
    std::vector<Particle>& live = emitter_.mutableParticles();
    // Overwrites existing particles and never adds or removes any: 5 live, 8 given and a count of
    // 10 write 5. A negative count becomes 0 before the cast, which would otherwise wrap it to a
    // huge number.
    const std::size_t n =
        std::min({live.size(), particles.size(), static_cast<std::size_t>(std::max(count, 0))});
    std::copy_n(particles.begin(), n, live.begin());
}

const std::vector<ParticleSystem*>& ParticleSystem::Active()
{
    return R().values();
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
                                                    // The emitter is rebuilt from the new settings, as
                                                    // assigning them alone leaves its other state as it
                                                    // was. The constructor takes its argument by value,
                                                    // so the copy is complete before the emitter holding
                                                    // the original is overwritten.
                                                    p.emitter() = ParticleEmitter(p.settings());
                                                });
}

} // namespace lumar::particles
