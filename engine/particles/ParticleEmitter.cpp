/*
 * Simulates particles on the CPU and turns them into camera-facing quads. Simulate is the
 * per-frame entry: it ages and moves living particles, advances the sub-emitters, then emits new
 * ones through Spawn. Births and deaths call Fire, which spawns into child emitters at a world
 * position. AppendBillboards gathers the particles of the whole tree in world space, and
 * BuildBillboardQuads gives them their orientation.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace lumar::particles
{
namespace
{

constexpr float kGravity = 9.81f;

float Uniform(std::mt19937& rng, float lo, float hi)
{
    return std::uniform_real_distribution<float>(lo, hi)(rng);
}

// A uniform height plus a uniform angle covers the sphere evenly. For z = 0.6 the ring radius is
// 0.8; the max keeps rounding from putting a negative number under the root.
glm::vec3 RandomDirection(std::mt19937& rng)
{
    const float z = Uniform(rng, -1.0f, 1.0f);
    const float a = Uniform(rng, 0.0f, glm::two_pi<float>());
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

} // namespace

// The ends may be given in either order: 3 and 1 sample between 1 and 3. Equal ends draw nothing
// from rng, so they do not advance the random sequence.
float MinMax::Sample(std::mt19937& rng) const
{
    return min == max ? min : Uniform(rng, std::min(min, max), std::max(min, max));
}

ParticleEmitter::ParticleEmitter(ParticleSettings settings) : settings_(std::move(settings))
{
    // Seed 0 asks for a different sequence each time; another value makes it repeatable.
    rng_.seed(settings_.randomSeed ? settings_.randomSeed : std::random_device{}());
    for (const SubEmitterDesc& s : settings_.subEmitters)
    {
        if (s.settings)
        {
            // Works on a copy because the child's space and looping are overridden. World space is
            // needed since children are spawned at world positions and simulated with an identity
            // matrix.
            ParticleSettings child = *s.settings;
            child.simulationSpace = SimulationSpace::World;
            child.loop = false;
            subs_.emplace_back(child);
        }
    }
}

bool ParticleEmitter::HasParticles() const
{
    if (!particles_.empty())
        return true;
    return std::any_of(subs_.begin(), subs_.end(), [](const ParticleEmitter& s) { return s.HasParticles(); });
}

bool ParticleEmitter::isEmitting() const
{
    return state_ == State::Playing && emitting_;
}

// An emitter paused before its first particle, such as during the start delay, still counts as
// alive.
bool ParticleEmitter::IsAlive() const
{
    return isEmitting() || (state_ == State::Paused && emitting_) || HasParticles();
}

// Resuming from a pause keeps the cycle time and the emission carry; starting from a stop resets
// both and waits out the start delay again. Particles still in the air are kept either way.
void ParticleEmitter::Play()
{
    if (state_ == State::Playing)
        return;
    if (state_ == State::Paused)
    {
        state_ = State::Playing;
        return;
    }
    state_ = State::Playing;
    emitting_ = true;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    delayLeft_ = settings_.startDelay;
}

// Without the clearing behavior, living particles go on moving and age out in later Simulate
// calls.
void ParticleEmitter::Stop(StopBehavior behavior)
{
    state_ = State::Stopped;
    emitting_ = false;
    time_ = 0.0f;
    if (behavior == StopBehavior::StopEmittingAndClear)
        Clear();
}

void ParticleEmitter::Pause()
{
    if (state_ == State::Playing)
        state_ = State::Paused;
}

void ParticleEmitter::Clear()
{
    particles_.clear();
    for (ParticleEmitter& s : subs_)
        s.Clear();
}

// Works in any state and uses the matrix passed to the latest Simulate.
void ParticleEmitter::Emit(int count)
{
    Spawn(count, toWorld_);
}

glm::vec3 ParticleEmitter::ToWorld(const glm::vec3& p) const
{
    return settings_.simulationSpace == SimulationSpace::Local ? glm::vec3(toWorld_ * glm::vec4(p, 1.0f)) : p;
}

void ParticleEmitter::Spawn(int count, const glm::mat4& emitterToWorld)
{
    // Anything over the limit is dropped, not postponed: with 95 of 100 alive, a request for 10
    // spawns 5.
    const int room = std::max(0, settings_.maxParticles - static_cast<int>(particles_.size()));
    count = std::min(count, room);
    const bool world = settings_.simulationSpace == SimulationSpace::World;
    for (int i = 0; i < count; ++i)
    {
        Particle p;
        glm::vec3 pos(0.0f), dir(0.0f, 0.0f, 1.0f);
        switch (settings_.shape)
        {
        case EmitShape::Point:
            dir = RandomDirection(rng_);
            break;
        case EmitShape::Sphere:
        case EmitShape::Hemisphere:
            dir = RandomDirection(rng_);
            if (settings_.shape == EmitShape::Hemisphere)
                dir.z = std::abs(dir.z);
            // The cube root spreads positions evenly through the volume: half the radius encloses
            // an eighth of it, and a draw of 0.125 gives exactly 0.5.
            pos = dir * settings_.radius * std::cbrt(Uniform(rng_, 0.0f, 1.0f));
            break;
        case EmitShape::Cone:
        {
            // Stops short of 90 degrees, where the tangent has no finite value.
            const float spread = std::tan(glm::radians(std::clamp(settings_.angle, 0.0f, 89.0f)));
            const float a = Uniform(rng_, 0.0f, glm::two_pi<float>());
            // The square root evens out the disc in the same way by area: a draw of 0.25 lands at
            // half the radius.
            const float r = std::sqrt(Uniform(rng_, 0.0f, 1.0f));
            const glm::vec2 disc(r * std::cos(a), r * std::sin(a));
            pos = glm::vec3(disc * settings_.radius, 0.0f);
            // Tilt grows toward the rim. At 45 degrees a rim particle leaves at the full 45, one
            // at half radius at about 27, and the center one straight along z.
            dir = glm::normalize(glm::vec3(disc * spread, 1.0f));
            break;
        }
        case EmitShape::Box:
            pos = glm::vec3(Uniform(rng_, -0.5f, 0.5f), Uniform(rng_, -0.5f, 0.5f),
                            Uniform(rng_, -0.5f, 0.5f)) *
                  settings_.boxSize;
            break;
        }
        p.velocity = dir * settings_.startSpeed.Sample(rng_);
        if (world)
        {
            p.position = glm::vec3(emitterToWorld * glm::vec4(pos, 1.0f));
            // The w of 0 leaves out the emitter's translation but keeps its rotation and scale.
            p.velocity = glm::vec3(emitterToWorld * glm::vec4(p.velocity, 0.0f));
        }
        else
        {
            p.position = pos;
        }
        // Kept above zero because AppendBillboards divides by it.
        p.lifetime = std::max(settings_.startLifetime.Sample(rng_), 1e-4f);
        p.startSize = settings_.startSize.Sample(rng_);
        p.rotation = settings_.startRotation.Sample(rng_);
        p.startColor = settings_.startColor;
        // A negative x switches the color range off. One draw serves all channels, so colors lie
        // on the line between the two.
        if (settings_.startColorMax.x >= 0.0f)
            p.startColor = glm::mix(settings_.startColor, settings_.startColorMax, Uniform(rng_, 0.0f, 1.0f));
        particles_.push_back(p);
        if (!subs_.empty())
            Fire(SubEmitterTrigger::Birth,
                 world ? p.position : glm::vec3(emitterToWorld * glm::vec4(p.position, 1.0f)));
    }
}

void ParticleEmitter::SpawnAt(int count, const glm::vec3& worldPosition)
{
    Spawn(count, glm::translate(glm::mat4(1.0f), worldPosition));
}

// subs_ has no entry for a description without settings, so child advances only past those that
// have them. It must match the constructor's loop, or the wrong emitter would fire.
void ParticleEmitter::Fire(SubEmitterTrigger trigger, const glm::vec3& worldPosition)
{
    std::size_t child = 0;
    for (const SubEmitterDesc& s : settings_.subEmitters)
    {
        if (!s.settings)
            continue;
        if (s.trigger == trigger)
            subs_[child].SpawnAt(s.emitCount, worldPosition);
        ++child;
    }
}

void ParticleEmitter::Simulate(float dt, const glm::mat4& emitterToWorld)
{
    // Stored before the early returns, so local-space particles follow the emitter even while
    // paused.
    toWorld_ = emitterToWorld;
    if (state_ == State::Paused || (!emitting_ && particles_.empty() && !HasParticles()))
        return;
    if (dt <= 0.0f)
        return;

    // Age and move; dying particles fire their death sub-emitters.
    const glm::vec3 gravity(0.0f, -kGravity * settings_.gravityModifier, 0.0f);
    for (std::size_t i = 0; i < particles_.size();)
    {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime)
        {
            if (!subs_.empty())
                Fire(SubEmitterTrigger::Death, ToWorld(p.position));
            // The last particle fills the gap and i stays, so that one is handled next. Fire has
            // to run first, since p is overwritten here.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    // Comes after the deaths above and before emission below: death children are aged in this same
    // call, birth children from the next one.
    for (ParticleEmitter& s : subs_)
        s.Simulate(dt, glm::mat4(1.0f));

    if (state_ != State::Playing || !emitting_)
    {
        // A finished emitter remains Playing until its last particle, children's included, is
        // gone.
        if (state_ == State::Playing && !HasParticles())
            state_ = State::Stopped;
        return;
    }
    float step = dt;
    if (delayLeft_ > 0.0f)
    {
        // Only the rest of the step emits: a delay of 0.3 in a step of 0.5 leaves 0.2.
        const float used = std::min(delayLeft_, step);
        delayLeft_ -= used;
        step -= used;
        if (step <= 0.0f)
            return;
    }
    // Emission over the cycle, wrapping for loops; bursts fire when their time is crossed.
    while (step > 0.0f && emitting_)
    {
        const float cycleLeft = settings_.duration - time_;
        // Cuts the step at the cycle's end. With duration 1, time 0.9 and step 0.3, a looping
        // emitter covers 0.1 here and 0.2 in the next pass.
        const float span = std::min(step, std::max(cycleLeft, 0.0f));
        const float from = time_, to = time_ + span;
        int count = 0;
        // Carries fractions over: at 0.16 particles per step the seventh reaches 1.12, spawns one
        // and keeps 0.12.
        emitCarry_ += settings_.rateOverTime * span;
        count += static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(static_cast<int>(emitCarry_));
        for (const Burst& b : settings_.bursts)
        {
            // The start is included and the end is not, so a burst at 0.5 fires in the step from
            // 0.5 and not also in the one ending there. The extra test lets a burst at 0 fire when
            // the cycle has no length.
            if (b.time >= from && (b.time < to || (span == 0.0f && b.time == from)))
                count += b.count;
        }
        Spawn(count, emitterToWorld);
        time_ = to;
        step -= span;
        if (time_ >= settings_.duration)
        {
            if (settings_.loop)
            {
                time_ = 0.0f;
                // With no duration the step never shrinks, so the loop has to be left by hand.
                if (settings_.duration <= 0.0f)
                    break;
            }
            else
            {
                emitting_ = false;
            }
        }
    }
}

glm::vec4 ParticleEmitter::SheetTile(float lifeFraction) const
{
    const int tilesX = std::max(1, settings_.sheetTilesX);
    const int tilesY = std::max(1, settings_.sheetTilesY);
    const int tiles = tilesX * tilesY;
    if (tiles == 1)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const int first = std::clamp(settings_.sheetFirstTile, 0, tiles - 1);
    // Frames cannot run past the sheet: of 8 tiles, starting at 6 with 4 asked leaves 2.
    const int frames =
        settings_.sheetFrames > 0 ? std::min(settings_.sheetFrames, tiles - first) : tiles - first;
    const float played =
        std::clamp(lifeFraction, 0.0f, 1.0f) * settings_.sheetCycles * static_cast<float>(frames);
    // The very end of a life still shows the last tile of the last cycle.
    const int lastStep =
        std::max(0, static_cast<int>(std::ceil(settings_.sheetCycles * static_cast<float>(frames))) - 1);
    // With 4 frames and one cycle, a full life gives 4, which would wrap to the first tile; the
    // limit holds it at 3.
    int step = std::min(static_cast<int>(std::floor(played)), lastStep);
    // Adding frames before the second remainder keeps a negative step in range.
    step = ((step % frames) + frames) % frames;
    const int index = first + step;
    const float w = 1.0f / static_cast<float>(tilesX);
    const float h = 1.0f / static_cast<float>(tilesY);
    const int column = index % tilesX;
    const int row = index / tilesX;
    // Rows count from the top while v grows upward. On a 4 by 2 sheet, index 5 is column 1, row 1,
    // giving x 0.25, y 0, width 0.25 and height 0.5.
    return {static_cast<float>(column) * w, 1.0f - h - static_cast<float>(row) * h, w, h};
}

void ParticleEmitter::AppendBillboards(std::vector<Billboard>& out) const
{
    for (const Particle& p : particles_)
    {
        const float t = p.age / p.lifetime;
        Billboard b;
        b.center = ToWorld(p.position);
        // endSize is a factor on the start size: 2 with endSize 0.5 is 1.5 halfway through life.
        b.size = p.startSize * glm::mix(1.0f, settings_.endSize, t);
        b.rotation = p.rotation;
        b.color = p.startColor * glm::mix(glm::vec4(1.0f), settings_.endColor, t);
        b.uvRect = SheetTile(t);
        out.push_back(b);
    }
    for (const ParticleEmitter& s : subs_)
        s.AppendBillboards(out);
}

// Appends to out without clearing it. The camera axes should have unit length for sizes to hold.
void BuildBillboardQuads(const std::vector<Billboard>& billboards, const glm::vec3& cameraRight,
                         const glm::vec3& cameraUp, std::vector<render::Quad>& out)
{
    out.reserve(out.size() + billboards.size());
    for (const Billboard& b : billboards)
    {
        const float c = std::cos(glm::radians(b.rotation));
        const float sn = std::sin(glm::radians(b.rotation));
        const float half = b.size * 0.5f;
        render::Quad q;
        q.center = b.center;
        // Turns both axes within the camera plane: at 90 degrees right becomes the camera's up and
        // up its left. They reach from the center to an edge, hence half the size.
        q.right = (cameraRight * c + cameraUp * sn) * half;
        q.up = (cameraUp * c - cameraRight * sn) * half;
        q.color = b.color;
        q.uvRect = b.uvRect;
        out.push_back(q);
    }
}

} // namespace lumar::particles
