/*
 * Checks tween timing, looping, killing and easing, then the animator built on tweens. The runner
 * tests make a private TweenRunner and step it by hand, passing a scaled and an unscaled delta to
 * Update, so no engine takes part. The fixture tests install the UI system into the driver's
 * engine and let stepped frames advance the shared runner.
 */
#include "UiTestFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UiAnimator.h"
#include "engine/ui/UiSystem.h"

namespace lumar::ui
{
namespace
{

TEST(TweenRunner, DelayDurationAndCompletionFollowTheSteppedTime)
{
    TweenRunner runner;
    float value = -1;
    int completed = 0;
    runner.Create(1.0f, [&](float t) { value = t; })
        ->SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnComplete([&] { ++completed; });
    runner.Update(0.25f, 0.25f);
    EXPECT_EQ(value, -1); // still in its delay
    // The step that crosses the end of the delay spends its remainder on the tween: 0.25 + 0.5 -
    // 0.5 of delay leaves 0.25 of the one-second run.
    runner.Update(0.5f, 0.5f);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    runner.Update(0.5f, 0.5f);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
    EXPECT_EQ(completed, 0);
    // From 0.75 this step would reach 1.25. The callback gets exactly 1, completion fires once and
    // the finished tween no longer counts as active.
    runner.Update(0.5f, 0.5f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST(TweenRunner, ScaledTweensFreezeAtTimeScaleZeroButUnscaledOnesRun)
{
    TweenRunner runner;
    float scaled = 0, unscaled = 0;
    runner.Create(1.0f, [&](float t) { scaled = t; })->SetEase(Ease::Linear);
    // SetUpdate(true) makes the tween advance by Update's second argument, so five frames of 0.1
    // bring it to 0.5 while the first one sees only zeros.
    runner.Create(1.0f, [&](float t) { unscaled = t; })->SetEase(Ease::Linear).SetUpdate(true);
    for (int i = 0; i < 5; ++i)
        runner.Update(0.0f, 0.1f); // a frame at time scale 0
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
}

TEST(TweenRunner, YoyoLoopsRunBackAndEndWhereTheLastLoopEnds)
{
    struct Case
    {
        int loops;
        LoopType type;
        float atMiddleOfSecondLoop;
        float end;
    };
    // The end value of a yoyo depends on the parity of its loops: two loops finish on the way back
    // at 0, three finish going forward at 1. Restart finishes at 1 in either case.
    const Case cases[] = {
        {2, LoopType::Yoyo, 0.5f, 0.0f}, {3, LoopType::Yoyo, 0.5f, 1.0f}, {2, LoopType::Restart, 0.5f, 1.0f}};
    for (const auto& c : cases)
    {
        TweenRunner runner;
        float v = -1;
        runner.Create(1.0f, [&](float t) { v = t; })->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        // One and a quarter loops: a yoyo is a quarter of the way back, at 0.75, while a restart
        // is a quarter of the way up again, at 0.25.
        runner.Update(1.25f, 1.25f);
        EXPECT_NEAR(v, c.type == LoopType::Yoyo ? 0.75f : 0.25f, 1e-5f) << c.loops;
        runner.Update(0.25f, 0.25f);
        EXPECT_NEAR(v, c.atMiddleOfSecondLoop, 1e-5f);
        // A single step far longer than the loops that are left must still stop at the end of the
        // last one.
        runner.Update(10.0f, 10.0f);
        EXPECT_NEAR(v, c.end, 1e-5f) << c.loops;
    }
}

TEST(TweenRunner, KillStopsWithoutCompletingUnlessAsked)
{
    TweenRunner runner;
    float v = 0;
    int done = 0;
    auto a = runner.Create(1.0f, [&](float t) { v = t; });
    a->OnComplete([&] { ++done; });
    runner.Update(0.1f, 0.1f);
    a->Kill();
    runner.Update(1.0f, 1.0f);
    EXPECT_LT(v, 1.0f);
    EXPECT_EQ(done, 0);
    auto b = runner.Create(1.0f, [&](float t) { v = t; });
    b->OnComplete([&] { ++done; });
    // Kill(true) applies the end value and runs the completion callback inside the call; no Update
    // follows before the checks.
    b->Kill(true);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(done, 1);
}

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne)
{
    // Relies on the enumerators up to OutElastic being contiguous and all ending at one. Punch
    // returns to zero, so it is checked apart from the loop.
    for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e)
    {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << e;
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f); // overshoots
    EXPECT_EQ(Evaluate(Ease::Punch, 1.0f), 0.0f);
    EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
    EXPECT_EQ(EaseFromName("nonsense"), Ease::Linear);
}

class UiTweenTest : public testing::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        UiSystem::Install(driver.engine(), {false, false});
    }
    void TearDown() override
    {
        // The time scale is global, so a test that froze it must not leave it at zero for the next
        // one.
        Time::SetTimeScale(1.0f);
        UiSystem::Uninstall();
        UiTest::TearDown();
    }
};

TEST_F(UiTweenTest, TimeScaleZeroFreezesOnlyScaledTweensInTheFrameLoop)
{
    GameObject* a = Box("A", {0, 0}, {100, 100});
    GameObject* b = Box("B", {0, 0}, {100, 100});
    Tweens::AnchoredPosition(EnsureRect(*a), {500, 0}, 1.0f)->SetEase(Ease::Linear);
    Tweens::Fade(*b->GetComponent<Image>(), 0.0f, 1.0f)->SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    // 31 frames of 1/60 s are about 0.52 s, so the linear fade stands near 0.48, inside the
    // tolerance of 0.03 around one half.
    driver.Step(31, 1.0f / 60.0f);
    EXPECT_EQ(EnsureRect(*a).anchoredPosition().x, 0.0f);
    EXPECT_NEAR(b->GetComponent<Image>()->color.a, 0.5f, 0.03f);
    Time::SetTimeScale(1.0f);
    driver.Step(70, 1.0f / 60.0f);
    EXPECT_EQ(EnsureRect(*a).anchoredPosition().x, 500.0f);
}

TEST_F(UiTweenTest, ATweenStopsWhenItsTargetIsDestroyed)
{
    GameObject* a = Box("A", {0, 0}, {100, 100});
    Tweens::Scale(a->transform(), {2, 2, 1}, 1.0f);
    // The tween is already running when its target goes, and nothing kills it by hand: the runner
    // has to drop it while the next frames are stepped.
    driver.Step(2);
    GameObject::Destroy(a);
    driver.Step(2);
    EXPECT_EQ(TweenRunner::Shared().ActiveCount(), 0u);
}

TEST_F(UiTweenTest, AnimatorOpensAndClosesWithIsOpen)
{
    GameObject* popup = Box("Popup", {0, 0}, {100, 100});
    auto& animator = popup->AddComponent<UiAnimator>();
    animator.SetBool("IsOpen", true);
    EXPECT_EQ(animator.currentState(), "Open");
    // The test never adds a CanvasGroup, so finding one shows that the animator supplies it.
    auto* group = popup->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0.0f);
    Time::SetTimeScale(0.0f); // UI animation runs on unscaled time
    driver.Step(30);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FALSE(animator.IsPlaying());
    animator.SetBool("IsOpen", true); // unchanged: nothing replays
    EXPECT_FALSE(animator.IsPlaying());
    animator.SetBool("IsOpen", false);
    driver.Step(30);
    // Closing ends with the popup's object inactive, not merely transparent.
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(animator.Play("NoSuchState"));
}

} // namespace
} // namespace lumar::ui
