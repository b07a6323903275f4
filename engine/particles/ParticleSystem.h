#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/particles/ParticleEmitter.h"

namespace lumar::particles
{

// A particle emitter on a scene object, placed by its transform and stepped once a frame
// after Update by game time. The renderer draws every live system through CollectBillboards.
class ParticleSystem : public Component
{
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : emitter_(std::move(settings)) {}
    ParticleSystem(const ParticleSystem& other)
        : Component(other), renderEnabled(other.renderEnabled), emitter_(other.emitter_.settings())
    {
    }

    void OnEnable() override;  // plays when settings().playOnAwake
    void OnDisable() override; // stops and clears
    void OnDestroy() override;

    void Play() { emitter_.Play(); }
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting) { emitter_.Stop(behavior); }
    void Pause() { emitter_.Pause(); }
    void Clear() { emitter_.Clear(); }
    void Emit(int count) { emitter_.Emit(count); }
    bool IsAlive() const { return emitter_.IsAlive(); }
    bool isPlaying() const { return emitter_.isPlaying(); }
    bool isStopped() const { return emitter_.isStopped(); }
    bool isEmitting() const { return emitter_.isEmitting(); }
    int particleCount() const { return emitter_.particleCount(); }
    float time() const { return emitter_.time(); }

    // The "main module" and the rest of the authored values; changes apply from the next step.
    ParticleSettings& settings() { return emitter_.mutableSettings(); }
    const ParticleSettings& settings() const { return emitter_.settings(); }
    ParticleEmitter& emitter() { return emitter_; }

    // Advances by dt at the transform's current placement (run by the frame hook).
    void Step(float dt);

    // Copies the live particles into out (resized to fit) and returns their count.
    int GetParticles(std::vector<Particle>& out) const;
    // Writes back the first count particles of a GetParticles copy (extra ones are ignored).
    void SetParticles(const std::vector<Particle>& particles, int count);

    // Whether the particle renderer draws this system (the simulation runs either way).
    bool renderEnabled = true;

    // Billboards of every active system (world space), for the renderer.
    static void CollectBillboards(std::vector<Billboard>& out);
    // Every enabled system, in the order they were enabled.
    static const std::vector<ParticleSystem*>& Active();

private:
    ParticleEmitter emitter_;
};

// Registers "ParticleSystem" with the prefab component registry (fields as ParticleSettings::FromJson).
void RegisterParticleComponents();

} // namespace lumar::particles
