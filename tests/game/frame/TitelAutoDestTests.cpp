// The self-removing particle effect: it waits for its systems (children included) to die out, then
// deactivates its object or destroys its target, and runs again once re-enabled.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/particles/ParticleSystem.h"
#include "game/frame/TitelAutoDest.h"

namespace ExpansionMap
{
namespace
{

using lumar::particles::ParticleSettings;
using lumar::particles::ParticleSystem;

// One burst of particles that live `lifetime` seconds, emitted once, no looping.
ParticleSettings Burst(float lifetime)
{
    ParticleSettings s;
    s.duration = 0.2f;
    s.loop = false;
    s.startLifetime = lifetime;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 5}};
    s.randomSeed = 7;
    return s;
}

class TitelAutoDestTest : public ::testing::Test
{
protected:
    // An effect whose own system lives `own` seconds and whose child's lives `child` seconds.
    TitelAutoDest& MakeEffect(float own, float child)
    {
        effect = lumar::GameObject::Create("Effect");
        effect->AddComponent<ParticleSystem>(Burst(own));
        lumar::GameObject* spark = lumar::GameObject::Create("Spark", &effect->transform());
        spark->AddComponent<ParticleSystem>(Burst(child));
        return effect->AddComponent<TitelAutoDest>();
    }

    lumar::TestDriver driver{1.0f / 60.0f};
    lumar::GameObject* effect = nullptr;
};

TEST_F(TitelAutoDestTest, DeactivatesOnlyOnceTheLongestLivedChildSystemIsDoneAndRunsAgainWhenEnabled)
{
    TitelAutoDest& dest = MakeEffect(0.3f, 1.2f);
    dest.OnlyDeactivate = true;
    driver.AdvanceTime(1.0f);
    EXPECT_TRUE(effect->activeSelf()) << "the child's particles still live";
    driver.AdvanceTime(1.0f);
    EXPECT_FALSE(effect->activeSelf()) << "checked every 0.5 s, so gone by 1.5 s";

    effect->SetActive(true);
    for (ParticleSystem* system : effect->GetComponentsInChildren<ParticleSystem>(true))
        system->Play();
    driver.AdvanceTime(0.6f);
    EXPECT_TRUE(effect->activeSelf());
    driver.AdvanceTime(1.5f);
    EXPECT_FALSE(effect->activeSelf()) << "the check runs again after the object was enabled again";
}

TEST_F(TitelAutoDestTest, DestroysItsTargetOrItselfWhenNoTargetIsSet)
{
    {
        TitelAutoDest& dest = MakeEffect(0.3f, 0.3f);
        lumar::GameObject* holder = lumar::GameObject::Create("Holder");
        effect->transform().SetParent(&holder->transform());
        dest.destT = holder;
        lumar::Weak<lumar::GameObject> watched(holder);
        driver.AdvanceTime(1.2f);
        EXPECT_EQ(watched.get(), nullptr) << "destT is destroyed, and the effect with it";
    }
    {
        MakeEffect(0.3f, 0.3f);
        lumar::Weak<lumar::GameObject> watched(effect);
        driver.AdvanceTime(0.3f);
        EXPECT_NE(watched.get(), nullptr);
        driver.AdvanceTime(0.9f);
        EXPECT_EQ(watched.get(), nullptr);
    }
}

} // namespace
} // namespace ExpansionMap
