#pragma once

#include <random>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/particles/ParticleTypes.h"

namespace lumar::render
{
struct Quad;
}

namespace lumar::particles
{

enum class StopBehavior
{
    StopEmitting,         // live particles play out
    StopEmittingAndClear, // live particles vanish at once
};

// A CPU particle emitter: emits by rate and bursts over its duration, moves and ages its
// particles, fires its sub-emitters and hands out billboards. Simulate costs nothing while the
// emitter and its sub-emitters are idle.
class ParticleEmitter
{
public:
    explicit ParticleEmitter(ParticleSettings settings = {});

    const ParticleSettings& settings() const { return settings_; }
    // Changes the settings; live particles stay (the effect manager tweaks gravity this way).
    ParticleSettings& mutableSettings() { return settings_; }

    // Starts (or resumes) emitting from the start of a cycle unless already playing.
    void Play();
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause();
    // Removes every live particle (of the sub-emitters too); emitting goes on.
    void Clear();
    // Emits count particles at once, playing or not.
    void Emit(int count);

    // Advances by dt seconds; emitterToWorld places the emitter this frame.
    void Simulate(float dt, const glm::mat4& emitterToWorld = glm::mat4(1.0f));

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped && !HasParticles(); }
    bool isEmitting() const;
    // True while it will still emit or any particle (its own or a sub-emitter's) lives.
    bool IsAlive() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    std::vector<ParticleEmitter>& subEmitters() { return subs_; }

    // Appends a billboard per live particle (sub-emitters included) in world space.
    void AppendBillboards(std::vector<Billboard>& out) const;
    // The sprite-sheet tile (uv rectangle) at that fraction of a particle's life.
    glm::vec4 SheetTile(float lifeFraction) const;
    // The live particles, to read and write back (sub-emitters' not included).
    std::vector<Particle>& mutableParticles() { return particles_; }

private:
    enum class State
    {
        Stopped,
        Playing,
        Paused,
    };
    bool HasParticles() const;
    void Spawn(int count, const glm::mat4& emitterToWorld);
    void SpawnAt(int count, const glm::vec3& worldPosition);
    void Fire(SubEmitterTrigger trigger, const glm::vec3& worldPosition);
    glm::vec3 ToWorld(const glm::vec3& p) const;

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    std::vector<ParticleEmitter> subs_;
    std::mt19937 rng_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0.0f; // into the cycle
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f; // fractional particles owed by the rate
    glm::mat4 toWorld_{1.0f};
};

// Turns billboards into the renderer's camera-facing quads, turned by each billboard's rotation about the
// view axis, with the camera's world right and up axes.
void BuildBillboardQuads(const std::vector<Billboard>& billboards, const glm::vec3& cameraRight,
                         const glm::vec3& cameraUp, std::vector<render::Quad>& out);

} // namespace lumar::particles
