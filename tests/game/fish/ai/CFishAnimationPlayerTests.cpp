/*
 * Drives the animation player of a spawned fish and reads the outcome back from its animator:
 * which state runs, how far along it is, whether a cross fade is under way and how fast it plays.
 * The usual path is PlayAnimation, then Run to step the animator by hand in small slices, then a
 * check of the current state or of IsFinished. The last two tests build the player by hand on a
 * plain object, where Initialize has to come before anything is asked of it.
 */
#include "game/fish/ai/CFishAnimationPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/StringHash.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "tests/game/fish/ai/FishAIFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
using namespace FishAITest;

// The times in these tests rest on the clips: idle, dive and jumpout last 1 s and play at speed 1
// unless changed, while swim lasts 2 s and loops.
class FishAnimation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fish = world.Spawn(kSeaFish);
        ASSERT_NE(fish, nullptr);
        player = fish->aiManager()->animationPlayer();
        ASSERT_NE(player, nullptr);
        animator = player->animator();
        ASSERT_NE(animator, nullptr);
    }
    // Steps the animator alone (the frame loop would step it by the frame time).
    void Run(float seconds, float dt = 0.01f)
    {
        // The small margin absorbs float rounding in the summed t. Without it ten steps of 0.01
        // could add up to just under 0.1 and cause an eleventh step. Run(0) takes no step.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
            animator->Step(dt);
    }
    // During a cross fade this is still the state being faded out, which the blending tests use to
    // tell the start of a fade from its end.
    std::string Current() const
    {
        const auto info = animator->GetCurrentAnimatorStateInfo(0);
        return info.IsName("idle")      ? "idle"
               : info.IsName("walk")    ? "walk"
               : info.IsName("swim")    ? "swim"
               : info.IsName("dive")    ? "dive"
               : info.IsName("jumpout") ? "jumpout"
                                        : "?";
    }
    // A share of the clip's length, not seconds: 1 s into the 2 s swim is 0.5.
    float Time() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    FishWorld world;
    CFish* fish = nullptr;
    CFishAnimationPlayer* player = nullptr;
    lumar::anim::Animator* animator = nullptr;
};

TEST_F(FishAnimation, EachBehaviourStartsItsRowsStateAndReturnsItsFullPathHash)
{
    struct Case
    {
        ANIMAL_AI_STATE state;
        const char* name;
    };
    // BREACHING and JUMPOUT lead to the same jumpout state, so prevState has to remember the
    // behaviour asked for and cannot be worked out from the state name.
    const Case cases[] = {
        {ANIMAL_AI_STATE::MOVE, "walk"},   {ANIMAL_AI_STATE::SWIM, "swim"},
        {ANIMAL_AI_STATE::DIVING, "dive"}, {ANIMAL_AI_STATE::JUMPOUT, "jumpout"},
        {ANIMAL_AI_STATE::IDLE, "idle"},   {ANIMAL_AI_STATE::BREACHING, "jumpout"},
    };
    for (const Case& c : cases)
    {
        const int hash = player->PlayAnimation(c.state, false, 0.0f);
        // The hash is taken from the full path with the layer, such as "Base Layer.walk", while
        // prevAnimationStateName keeps the short name.
        EXPECT_EQ(hash, lumar::anim::StringToHash(std::string("Base Layer.") + c.name)) << c.name;
        EXPECT_EQ(player->currentHash(), hash);
        EXPECT_EQ(player->prevAnimationStateName(), c.name);
        EXPECT_EQ(player->prevState(), c.state);
        // Without blending the switch is immediate, so the new state is current before the
        // animator takes a step.
        EXPECT_EQ(Current(), c.name);
        Run(0.1f);
    }
}

