/*
 * Steps AnimatorPlayback by hand, with no scene or frame loop, and checks which state is current
 * and how far it has run. The playback tests share one controller with looping states, states that
 * play once and an any-state transition. A state entered through a condition starts at time 0 and
 * first moves in the next Update. Normalised time counts clip lengths and does not wrap, so its
 * whole part is the number of lengths played.
 */
#include "engine/anim/AnimatorPlayback.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/StringHash.h"

namespace lumar::anim
{
namespace
{

// Idle (2 s loop), Walk (1 s loop), Jump (0.5 s once), Open (1 s once); "Up" fires Idle -> Jump,
// "IsOpen" drives Open from any state, Jump returns to Idle at its end.
ControllerPtr FishController()
{
    // Idle, Walk and Jump refer to clips in the list by name, while Open carries its clip inline.
    // A duration of 0 switches at once with no fade, and an empty "from" stands for any state.
    const char* text = R"({
      "name": "fish",
      "parameters": [{"name": "Up", "type": "trigger"}, {"name": "IsOpen", "type": "bool"}],
      "clips": [{"name": "idle", "length": 2, "loop": true},
                {"name": "walk", "length": 1, "loop": true, "rootMotion": [0, 0, 2]},
                {"name": "jump", "length": 0.5}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": "idle"}, {"name": "Walk", "clip": "walk"},
                   {"name": "Jump", "clip": "jump"}, {"name": "Open", "clip": {"length": 1}}],
        "transitions": [
          {"from": "Idle", "to": "Jump", "duration": 0, "conditions": [{"parameter": "Up"}]},
          {"from": "Jump", "to": "Idle", "duration": 0, "exitTime": 1.0},
          {"from": "", "to": "Open", "duration": 0, "conditions": [{"parameter": "IsOpen"}]},
          {"from": "Open", "to": "Idle", "duration": 0, "conditions": [{"parameter": "IsOpen", "mode": "IfNot"}]}
        ]}]
    })";
    auto c = AnimatorController::Parse(text, "test");
    EXPECT_TRUE(c);
    return std::make_shared<const AnimatorController>(std::move(*c));
}

TEST(StringToHash, IsStableAndDistinguishesFullPaths)
{
    EXPECT_EQ(StringToHash("Base Layer.Idle"), StringToHash(std::string("Base Layer.") + "Idle"));
    EXPECT_NE(StringToHash("Base Layer.Idle"), StringToHash("Idle"));
    EXPECT_EQ(StringToHash("123456789"), static_cast<int>(0xCBF43926u)); // the CRC-32 check value
}

TEST(AnimatorPlayback, StartsInTheDefaultStateAndReportsItsHashes)
{
    AnimatorPlayback a(FishController());
    const AnimatorStateInfo s = a.GetCurrentStateInfo(0);
    ASSERT_TRUE(s.valid);
    EXPECT_EQ(s.fullPathHash, StringToHash("Base Layer.Idle"));
    EXPECT_EQ(s.shortNameHash, StringToHash("Idle"));
    EXPECT_TRUE(s.IsName("Idle"));
    EXPECT_TRUE(s.loop);
    EXPECT_FLOAT_EQ(s.length, 2.0f);
    // The controller has one layer, so index 1 gives an info marked as not valid.
    EXPECT_FALSE(a.GetCurrentStateInfo(1).valid);
    EXPECT_FALSE(a.Play("Nope"));
}

