#include "game/fish/ai/states/CAIJumpOut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/fish/ai/states/CBezier.h"
#include "game/frame/CStateManager.h"
#include "tests/game/fish/ai/states/SeaFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
using namespace SeaTest;
using STATE = FISH_AI_STATE;

constexpr float kFrame = 0.05f;

// Pitch and roll of a rotation, in degrees in (-180, 180].
float Tilt(const lumar::Transform& t)
{
    auto wrap = [](float a) { return a > 180.0f ? a - 360.0f : a; };
    const glm::vec3 e = t.eulerAngles();
    return std::abs(wrap(e.x)) + std::abs(wrap(e.z));
}

// What a jump does over time.
struct JumpLog
{
    glm::vec3 from{0.0f};                // where the jump started
    std::optional<float> reachedStart;   // at the way's first point, from the entry
    std::optional<float> animationStart; // JUMPOUT played
    std::optional<float> wander;         // changed to WANDER
    float tiltAtAnimation = 0.0f;
    glm::vec3 positionAtWander{0.0f};
};

// A fish of `fish` at `position`, swimming at `speed`, jumps out; WANDER is a recording state.
struct Jump
{
    SeaWorld world;
    CFish* fish = nullptr;
    RecordingState* land = nullptr;

    Jump(int fishIdx, const glm::vec3& position, float speed, float frame = kFrame) : world(frame)
    {
        fish = &world.MakeFish(fishIdx, position);
        land = &fish->aiManager()->stateManager()->add<RecordingState>(STATE::WANDER);
        fish->aiManager()->ChangeState(STATE::SCHOOLING);
        world.driver().Step();
        fish->gameObject().GetComponent<SchoolChild>()->_speed = speed;
    }

    JumpLog Run(const glm::vec3& wayStart, float seconds = 60.0f)
    {
        JumpLog log;
        const CFishAIStateManager& machine = *fish->aiManager();
        const float start = lumar::Time::time();
        log.from = fish->transform().position();
        fish->aiManager()->ChangeState(STATE::JUMPOUT);
        while (lumar::Time::time() - start < seconds && !log.wander)
        {
            world.driver().Step();
            const float now = lumar::Time::time() - start;
            if (!log.reachedStart && fish->transform().position() == wayStart)
                log.reachedStart = now;
            if (!log.animationStart && machine.animationPlayer()->prevState() == ANIMAL_AI_STATE::JUMPOUT)
            {
                log.animationStart = now;
                log.tiltAtAnimation = Tilt(fish->transform());
            }
            if (machine.GetCurrentState() == STATE::WANDER)
            {
                log.wander = now;
                log.positionAtWander = fish->transform().position();
            }
        }
        return log;
    }
};

TEST(CAIJumpOut, EachCurveTakesItsStraightLineDistanceOverTheSwimmingSpeed)
{
    struct Case
    {
        glm::vec3 from;
        float speed;
    };
    const std::vector<glm::vec3> way{
        {30.0f, -1.0f, 0.0f}, {32.0f, 0.5f, 0.0f}, {34.0f, 2.0f, 0.0f}, {36.0f, 2.0f, 0.0f}};
    // Fast enough that the second curve ends before the jump animation does.
    const Case cases[] = {
        {{26.0f, -3.0f, 0.0f}, 6.0f}, {{10.0f, -3.0f, -10.0f}, 8.0f}, {{0.0f, -6.0f, 0.0f}, 12.0f}};
    for (const Case& c : cases)
    {
        Jump jump(kIdleWalker, c.from, c.speed);
        jump.world.SetWayOut(way);
        const JumpLog log = jump.Run(way.front());
        const float first = glm::distance(log.from, way.front()) / c.speed;
        const float second = glm::distance(way.front(), way.back()) / c.speed;
        ASSERT_TRUE(log.reachedStart.has_value()) << c.speed;
        EXPECT_NEAR(*log.reachedStart, first, kFrame + 1e-3f) << c.speed;
        ASSERT_TRUE(log.animationStart.has_value()) << c.speed;
        EXPECT_NEAR(*log.animationStart, *log.reachedStart + 0.3f * second, kFrame + 1e-3f) << c.speed;
        ASSERT_TRUE(log.wander.has_value()) << c.speed;
        // The curve ends on the way's last point, whatever the last frame asked for.
        EXPECT_EQ(log.positionAtWander, way.back()) << c.speed;
    }
}

