/*
 * Runs two kinds of delayed callback in simulated time with steps of 0.1 s: jobs queued in a
 * CAsyncJobManager, and a CObjectTimer attached to one object. The manager fires a job once its
 * wait is over and then drops it, while ForceFinish ends one early. The timer starts when its
 * object is activated and passes that object to its callback. The fixtures record the callbacks,
 * and the tests read order and number from those records.
 */
#include "game/frame/CAsyncJobManager.h"
#include "game/frame/CEffectAsyncJob.h"
#include "game/frame/CObjectTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"

namespace ExpansionMap
{
namespace
{

class CAsyncJobTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        driver.Step(1);
        manager = &lumar::GameObject::Create("Effects")->AddComponent<CAsyncJobManager>();
    }

    std::shared_ptr<CEffectAsyncJob> Job(const std::string& label, float duration, lumar::GameObject* object)
    {
        // The label is captured by value because the callback runs long after Job has returned.
        return std::make_shared<CEffectAsyncJob>([this, label](EFFECT_TYPE, lumar::GameObject*)
                                                 { fired.push_back(label); },
                                                 duration, static_cast<EFFECT_TYPE>(0), object);
    }

    lumar::TestDriver driver{0.1f};
    CAsyncJobManager* manager = nullptr;
    std::vector<std::string> fired;
};

TEST_F(CAsyncJobTests, JobsDueInTheSameFrameFireNewestFirstAndOnlyOnce)
{
    lumar::GameObject* a = lumar::GameObject::Create("a");
    lumar::GameObject* b = lumar::GameObject::Create("b");
    lumar::GameObject* c = lumar::GameObject::Create("c");
    manager->Add(Job("first", 0.25f, a));
    manager->Add(Job("second", 0.25f, b));
    manager->Add(Job("later", 5.0f, c));
    driver.Step(1);
    EXPECT_TRUE(fired.empty());
    // One step covers 0.1 s of the 0.25 s wait, and five more take both jobs past it. Equal waits
    // make them due in the same frame, where the later one goes first.
    driver.Step(5);
    EXPECT_EQ(fired, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(manager->JobCount(), 1u);
    // Sixty steps are 6 s, enough for the 5 s job; the two finished ones must not fire again.
    driver.Step(60);
    EXPECT_EQ(fired, (std::vector<std::string>{"second", "first", "later"}));
    EXPECT_EQ(manager->JobCount(), 0u);
}

TEST_F(CAsyncJobTests, CreatingAnEffectJobActivatesItsObject)
{
    lumar::GameObject* effect = lumar::GameObject::Create("effect");
    // Switched off first, so that the active state seen below can only come from making or
    // queueing the job.
    effect->SetActive(false);
    manager->Add(Job("effect", 1.0f, effect));
    EXPECT_TRUE(effect->activeSelf());
}

TEST_F(CAsyncJobTests, ForceFinishEndsOnlyTheNewestJobOfThatObject)
{
    lumar::GameObject* shared = lumar::GameObject::Create("shared");
    manager->Add(Job("old", 10.0f, shared));
    manager->Add(Job("new", 10.0f, shared));
    // Both jobs share the object, and only "new" ends. Its callback runs inside this call, without
    // a driver step.
    manager->ForceFinish(shared);
    EXPECT_EQ(fired, (std::vector<std::string>{"new"}));
    EXPECT_EQ(manager->JobCount(), 1u);
    manager->ForceFinish(lumar::GameObject::Create("stranger"));
    EXPECT_EQ(manager->JobCount(), 1u);
}

TEST_F(CAsyncJobTests, JobAddedByACallbackWaitsForTheNextFrame)
{
    lumar::GameObject* object = lumar::GameObject::Create("object");
    auto chained = std::make_shared<CEffectAsyncJob>(
        [this, object](EFFECT_TYPE, lumar::GameObject*)
        {
            fired.push_back("outer");
            // The negative wait is already over when the job is added, yet the job must not run in
            // the frame that added it.
            manager->Add(Job("inner", -1.0f, object)); // due at once
        },
        0.05f, static_cast<EFFECT_TYPE>(0), object);
    manager->Add(chained);
    driver.Step(2);
    ASSERT_EQ(fired.size(), 1u);
    driver.Step(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"outer", "inner"}));
}

class CObjectTimerTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        object = lumar::GameObject::Create("timed");
        // Kept inactive while the timer is set up, so the wait begins only when a test activates
        // the object, with duration and callback in place.
        object->SetActive(false);
        timer = &object->AddComponent<CObjectTimer>();
        timer->duration = 1.0f;
        timer->callbackFinished = [this](lumar::GameObject* obj)
        {
            ++calls;
            lastObject = obj;
        };
    }

    lumar::TestDriver driver{0.1f};
    lumar::GameObject* object = nullptr;
    CObjectTimer* timer = nullptr;
    int calls = 0;
    lumar::GameObject* lastObject = nullptr;
};

TEST_F(CObjectTimerTests, CallsBackWithItsObjectAfterTheDuration)
{
    object->SetActive(true);
    driver.AdvanceTime(0.8f);
    EXPECT_EQ(calls, 0);
    // The total is now 1.3 s against a duration of 1.0 s. Both checks keep well clear of the
    // limit, so the frame length does not matter.
    driver.AdvanceTime(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastObject, object);
    driver.AdvanceTime(2.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(CObjectTimerTests, ForceStopCallsAtOnceAndCancelsTheWait)
{
    object->SetActive(true);
    driver.Step(2);
    timer->ForceStop();
    EXPECT_EQ(calls, 1);
    // Goes past the original 1.0 s to show that the wait itself was ended, not just answered
    // early.
    driver.AdvanceTime(2.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(CObjectTimerTests, DisablingCancelsAndEnablingRestartsAFullDuration)
{
    object->SetActive(true);
    driver.AdvanceTime(0.7f);
    // Disabling drops the wait without calling back, unlike ForceStop.
    object->SetActive(false);
    driver.AdvanceTime(2.0f);
    EXPECT_EQ(calls, 0);
    object->SetActive(true);
    driver.AdvanceTime(0.7f);
    EXPECT_EQ(calls, 0); // not the 0.3 s that were left
    driver.AdvanceTime(0.5f);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace ExpansionMap