TEST(AnimatorPlayback, NormalisedTimeFollowsLengthAndSpeedAndKeepsCountingLoops)
{
    AnimatorPlayback a(FishController());
    a.Update(0.5f);
    // 0.5 s of a 2 s clip is 0.25. The next 2 s at speed 2 are 4 s, two more loops, which gives
    // 2.25.
    EXPECT_NEAR(a.GetCurrentStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    a.SetSpeed(2.0f);
    a.Update(2.0f);
    EXPECT_NEAR(a.GetCurrentStateInfo(0).normalizedTime, 2.25f, 1e-5f);
}

TEST(AnimatorPlayback, NonLoopingStateFinishesAtPointNineNine)
{
    AnimatorPlayback a(FishController());
    // Open goes back to Idle as soon as IsOpen is false, so the flag has to be on before the first
    // update.
    a.SetBool("IsOpen", true); // holds Open
    ASSERT_TRUE(a.Play("Open", 0, 0.0f));
    a.Update(0.98f);
    AnimatorStateInfo s = a.GetCurrentStateInfo(0);
    EXPECT_FALSE(s.loop);
    EXPECT_LT(s.normalizedTime - std::floor(s.normalizedTime), 0.99f);
    // 0.98 + 0.015 = 0.995 passes the 0.99 mark but stays below 1, where the fraction taken here
    // would fall back to 0.
    a.Update(0.015f);
    s = a.GetCurrentStateInfo(0);
    EXPECT_TRUE(s.IsName("Open"));
    EXPECT_GE(s.normalizedTime - std::floor(s.normalizedTime), 0.99f);
    a.Update(1.0f); // it stays, and its time keeps counting
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Open"));
    EXPECT_GT(a.GetCurrentStateInfo(0).normalizedTime, 1.9f);
}

TEST(AnimatorPlayback, CrossFadeLastsItsShareOfTheSourceLengthAndThenSwitches)
{
    AnimatorPlayback a(FishController());
    ASSERT_TRUE(a.CrossFade("Walk", 0.5f)); // half of Idle's 2 s
    a.Update(0.6f);
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle")); // the source stays current while fading
    EXPECT_TRUE(a.GetNextStateInfo(0).IsName("Walk"));
    EXPECT_NEAR(a.GetNextStateInfo(0).normalizedTime, 0.6f, 1e-5f);
    // 1.1 s in all passes the 1 s fade. Walk becomes current and keeps the time it gathered while
    // fading in, 1.1, instead of starting over.
    a.Update(0.5f);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Walk"));
    EXPECT_NEAR(a.GetCurrentStateInfo(0).normalizedTime, 1.1f, 1e-5f);
    EXPECT_FALSE(a.GetNextStateInfo(0).valid);

    // Fading into the state already playing leaves it running; an explicit offset restarts it.
    a.CrossFade("Walk", 0.5f);
    EXPECT_FALSE(a.IsInTransition(0));
    a.CrossFade(StringToHash("Base Layer.Walk"), 0.0f, 0, 0.0f);
    EXPECT_NEAR(a.GetCurrentStateInfo(0).normalizedTime, 0.0f, 1e-6f);
}

TEST(AnimatorPlayback, RebindRestartsFromTheInitialPose)
{
    AnimatorPlayback a(FishController());
    a.Play("Open", 0, 0.0f);
    a.SetBool("IsOpen", true);
    a.Update(0.5f);
    // Rebind clears the parameters as well as the state, so the flag set above reads false
    // afterwards.
    a.Rebind();
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_EQ(a.GetCurrentStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FALSE(a.GetBool("IsOpen"));
}

TEST(AnimatorPlayback, TriggerIsConsumedByTheTransitionItFires)
{
    AnimatorPlayback a(FishController());
    a.SetTrigger("Up");
    a.Update(0.1f);
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Jump"));
    EXPECT_FALSE(a.IsTriggerSet("Up"));
    // Jump was entered at time 0, so this update brings its 0.5 s clip to 1.0, the exit time.
    a.Update(0.5f); // Jump ends and goes back to Idle at its exit time
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle"));
    a.Update(0.1f); // the trigger does not fire a second time
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle"));

    // A trigger set where no transition uses it stays set until one does.
    a.Play("Walk");
    // The only transition on Up leaves from Idle, so the trigger waits while Walk plays.
    a.SetTrigger("Up");
    a.Update(0.1f);
    EXPECT_TRUE(a.IsTriggerSet("Up"));
    a.Play("Idle");
    a.Update(0.1f);
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Jump"));
    a.ResetTrigger("Up");
    EXPECT_FALSE(a.IsTriggerSet("Up"));
}

TEST(AnimatorPlayback, BoolDrivesTransitionsBothWays)
{
    AnimatorPlayback a(FishController());
    a.Play("Walk");
    a.SetBool("IsOpen", true);
    a.Update(0.1f);
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Open"));
    a.Update(0.1f); // any-state transitions do not restart their own target
    // The first update entered Open at 0. Reading 0.1 after the second shows it was not entered
    // again, though IsOpen is still true.
    EXPECT_NEAR(a.GetCurrentStateInfo(0).normalizedTime, 0.1f, 1e-5f);
    EXPECT_TRUE(a.GetBool("IsOpen"));
    a.SetBool("IsOpen", false);
    a.Update(0.1f);
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle"));
    a.SetBool("Missing", true); // logged, ignored
    EXPECT_FALSE(a.GetBool("Missing"));
}

TEST(AnimatorPlayback, RootMotionBlendsAcrossAFade)
{
    AnimatorPlayback a(FishController());
    a.Play("Walk");
    a.Update(0.5f);
    // Walk moves 2 along z in its 1 s, so half a second gives 1.
    EXPECT_NEAR(a.deltaPosition().z, 1.0f, 1e-5f);
    // This duration is in seconds, not a share of the source length.
    a.CrossFadeInFixedTime("Idle", 1.0f);
    a.Update(0.5f); // halfway: walk contributes half its motion
    EXPECT_NEAR(a.deltaPosition().z, 0.5f, 1e-5f);
    // 0.5 + 0.6 s passes the 1 s fade. The update after it is all Idle, which has no root motion,
    // so the delta is exactly 0.
    a.Update(0.6f);
    a.Update(0.5f);
    EXPECT_EQ(a.deltaPosition().z, 0.0f);
}

} // namespace
} // namespace lumar::anim