TEST(CAIJumpOut, TheJumpEndsInWanderOnceTheJumpAnimationHasFinished)
{
    // A long first curve: the looping swim animation passes its end many times on the way, and at
    // 60 frames a second every pass is seen.
    constexpr float kShortFrame = 1.0f / 60.0f;
    Jump jump(kIdleWalker, {-20.0f, -3.0f, 0.0f}, 4.0f, kShortFrame);
    const glm::vec3 wayStart{30.0f, -1.0f, 0.0f};
    const JumpLog log = jump.Run(wayStart);
    ASSERT_TRUE(log.reachedStart && log.animationStart && log.wander);
    EXPECT_GT(*log.reachedStart, 10.0f);
    // jumpout lasts 1 s after a half-length cross-fade; the second curve may still be running then.
    EXPECT_GE(*log.wander, *log.animationStart + 1.0f - kShortFrame);
    EXPECT_LE(*log.wander, *log.animationStart + 1.5f + 2 * kShortFrame);
    EXPECT_EQ(jump.land->enters, 1);
    EXPECT_EQ(jump.land->messages, (std::vector<std::string>{"START_AI_STATE false"}));
    EXPECT_TRUE(jump.fish->aiManager()->animationPlayer()->IsFinished());
}

TEST(CAIJumpOut, AFishSlowerThanItsJumpAnimationLandsOnTheWaysEnd)
{
    const std::vector<glm::vec3> way{
        {30.0f, -1.0f, 0.0f}, {32.0f, 0.5f, 0.0f}, {40.0f, 2.0f, 0.0f}, {46.0f, 2.0f, 0.0f}};
    Jump jump(kIdleWalker, {26.0f, -3.0f, 0.0f}, 1.0f);
    jump.world.SetWayOut(way);
    const JumpLog log = jump.Run(way.front());
    ASSERT_TRUE(log.animationStart && log.wander);
    // The second curve needs 16 s at this speed; the animation is over long before that.
    EXPECT_LT(*log.wander - *log.animationStart, 3.0f);
    EXPECT_EQ(log.positionAtWander, way.back());
}

TEST(CAIJumpOut, AWayOutOfTwoPointsGivesTheSecondCurveP0P1P0P1)
{
    const glm::vec3 p0{30.0f, -1.0f, 0.0f};
    const glm::vec3 p1{33.0f, 1.0f, 2.0f};
    Jump jump(kIdleWalker, {24.0f, -3.0f, 0.0f}, 4.0f);
    jump.world.SetWayOut({p0, p1});
    const JumpLog log = jump.Run(p0);
    ASSERT_TRUE(log.wander.has_value());
    // The evaluator keeps the last curve.
    EXPECT_EQ(jump.fish->gameObject().GetComponent<CBezier>()->points,
              (std::vector<glm::vec3>{p0, p1, p0, p1}));
    EXPECT_EQ(log.positionAtWander, p1);
}

TEST(CAIJumpOut, OnlyAPenguinIsSetUprightWhenTheJumpAnimationStarts)
{
    struct Case
    {
        int fish;
        bool upright;
    };
    const Case cases[] = {{kPenguin, true}, {kIdleWalker, false}};
    for (const Case& c : cases)
    {
        // A steep way: the fish looks up along it until the animation starts.
        Jump jump(c.fish, {24.0f, -3.0f, 0.0f}, 4.0f);
        jump.world.SetWayOut(
            {{30.0f, -1.0f, 0.0f}, {31.0f, 3.0f, 0.0f}, {32.0f, 6.0f, 0.0f}, {33.0f, 8.0f, 0.0f}});
        const JumpLog log = jump.Run({30.0f, -1.0f, 0.0f});
        ASSERT_TRUE(log.animationStart.has_value()) << c.fish;
        if (c.upright)
            EXPECT_NEAR(log.tiltAtAnimation, 0.0f, 0.5f) << c.fish;
        else
            EXPECT_GT(log.tiltAtAnimation, 20.0f) << c.fish;
    }
}

TEST(CAIJumpOut, WithoutAWayOutTheFishSwimsOnAndItIsLoggedOnce)
{
    struct Case
    {
        const char* name;
        std::vector<glm::vec3> way;
    };
    const Case cases[] = {{"one point", {{30.0f, -1.0f, 0.0f}}}, {"no point", {}}};
    for (const Case& c : cases)
    {
        Jump jump(kIdleWalker, {24.0f, -3.0f, 0.0f}, 4.0f);
        jump.world.SetWayOut(c.way);
        lumar::testing::LogCapture capture;
        for (int i = 0; i < 2; ++i)
        {
            jump.fish->aiManager()->ChangeState(STATE::JUMPOUT);
            jump.world.driver().Step(2);
            EXPECT_EQ(jump.fish->aiManager()->GetCurrentState(), STATE::SCHOOLING) << c.name;
        }
        EXPECT_EQ(capture.Count(lumar::LogLevel::Warning, "no way out"), 1) << c.name;
        EXPECT_TRUE(jump.fish->gameObject().GetComponent<SchoolChild>()->enabled()) << c.name;
    }
}

} // namespace
} // namespace ExpansionMap