TEST_F(FishAnimation, ABehaviourWithoutARowLogsAndStartsNothing)
{
    player->PlayAnimation(ANIMAL_AI_STATE::SWIM, false, 0.0f);
    const int before = player->currentHash();
    TableLogCapture log;
    // Blending is asked for on purpose: had anything started, the animator would be in transition
    // at the end of this test. The 0 returned means that no state was started, and the remembered
    // hash and behaviour stay those of swim.
    EXPECT_EQ(player->PlayAnimation(ANIMAL_AI_STATE::SIT, true, 0.5f), 0);
    EXPECT_TRUE(log.Contains("Cannot find animation! fish idx : 2"));
    EXPECT_TRUE(log.Contains("AI_STATE : SIT"));
    EXPECT_EQ(player->currentHash(), before);
    EXPECT_EQ(player->prevState(), ANIMAL_AI_STATE::SWIM);
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(FishAnimation, BlendingCrossFadesOverAShareOfTheCurrentStatesLength)
{
    // From idle (1 s): 0.5 of it is 0.5 s.
    player->PlayAnimation(ANIMAL_AI_STATE::SWIM, true, 0.5f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "idle");
    Run(0.4f);
    EXPECT_TRUE(animator->IsInTransition(0));
    // 0.4 s and 0.11 s make 0.51 s, just past the 0.5 s fade, and only then does swim become
    // current.
    Run(0.11f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "swim");
}

TEST_F(FishAnimation, TheSameNonLoopingAnimationStartsAgainFromItsFirstFrame)
{
    player->PlayAnimation(ANIMAL_AI_STATE::JUMPOUT, false, 0.0f);
    Run(1.2f);
    ASSERT_TRUE(player->IsFinished());
    const glm::vec3 endPose = fish->transform().Find("Body")->localPosition();
    EXPECT_NEAR(endPose.y, 4.0f, 1e-4f);

    player->PlayAnimation(ANIMAL_AI_STATE::JUMPOUT, false, 0.0f);
    EXPECT_EQ(Current(), "jumpout");
    // The restart shows at once, before any step.
    EXPECT_FLOAT_EQ(Time(), 0.0f);
    EXPECT_FALSE(player->IsFinished());
    // A step of zero length applies the pose at the new time without moving on; until then Body
    // would still sit at its end height of 4.
    animator->Step(0.0f);
    EXPECT_NEAR(fish->transform().Find("Body")->localPosition().y, 0.0f, 1e-4f);
    Run(0.5f);
    EXPECT_NEAR(Time(), 0.5f, 0.02f);
}

TEST_F(FishAnimation, TheSameNonLoopingAnimationWithBlendingRestartsToo)
{
    player->PlayAnimation(ANIMAL_AI_STATE::DIVING, true, 0.5f);
    Run(2.0f);
    ASSERT_EQ(Current(), "dive");
    ASSERT_TRUE(player->IsFinished());
    player->PlayAnimation(ANIMAL_AI_STATE::DIVING, true, 0.5f);
    EXPECT_FALSE(player->IsFinished());
    // 1.2 s covers the whole 1 s clip again, so being finished here belongs to the second playing
    // and not to the first.
    Run(1.2f);
    EXPECT_EQ(Current(), "dive");
    EXPECT_TRUE(player->IsFinished());
}

TEST_F(FishAnimation, TheSameLoopingAnimationKeepsRunning)
{
    player->PlayAnimation(ANIMAL_AI_STATE::SWIM, false, 0.0f);
    Run(0.6f);
    const float before = Time();
    player->PlayAnimation(ANIMAL_AI_STATE::SWIM, true, 0.5f);
    EXPECT_FALSE(animator->IsInTransition(0));
    // 0.6 s of a 2 s clip is 0.3. Asking for swim again leaves it there even with blending, and
    // another 0.2 s brings it to 0.4, where a restart would give 0.1.
    EXPECT_FLOAT_EQ(Time(), before);
    Run(0.2f);
    EXPECT_NEAR(Time(), before + 0.1f, 1e-3f);
}

TEST_F(FishAnimation, IsFinishedOnlyForTheStartedStateNearItsEnd)
{
    struct Case
    {
        const char* what;
        ANIMAL_AI_STATE state;
        bool blend;
        float run;
        bool finished;
    };
    // Finished means at least 0.99 through the clip, and for a loop the share of the current round
    // counts. Swim lasts 2 s: 1.9 s is 0.95 and not finished, 1.99 s is 0.995 and finished, 2.5 s
    // is 1.25, a quarter into the second round, and not finished. In the last row the 0.5 s fade
    // out of idle is still running at 0.3 s.
    const Case cases[] = {
        {"just started", ANIMAL_AI_STATE::JUMPOUT, false, 0.0f, false},
        {"half way", ANIMAL_AI_STATE::JUMPOUT, false, 0.5f, false},
        {"at 0.99", ANIMAL_AI_STATE::JUMPOUT, false, 0.995f, true},
        {"held past its end", ANIMAL_AI_STATE::JUMPOUT, false, 1.6f, true},
        {"looping clip before the end of a loop", ANIMAL_AI_STATE::SWIM, false, 1.9f, false},
        {"looping clip at the end of a loop", ANIMAL_AI_STATE::SWIM, false, 1.99f, true},
        {"looping clip in its second loop", ANIMAL_AI_STATE::SWIM, false, 2.5f, false},
        {"while fading in", ANIMAL_AI_STATE::JUMPOUT, true, 0.3f, false},
    };
    for (const Case& c : cases)
    {
        // Puts the animator back to its start for each row. Otherwise a swim row would carry on
        // from the swim row before it, since a running loop is not restarted.
        animator->Rebind();
        player->PlayAnimation(c.state, c.blend, 0.5f);
        // Steps of 0.005 can land on 0.995 s; steps of 0.01 would overshoot to 1 s.
        Run(c.run, 0.005f);
        EXPECT_EQ(player->IsFinished(), c.finished) << c.what;
    }
}

TEST_F(FishAnimation, IsFinishedIsFalseDuringACrossFadeIntoTheStartedState)
{
    // The source is the clip last started once, held at its end.
    player->PlayAnimation(ANIMAL_AI_STATE::DIVING, false, 0.0f);
    Run(1.0f);
    ASSERT_TRUE(player->IsFinished());
    // A fade of twice dive's length into jumpout (1 s): jumpout passes its end while still fading in.
    player->PlayAnimation(ANIMAL_AI_STATE::JUMPOUT, true, 2.0f);
    // The current state is still dive, held at its end, so looking at the current time alone would
    // wrongly say finished.
    EXPECT_FALSE(player->IsFinished());
    Run(1.5f);
    ASSERT_TRUE(animator->IsInTransition(0));
    ASSERT_GT(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.99f);
    EXPECT_FALSE(player->IsFinished());
    // 1.5 s and 0.6 s make 2.1 s, past the 2 s fade, so jumpout is now current and already at its
    // end.
    Run(0.6f);
    ASSERT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(player->IsFinished());
}

TEST_F(FishAnimation, SpeedsAreSetOnTheAnimator)
{
    struct Case
    {
        bool move;
        float value;
        float speed;
    };
    // Move speeds are multiplied by 1.2, so 2 becomes 2.4 and 0 stays 0; forced speeds are set as
    // given.
    const Case cases[] = {{false, 0.5f, 0.5f}, {true, 2.0f, 2.4f}, {true, 0.0f, 0.0f}, {false, 1.0f, 1.0f}};
    for (const Case& c : cases)
    {
        if (c.move)
            player->ChangeMoveSpeed(c.value);
        else
            player->ForceChanceAnimationSpeed(c.value);
        EXPECT_FLOAT_EQ(animator->speed(), c.speed) << c.value;
    }
    player->ChangeMoveSpeed(1.0f);
    // Starting an animation keeps the speed set before it.
    player->PlayAnimation(ANIMAL_AI_STATE::SWIM, false, 0.0f);
    Run(1.0f);
    EXPECT_NEAR(Time(), 0.6f, 0.01f); // 1 s at 1.2 of a 2 s clip
}

TEST_F(FishAnimation, RootMotionOfTheLastStepFollowsTheFishHeading)
{
    EXPECT_EQ(player->GetAnimationDeltaPosition(), glm::vec3(0.0f));
    player->PlayAnimation(ANIMAL_AI_STATE::MOVE, false, 0.0f);
    animator->Step(0.5f);
    const glm::vec3 ahead = player->GetAnimationDeltaPosition();
    // Walking covers 2 units a second along +z, so half a second gives 1.
    EXPECT_NEAR(ahead.z, 1.0f, 1e-4f);
    EXPECT_NEAR(ahead.x, 0.0f, 1e-4f);

    fish->transform().SetRotation(glm::quat(glm::radians(glm::vec3(0.0f, 90.0f, 0.0f))));
    animator->Step(0.25f);
    const glm::vec3 turned = player->GetAnimationDeltaPosition();
    // A quarter turn about y maps +z to +x. The value is 0.5 for the last 0.25 s alone; the
    // earlier unit is not added in.
    EXPECT_NEAR(turned.x, 0.5f, 1e-4f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-4f);
    // The player reads the motion; it does not move the fish.
    EXPECT_EQ(fish->transform().localPosition(), glm::vec3(0.0f));
}

TEST(FishAnimationPlayer, WithoutAnAnimatorNothingStartsAndNothingIsFinished)
{
    FishWorld world;
    auto* object = lumar::GameObject::Create("bare");
    auto& player = object->AddComponent<CFishAnimationPlayer>();
    player.Initialize();
    EXPECT_EQ(player.animator(), nullptr);
    EXPECT_EQ(player.PlayAnimation(ANIMAL_AI_STATE::IDLE, true, 0.5f), 0);
    EXPECT_FALSE(player.IsFinished());
    // Has no result to check; it only has to get by without an animator.
    player.ChangeMoveSpeed(2.0f);
    EXPECT_EQ(player.GetAnimationDeltaPosition(), glm::vec3(0.0f));
}

TEST(FishAnimationPlayer, FindsTheAnimatorOnAChild)
{
    FishWorld world;
    auto* object = lumar::GameObject::Create("wrapper");
    auto* child = lumar::GameObject::Create("model", &object->transform());
    auto& animator = child->AddComponent<lumar::anim::Animator>();
    auto& player = object->AddComponent<CFishAnimationPlayer>();
    // Called once the child and its animator exist, so that the search below the object can find
    // them.
    player.Initialize();
    EXPECT_EQ(player.animator(), &animator);
}

} // namespace
} // namespace ExpansionMap
