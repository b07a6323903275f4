/*
 * Runs the animation components in stepped frames against a small content folder on disk. The
 * fixture writes a clip and a controller that names it, then points Resources at the folder; the
 * tests load them by path without the file endings and mostly read the result from the tail's
 * local position. The tail clip rises from y 0 to y 4 in one second, so a frame of 0.25 s at speed
 * 1 adds 1. The controller starts in Idle, whose clip has no curves, so Swim has to be played by
 * name.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

namespace lumar::anim
{
namespace
{

// A content root with a tail clip and a controller that plays it, written for the test.
class AnimContent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One folder per test process: ctest runs tests side by side.
        root = std::filesystem::temp_directory_path() /
               ("lumar_anim_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Animation");
        std::ofstream(root / "Animation/tail.anim.json") << R"({"length": 1, "loop": true,
            "curves": [{"path": "Body/Tail", "property": "position",
                        "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [0, 4, 0]}]}]})";
        std::ofstream(root / "Animation/fish.controller.json") << R"({"name": "fish",
            "layers": [{"name": "Base Layer", "states": [
                {"name": "Idle", "clip": {"length": 2, "loop": true}},
                {"name": "Swim", "clip": "Animation/tail"}]}]})";
        Resources::SetContentRoot(root);
    }
    void TearDown() override
    {
        // The root is cleared before the folder goes, so Resources is not left pointing at a
        // deleted place.
        Resources::SetContentRoot({});
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
};

// The names must spell Body/Tail below the root, the path the clip's curve is bound to; the root's
// own name is not part of it.
GameObject* Fish()
{
    GameObject* fish = GameObject::Create("Fish");
    GameObject* body = GameObject::Create("Body", &fish->transform());
    GameObject::Create("Tail", &body->transform());
    return fish;
}

TEST_F(AnimContent, AnimatorLoadsItsControllerAndMovesTheClipsBones)
{
    TestDriver driver(0.25f);
    GameObject* fish = Fish();
    auto& animator = fish->AddComponent<Animator>();
    ASSERT_TRUE(animator.LoadController("Animation/fish"));
    EXPECT_EQ(animator.GetLayerName(0), "Base Layer");
    // A failed load keeps the controller already in place: the Play call below still finds Swim.
    EXPECT_FALSE(animator.LoadController("Animation/missing"));

    Transform* tail = fish->transform().Find("Body/Tail");
    animator.Play("Swim");
    driver.Step(1);
    EXPECT_NEAR(tail->localPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);

    // Speed scales the step; disabling the animator freezes it.
    animator.SetSpeed(2.0f);
    // One frame at speed 2 adds 0.5 s of clip time: 0.25 + 0.5 = 0.75, and 0.75 x 4 = 3.
    driver.Step(1);
    EXPECT_NEAR(tail->localPosition().y, 3.0f, 1e-4f);
    animator.SetEnabled(false);
    driver.Step(2);
    EXPECT_NEAR(tail->localPosition().y, 3.0f, 1e-4f);

    // A clone plays on its own.
    animator.SetEnabled(true);
    GameObject* copy = GameObject::Instantiate(*fish);
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    // The clone takes over the controller and the speed but not the playing state, so it begins in
    // Idle.
    EXPECT_TRUE(copied->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(copied->speed(), 2.0f);
    // The offset of 0.25 plus one frame at speed 2 makes 0.75 again, hence y 3.
    copied->Play("Swim", 0, 0.25f);
    driver.Step(1);
    EXPECT_NEAR(copy->transform().Find("Body/Tail")->localPosition().y, 3.0f, 1e-4f);
}

// A UI animator set to unscaled time plays on while the game's time is stopped; a normal one waits.
TEST_F(AnimContent, UnscaledAnimatorPlaysAtTimeScaleZero)
{
    // Registration has to come before the lookup by name below, which yields the factory that
    // builds an Animator from JSON fields.
    RegisterAnimationComponents();
    TestDriver driver(0.25f);
    Time::SetTimeScale(0.0f);
    struct Case
    {
        const char* fields;
        float tailY;
    };
    const Case cases[] = {{R"({"controller": "Animation/fish", "updateMode": "UnscaledTime"})", 1.0f},
                          {R"({"controller": "Animation/fish"})", 0.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fields);
        GameObject* fish = Fish();
        const auto* factory = resources::ComponentRegistry::Find("Animator");
        ASSERT_NE(factory, nullptr);
        auto* animator =
            static_cast<Animator*>((*factory)(*fish, resources::ComponentRegistry::Json::parse(c.fields)));
        animator->Play("Swim", 0, 0.0f);
        driver.Step(1);
        EXPECT_NEAR(fish->transform().Find("Body/Tail")->localPosition().y, c.tailY, 1e-4f);
        // A clone keeps the clock.
        GameObject* copy = GameObject::Instantiate(*fish);
        // A clone starts in the default state, so it needs its own Play before its tail can move.
        copy->GetComponent<Animator>()->Play("Swim", 0, 0.0f);
        driver.Step(1);
        EXPECT_NEAR(copy->transform().Find("Body/Tail")->localPosition().y, c.tailY, 1e-4f);
        GameObject::Destroy(fish);
        GameObject::Destroy(copy);
    }
    // The time scale is shared by the whole process, so it is set back for the tests that follow.
    Time::SetTimeScale(1.0f);
}

// A bone that goes and comes back under the same path is found again, and a bone added later is found.
TEST_F(AnimContent, ABoneReplacedUnderItsPathGetsThePose)
{
    TestDriver driver(0.25f);
    GameObject* fish = GameObject::Create("Fish");
    GameObject* body = GameObject::Create("Body", &fish->transform());
    auto& animator = fish->AddComponent<Animator>();
    ASSERT_TRUE(animator.LoadController("Animation/fish"));
    animator.Play("Swim");
    driver.Step(1); // no tail yet: nothing to move
    Transform* tail = &GameObject::Create("Tail", &body->transform())->transform();
    driver.Step(1);
    // The clip time ran on during the frame without a tail: two frames make 0.5 s, so the new tail
    // goes straight to y 2.
    EXPECT_NEAR(tail->localPosition().y, 2.0f, 1e-4f);

    GameObject::Destroy(&tail->gameObject());
    driver.Step(1);
    Transform* second = &GameObject::Create("Tail", &body->transform())->transform();
    driver.Step(1);
    EXPECT_NEAR(second->localPosition().y, 0.0f, 1e-4f) << "one loop on: 4 steps of a quarter";
    driver.Step(1);
    // The fifth frame brings the time to 1.25 s, which wraps to 0.25 and gives y 1.
    EXPECT_NEAR(second->localPosition().y, 1.0f, 1e-4f);
}

TEST_F(AnimContent, ProceduralMotionFollowsTheStateAndSpeed)
{
    TestDriver driver(0.25f);
    GameObject* fish = Fish();
    auto& animator = fish->AddComponent<Animator>();
    ASSERT_TRUE(animator.LoadController("Animation/fish"));
    float wag = 0.0f;
    // A tail that swings only while swimming, by the animator's scaled time.
    animator.proceduralMotion = [&wag](Animator& a, float dt)
    {
        if (a.GetCurrentAnimatorStateInfo(0).IsName("Idle"))
            wag += dt;
    };
    driver.Step(2);
    EXPECT_NEAR(wag, 0.5f, 1e-5f);
    animator.SetSpeed(0.5f);
    // At speed 0.5 each frame hands the callback 0.125 s, so two frames in Idle add 0.25 to the
    // 0.5 already there.
    driver.Step(2);
    EXPECT_NEAR(wag, 0.75f, 1e-5f);
    animator.Play("Swim");
    driver.Step(2);
    EXPECT_NEAR(wag, 0.75f, 1e-5f);
}

TEST_F(AnimContent, LegacyAnimationPlaysAutomaticallyAndCanSampleItsLastFrame)
{
    TestDriver driver(0.25f);
    GameObject* fish = Fish();
    // The object is inactive while the component is added and its clip loaded, so the automatic
    // play that comes with enabling finds a clip.
    fish->SetActive(false);
    auto& anim = fish->AddComponent<Animation>();
    ASSERT_TRUE(anim.LoadClip("Animation/tail", "wag"));
    fish->SetActive(true); // enabling plays the default clip
    EXPECT_TRUE(anim.IsPlaying("wag"));
    driver.Step(1);
    Transform* tail = fish->transform().Find("Body/Tail");
    EXPECT_NEAR(tail->localPosition().y, 1.0f, 1e-4f);

    // Put the clip at its end and sample it without playing.
    anim.Stop();
    LegacyState* wag = anim["wag"];
    ASSERT_NE(wag, nullptr);
    wag->enabled = true;
    wag->weight = 1.0f;
    // The clip itself loops, and a looped time of 1 s would wrap to 0 and y 0; ClampForever holds
    // the last key at y 4.
    wag->wrapMode = WrapMode::ClampForever;
    wag->time = wag->length();
    anim.Sample();
    // With the state disabled the next frames play nothing, and the tail keeps the sampled pose.
    wag->enabled = false;
    EXPECT_NEAR(tail->localPosition().y, 4.0f, 1e-4f);
    driver.Step(2);
    EXPECT_NEAR(tail->localPosition().y, 4.0f, 1e-4f);
}

} // namespace
} // namespace lumar::anim
