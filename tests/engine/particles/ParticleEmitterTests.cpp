/*
 * Drives a ParticleEmitter by hand, with no game object or frame loop, and checks its counts,
 * state flags and billboards. A test builds settings from Puff, starts emission with Play or Emit,
 * moves time on with Simulate or Advance, then reads the result. Because time passes only through
 * those calls, each expected count follows from rate, lifetime and elapsed seconds. The last test
 * leaves simulation aside and checks how settings are read from JSON.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace lumar::particles
{
namespace
{

// A one-shot puff: 1 s of emission at 20 per second, particles live 0.5 s.
ParticleSettings Puff()
{
    ParticleSettings s;
    s.duration = 1.0f;
    s.loop = false;
    s.rateOverTime = 20.0f;
    s.startLifetime = 0.5f;
    // With no speed, particles stay where they are born, so tests that look at positions see only
    // the effect of the emitter's placement and gravity.
    s.startSpeed = 0.0f;
    s.randomSeed = 7;
    return s;
}

// Runs whole steps of dt until the given time is covered; a time that is no multiple of dt is
// rounded up to the next step. Simulate gets no placement here, so its default applies.
void Advance(ParticleEmitter& e, float seconds, float dt = 0.05f)
{
    // The 1e-4 margin absorbs rounding in the summed t. For 0.5 s at 0.05 it gives ten steps;
    // without it, a sum just under 0.5 could add an eleventh.
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
        e.Simulate(dt);
}

TEST(ParticleEmitter, OneShotIsAliveForItsDurationPlusTheLastLifetime)
{
    ParticleEmitter e(Puff());
    EXPECT_FALSE(e.IsAlive());
    e.Play();
    EXPECT_TRUE(e.IsAlive());
    Advance(e, 0.5f);
    // 0.5 s x 20 per second gives 10. The tolerance of one allows for a particle being born or
    // dying right at the step boundary.
    EXPECT_NEAR(e.particleCount(), 10, 1);
    Advance(e, 0.5f);
    EXPECT_FALSE(e.isEmitting());
    EXPECT_TRUE(e.IsAlive()); // the last particles still live
    // One step more than the 0.5 s lifetime, so even a particle born in the last emitting step has
    // run out.
    Advance(e, 0.55f);
    EXPECT_FALSE(e.IsAlive());
    EXPECT_TRUE(e.isStopped());
    EXPECT_EQ(e.particleCount(), 0);
}

TEST(ParticleEmitter, LoopingEmitterNeverEndsAndStopLetsParticlesPlayOut)
{
    ParticleSettings s = Puff();
    s.loop = true;
    ParticleEmitter e(s);
    e.Play();
    // Five full cycles of the 1 s duration, long enough to show that the end of a cycle does not
    // end emission.
    Advance(e, 5.0f);
    EXPECT_TRUE(e.isEmitting());
    EXPECT_NEAR(e.particleCount(), 10, 1); // steady state: rate x lifetime
    e.Stop();
    // Playing and being alive are separate: a plain Stop ends the first at once, while the second
    // lasts until the remaining particles expire.
    EXPECT_FALSE(e.isPlaying());
    EXPECT_TRUE(e.IsAlive());
    Advance(e, 0.55f);
    EXPECT_FALSE(e.IsAlive());

    e.Play();
    Advance(e, 0.3f);
    // After 0.3 s no particle has reached its 0.5 s lifetime, so only the clearing can make the
    // emitter dead at once.
    e.Stop(StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(e.IsAlive());
}

TEST(ParticleEmitter, ClearEmptiesButKeepsEmittingAndMaxParticlesCaps)
{
    ParticleSettings s = Puff();
    s.loop = true;
    s.maxParticles = 4;
    // A burst of 50 against a limit of 4: the surplus is dropped, and the count stops exactly at
    // the limit.
    s.bursts = {{0.0f, 50}};
    ParticleEmitter e(s);
    e.Play();
    e.Simulate(0.05f);
    EXPECT_EQ(e.particleCount(), 4);
    e.Clear();
    EXPECT_EQ(e.particleCount(), 0);
    EXPECT_TRUE(e.isEmitting());
    // The burst at time 0 has already fired in this cycle, so the new particles come from the
    // rate: 0.2 s x 20 per second is about 4.
    e.Simulate(0.2f);
    EXPECT_GT(e.particleCount(), 0);
}

TEST(ParticleEmitter, BurstsFireOncePerCycleAndStartDelayHoldsEmission)
{
    ParticleSettings s = Puff();
    s.rateOverTime = 0.0f;
    // Particles outlive the whole test and the rate is zero, so the count is the running total of
    // all bursts fired so far.
    s.startLifetime = 10.0f;
    s.loop = true;
    s.bursts = {{0.0f, 3}, {0.5f, 2}};
    s.startDelay = 0.25f;
    ParticleEmitter e(s);
    e.Play();
    e.Simulate(0.2f);
    EXPECT_EQ(e.particleCount(), 0);
    Advance(e, 0.3f, 0.1f); // past the delay and the first burst
    EXPECT_EQ(e.particleCount(), 3);
    // The clock stands at 1.5 s, which is 1.25 s of emission after the 0.25 s delay. The bursts at
    // 0, 0.5 and 1.0 have fired: 3 + 2 + 3 = 8. The one due at 1.5 has not.
    Advance(e, 1.0f, 0.1f); // second burst, then the next cycle's first
    EXPECT_EQ(e.particleCount(), 8);
}

TEST(ParticleEmitter, StartValuesGravityAndSpaceShapeTheBillboards)
{
    ParticleSettings s = Puff();
    s.startSize = 2.0f;
    s.startColor = {1, 0, 0, 1};
    s.endColor = {1, 1, 1, 0};
    s.endSize = 0.5f;
    s.gravityModifier = 1.0f;
    s.startLifetime = 1.0f;
    s.rateOverTime = 0.0f;
    s.shape = EmitShape::Point;
    ParticleEmitter e(s);
    const glm::mat4 at = glm::translate(glm::mat4(1.0f), glm::vec3(10, 0, 0));
    // A step of zero length hands the emitter its placement before Emit, without ageing anything.
    // Emit then works although Play was never called.
    e.Simulate(0.0f, at);
    e.Emit(1);
    e.Simulate(0.5f, at);
    std::vector<Billboard> boards;
    e.AppendBillboards(boards);
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_NEAR(boards[0].size, 1.5f, 1e-4f); // halfway from 2 to 2 x 0.5
    EXPECT_NEAR(boards[0].color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(boards[0].color.r, 1.0f, 1e-4f);
    EXPECT_NEAR(boards[0].center.x, 10.0f, 1e-4f); // local space follows the emitter
    // One step of 0.5 s updates the velocity first and moves with the new value: 9.81 x 0.5 =
    // 4.905, then x 0.5 = 2.4525. The exact half g t squared would be half of that, so this
    // expectation depends on the step being taken in one piece.
    EXPECT_NEAR(boards[0].center.y, -9.81f * 0.25f, 1e-3f);

    std::vector<render::Quad> quads;
    BuildBillboardQuads(boards, {1, 0, 0}, {0, 1, 0}, quads);
    ASSERT_EQ(quads.size(), 1u);
    // From the lower left corner (centre - right - up) to the upper right (centre + right + up).
    EXPECT_NEAR(2.0f * (quads[0].right.x + quads[0].up.x), 1.5f, 1e-4f);
    EXPECT_NEAR(2.0f * (quads[0].right.y + quads[0].up.y), 1.5f, 1e-4f);
    EXPECT_EQ(quads[0].uvRect, glm::vec4(0, 0, 1, 1));
}

// The child's settings keep Puff's rate of 20 per second, yet its count comes from the parent's
// deaths alone: two deaths with five particles each make ten.
TEST(ParticleEmitter, DeathSubEmitterBurstsWhereAParticleDies)
{
    ParticleSettings s = Puff();
    s.rateOverTime = 0.0f;
    s.startLifetime = 0.2f;
    s.startSpeed = 0.0f;
    s.simulationSpace = SimulationSpace::World;
    s.shape = EmitShape::Point;
    auto child = std::make_shared<ParticleSettings>(Puff());
    child->startLifetime = 0.3f;
    child->shape = EmitShape::Point;
    s.subEmitters.push_back(SubEmitterDesc{SubEmitterTrigger::Death, 5, child});
    ParticleEmitter e(s);
    const glm::mat4 at = glm::translate(glm::mat4(1.0f), glm::vec3(0, 3, 0));
    e.Simulate(0.0f, at);
    e.Emit(2);
    // Longer than the parent's 0.2 s lifetime, so both particles die within this single step.
    e.Simulate(0.25f, at);
    EXPECT_EQ(e.particleCount(), 0);
    ASSERT_EQ(e.subEmitters().size(), 1u);
    EXPECT_EQ(e.subEmitters()[0].particleCount(), 10);
    EXPECT_TRUE(e.IsAlive()); // alive through its sub-emitter
    std::vector<Billboard> boards;
    e.AppendBillboards(boards);
    // The parent has no particles left, so all ten billboards are the child's, gathered through
    // the parent.
    ASSERT_EQ(boards.size(), 10u);
    EXPECT_NEAR(boards[0].center.y, 3.0f, 1e-3f);
    Advance(e, 0.35f);
    EXPECT_FALSE(e.IsAlive());
}

TEST(ParticleSettings, ReadsAuthoredJson)
{
    // The startColor has three numbers, so alpha must be filled in as 1; startLifetime as a pair
    // becomes a range.
    const auto j = nlohmann::ordered_json::parse(R"({"duration": 2, "loop": false, "startLifetime": [1, 3],
        "startColor": [0.5, 0.5, 1], "shape": "sphere", "simulationSpace": "world", "maxParticles": 50,
        "bursts": [{"time": 0, "count": 30}], "subEmitters": [{"trigger": "birth", "emitCount": 2, "settings": {}}]})");
    const ParticleSettings s = ParticleSettings::FromJson(j);
    EXPECT_EQ(s.duration, 2.0f);
    EXPECT_FALSE(s.loop);
    EXPECT_EQ(s.startLifetime.min, 1.0f);
    EXPECT_EQ(s.startLifetime.max, 3.0f);
    EXPECT_EQ(s.startColor, glm::vec4(0.5f, 0.5f, 1.0f, 1.0f));
    EXPECT_EQ(s.shape, EmitShape::Sphere);
    EXPECT_EQ(s.simulationSpace, SimulationSpace::World);
    EXPECT_EQ(s.maxParticles, 50);
    ASSERT_EQ(s.bursts.size(), 1u);
    ASSERT_EQ(s.subEmitters.size(), 1u);
    EXPECT_EQ(s.subEmitters[0].trigger, SubEmitterTrigger::Birth);
    // An unknown shape name is an error that reaches the caller, not a silent fall back to a
    // default shape.
    EXPECT_THROW(ParticleSettings::FromJson(nlohmann::ordered_json::parse(R"({"shape": "donut"})")),
                 nlohmann::json::exception);
}

} // namespace
} // namespace lumar::particles
