/*
 * Checks the ParticleSystem component inside a running frame loop. Objects carry a short burst
 * effect, the driver advances 0.1 s per step, and the billboards of the living systems are
 * gathered through one static call. Activation, deactivation and settings changed on the live
 * component are covered as well.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace lumar::particles
{
namespace
{

// All twelve particles appear at once, unmoving, at the object's position, so every billboard can
// be compared with that point.
ParticleSettings Burst()
{
    ParticleSettings s;
    s.duration = 0.5f;
    s.loop = false;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 12}};
    s.startLifetime = 1.0f;
    s.startSpeed = 0.0f;
    s.shape = EmitShape::Point;
    s.randomSeed = 3;
    return s;
}

TEST(ParticleSystemComponent, PlaysOnAwakeWhereItsObjectIsAndDiesAfterItsDuration)
{
    TestDriver driver(0.1f);
    GameObject* effect = GameObject::Create("CoralBuy");
    effect->transform().SetPosition({5, 2, 0});
    auto& ps = effect->AddComponent<ParticleSystem>(Burst());
    EXPECT_TRUE(ps.isPlaying());
    driver.Step(1);
    EXPECT_EQ(ps.particleCount(), 12);
    std::vector<Billboard> boards;
    ParticleSystem::CollectBillboards(boards);
    ASSERT_EQ(boards.size(), 12u);
    EXPECT_NEAR(boards[0].center.x, 5.0f, 1e-4f);
    EXPECT_NEAR(boards[0].center.y, 2.0f, 1e-4f);

    driver.Step(11); // 1.2 s: duration over, particles gone
    EXPECT_FALSE(ps.IsAlive());
    boards.clear();
    ParticleSystem::CollectBillboards(boards);
    EXPECT_TRUE(boards.empty());

    // A pooled effect shown again plays again.
    effect->SetActive(false);
    effect->SetActive(true);
    // Reactivation restarts the effect from its beginning, so the burst at time 0 fires again.
    driver.Step(1);
    EXPECT_EQ(ps.particleCount(), 12);
    effect->SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystemComponent, GravityModifierChangedAtRunTimeTakesEffect)
{
    TestDriver driver(0.1f);
    ParticleSettings s = Burst();
    s.playOnAwake = false;
    GameObject* effect = GameObject::Create("Artifact");
    auto& ps = effect->AddComponent<ParticleSystem>(s);
    driver.Step(1);
    EXPECT_FALSE(ps.IsAlive());
    ps.settings().gravityModifier = 1.0f;
    ps.Play();
    driver.Step(5);
    std::vector<Billboard> boards;
    ParticleSystem::CollectBillboards(boards);
    ASSERT_FALSE(boards.empty());
    // Half a second of free fall is about 1.2 units, so the limit of 0.5 leaves room for how the
    // steps add up.
    EXPECT_LT(boards[0].center.y, -0.5f);
}

} // namespace
} // namespace lumar::particles
