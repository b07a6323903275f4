/*
 * Flies an object with CLifeEffectControl to a target on a simulated clock and checks where it is,
 * when it counts as arrived and when it is hidden. The flight is started by SetTarget followed by
 * Act; after that the driver's steps carry it on, and the test reads position, isDone and the
 * active flag between them. A second test leaves both calls out and expects nothing to happen.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "game/scene/effects/CLifeEffectControl.h"

namespace ExpansionMap
{
namespace
{

using lumar::GameObject;

TEST(CLifeEffectControl, ReachesItsTargetAfterTwoSecondsAlongAnArcAndHidesOneSecondLater)
{
    struct Case
    {
        const char* name;
        glm::vec3 from;
        glm::vec3 to;
    };
    const Case cases[] = {
        {"level flight", {0, 0, 0}, {6, 0, 0}},
        {"upwards and across", {-2, 1, 3}, {4, 5, -1}},
        {"straight down", {0, 4, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        lumar::TestDriver driver(0.05f);
        GameObject* target = GameObject::Create("target");
        target->transform().SetPosition(c.to);
        GameObject* life = GameObject::Create("life");
        life->transform().SetPosition(c.from);
        auto& control = life->AddComponent<CLifeEffectControl>();
        control.SetTarget(target->transform());
        control.Act();
        EXPECT_GE(control.dem, 1.2f);
        EXPECT_LT(control.dem, 3.0f);

        driver.Step(20); // 1.0 s: half way, off the straight line and not there yet
        const glm::vec3 half = life->transform().position();
        EXPECT_GT(glm::distance(half, c.to), CLifeEffectControl::kArrivalDistance);
        EXPECT_GT(glm::distance(half, (c.from + c.to) * 0.5f), 0.05f);
        EXPECT_FALSE(control.isDone);

        // On to 2.0 s, noting when it came within reach of the target.
        float doneAt = -1.0f;
        for (int frame = 21; frame <= 40; ++frame)
        {
            driver.Step(1);
            if (control.isDone && doneAt < 0.0f)
                doneAt = 0.05f * static_cast<float>(frame);
        }
        EXPECT_NEAR(glm::distance(life->transform().position(), c.to), 0.0f, 1e-3f);
        ASSERT_TRUE(control.isDone);
        // Arrival is noted on coming within reach, not at the exact end point, so it may precede
        // the full 2.0 s, but by no more than about 0.2 s.
        EXPECT_GT(doneAt, 1.8f);
        EXPECT_EQ(control.effectIndex, 0);
        // Hidden 1 s after it came within reach.
        float hiddenAt = -1.0f;
        for (int frame = 41; frame <= 70 && hiddenAt < 0.0f; ++frame)
        {
            driver.Step(1);
            if (!life->activeSelf())
                hiddenAt = 0.05f * static_cast<float>(frame);
        }
        // Both times are whole frames, so the gap may be off by one frame of 0.05 s; the extra
        // 0.001 absorbs float rounding. If the object never hides, hiddenAt stays -1 and this
        // fails.
        EXPECT_NEAR(hiddenAt - doneAt, CLifeEffectControl::kHideDelay, 0.051f);

        // Shown again, it starts afresh.
        life->SetActive(true);
        EXPECT_FALSE(control.isDone);
        EXPECT_FALSE(control.isActive);
        GameObject::Destroy(life);
        GameObject::Destroy(target);
        driver.Step(1);
    }
}

TEST(CLifeEffectControl, StaysWhereItWasPutUntilItHasATarget)
{
    lumar::TestDriver driver(0.1f);
    GameObject* life = GameObject::Create("life");
    life->transform().SetPosition({1, 2, 3});
    life->AddComponent<CLifeEffectControl>();
    // 30 frames of 0.1 s make 3.0 s, as long as a whole flight plus the delay before hiding, so a
    // control that started unasked would show it by now.
    driver.Step(30);
    EXPECT_EQ(life->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(life->activeSelf());
    GameObject::Destroy(life);
    driver.Step(1);
}

} // namespace
} // namespace ExpansionMap
