/*
 * Runs fish through the diving state in a headless world and checks the recorded motion. Dive
 * switches the walking movers off, enters DIVING with a chosen point and agent speed, and steps
 * the world until the fish schools, taking a Snapshot at entry and after each step. The tests then
 * look for the phases in that recording: an optional glide to the point, a wait, a push forward
 * and a drop to the end height. Global fish settings are shared state that a world resets, so a
 * test changes them after building its world.
 */
#include "game/fish/ai/states/CAIDiving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/fish/ai/CDivingPoint.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/CGlobalFishProperty.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "tests/game/fish/ai/states/WanderFixture.h"

namespace ExpansionMap
{
namespace
{
using namespace WanderTest;
using STATE = FISH_AI_STATE;

// Frames of 1/64 s: every sum of frame times is exact.
constexpr float kFrame = 1.0f / 64.0f;

struct Frame
{
    glm::vec3 position;
    glm::quat rotation;
    ANIMAL_AI_STATE animation;
    STATE state;
};

// One entry before the dive starts stepping, then one per frame until the fish schools (at most 10 s).
struct DiveRecord
{
    std::vector<Frame> frames;
    float handedOver = -1.0f; // the school child's speed when SCHOOLING was entered

    // First frame that played the dive animation.
    std::optional<std::size_t> DiveStart() const
    {
        // Entry 0 is the snapshot taken at entry, so an index also tells how many steps had run: 0
        // means the dive animation was played inside ChangeState itself.
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i].animation == ANIMAL_AI_STATE::DIVING)
                return i;
        return std::nullopt;
    }
};

Frame Snapshot(CFish& fish)
{
    return {fish.transform().position(), fish.transform().rotation(),
            fish.aiManager()->animationPlayer()->prevState(), fish.aiManager()->GetCurrentState()};
}

// Dives `fish` from where it stands toward `point` (none: no point) with the agent at `speed`, entering
// the state between two frames as the wander state does.
DiveRecord Dive(WanderWorld& world, CFish& fish, CDivingPoint* point, float speed)
{
    // Nothing may move the fish in the frame before: the dive switches these off itself.
    fish.GetComponent<lumar::nav::NavMeshAgent>()->SetEnabled(false);
    fish.GetComponent<Lumaro_WalkChild>()->SetEnabled(false);
    world.driver().Step();
    DiveRecord record;
    // Only the address of this variable matters: it is the key under which the handler is added
    // and later removed.
    const int owner = 0;
    fish.aiManager()->OnAddHandler_ChangeState(
        &owner,
        [&]
        {
            if (fish.aiManager()->GetCurrentState() == STATE::SCHOOLING)
                record.handedOver = fish.GetComponent<SchoolChild>()->_speed;
        });
    // Speed and point must be in place before ChangeState, because entering the state already uses
    // them: with a speed of zero the fish is on the point in entry 0.
    fish.GetComponent<lumar::nav::NavMeshAgent>()->SetSpeed(speed);
    fish.aiManager()->set_divingPoint(point);
    fish.aiManager()->ChangeState(STATE::DIVING);
    record.frames.push_back(Snapshot(fish));
    // The frame that leaves DIVING is still recorded, so the last entry shows SCHOOLING after a
    // full dive and DIVING when the 640 frames ran out.
    for (int i = 0; i < 640 && fish.aiManager()->GetCurrentState() == STATE::DIVING; ++i)
    {
        world.driver().Step();
        record.frames.push_back(Snapshot(fish));
    }
    // The handler holds references to locals of this function, so it has to go before they do.
    fish.aiManager()->OnRemoveHander_ChagneState(&owner);
    return record;
}

TEST(CAIDiving, EntryNotesTheWalkingSpeedAndSwitchesTheWalkingMoversOff)
{
    WanderWorld world(kFrame);
    CFish& fish = world.MakeFish(kBear, {0, 0, 0});
    fish.GetComponent<lumar::nav::NavMeshAgent>()->SetSpeed(1.75f);
    fish.aiManager()->ChangeState(STATE::DIVING);
    EXPECT_EQ(fish.GetComponent<CAIDiving>()->speed(), 1.75f);
    EXPECT_FALSE(fish.GetComponent<lumar::nav::NavMeshAgent>()->enabled());
    EXPECT_FALSE(fish.GetComponent<Lumaro_WalkChild>()->enabled());
}

TEST(CAIDiving, TheDropLastsTheDivingDurationAndEndsAtHeightMinusOne)
{
    struct Case
    {
        float startHeight;
        float duration; // the global setting; 0.5 by default
    };
    const Case cases[] = {{0.0f, 0.5f}, {3.0f, 0.5f}, {-0.5f, 0.5f}, {1.0f, 1.0f}, {1.0f, 0.3f}};
    for (const Case& c : cases)
    {
        WanderWorld world(kFrame);
        // Set after the world is built, since its constructor puts the global settings back to
        // their defaults.
        CGlobalFishProperty::Instance().divingDuration = c.duration;
        CFish& fish = world.MakeFish(kBear, {0, c.startHeight, 0});
        const DiveRecord record = Dive(world, fish, nullptr, 2.0f);
        ASSERT_EQ(record.frames.back().state, STATE::SCHOOLING) << c.startHeight;
        EXPECT_EQ(record.frames.back().position.y, CAIDiving::kEndHeight)
            << c.startHeight << " " << c.duration;

        const std::size_t n = record.frames.size();
        std::size_t firstLower = 0;
        while (firstLower < n && record.frames[firstLower].position.y == c.startHeight)
            ++firstLower;
        std::size_t firstAtEnd = firstLower;
        while (firstAtEnd < n && record.frames[firstAtEnd].position.y != CAIDiving::kEndHeight)
            ++firstAtEnd;
        ASSERT_GT(firstLower, 0u);
        ASSERT_LT(firstAtEnd, n);
        // Counted from the last frame at the start height.
        const float reached = static_cast<float>(firstAtEnd - firstLower + 1) * kFrame;
        // The first whole frame at or past the duration must end the drop. For 0.5 s that is 32
        // frames, 32/64 = 0.5; for 0.3 s it is 20 frames, since 19/64 = 0.297 is too short and
        // 20/64 = 0.3125 is less than one frame over.
        EXPECT_GE(reached, c.duration) << c.startHeight << " " << c.duration;
        EXPECT_LT(reached, c.duration + kFrame) << c.startHeight << " " << c.duration;
        EXPECT_LE(n - 1 - firstAtEnd, 1u) << "handed over at once";
        // Eased out: the height falls fastest at the start.
        const float first = std::abs(record.frames[firstLower].position.y - c.startHeight);
        const float last = std::abs(record.frames[n - 1].position.y - record.frames[n - 2].position.y);
        EXPECT_GT(first, last);
    }
}

// The bear ignores the point it was given and dives at the origin, while the other two first glide
// to (1, 0, 0) and then wait there.
TEST(CAIDiving, ABearDivesWhereItStandsAndWaitsLessBeforeThePush)
{
    struct Case
    {
        int fish;
        bool glides;
        float wait;
    };
    const Case cases[] = {
        {kBear, false, 0.4f},
        {kWalker, true, 0.5f},
        {kPenguin, true, 0.5f},
    };
    for (const Case& c : cases)
    {
        WanderWorld world(kFrame);
        CDivingPoint& point = world.AddDivingPoint({1, 0, 0});
        CFish& fish = world.MakeFish(c.fish, {0, 0, 0});
        const DiveRecord record = Dive(world, fish, &point, 2.0f);
        const std::optional<std::size_t> start = record.DiveStart();
        ASSERT_TRUE(start.has_value()) << c.fish;
        const glm::vec3 at = record.frames[*start].position;
        EXPECT_EQ(at, c.glides ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 0)) << c.fish;

        std::size_t push = *start + 1;
        while (push < record.frames.size() && record.frames[push].position == at)
            ++push;
        // A wait of 0.4 s ends after 26 frames, 26/64 = 0.406, because 25/64 = 0.391 is too short;
        // 0.5 s is exactly 32 frames.
        const float waited = static_cast<float>(push - *start) * kFrame;
        EXPECT_GE(waited, c.wait) << c.fish;
        EXPECT_LT(waited, c.wait + kFrame) << c.fish;
        // The push goes along the fish's facing at the start speed.
        const glm::vec3 step = record.frames[push].position - at;
        const glm::vec3 facing = record.frames[*start].rotation * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::length(step), CAIDiving::kStartSpeed * kFrame, 1e-4f) << c.fish;
        EXPECT_GT(glm::dot(glm::normalize(step), facing), 0.999f) << c.fish;
    }
}

// The school child must carry on at the speed the fish really had, measured here from its
// positions. Neighbouring frames differ by more than the tolerance, so a speed taken one frame too
// early would not pass.
TEST(CAIDiving, TheSchoolGetsTheFallingSpeedOfTheDropsLastFrame)
{
    WanderWorld world(kFrame);
    // The fish speeds up toward the forward speed during the drop.
    CGlobalFishProperty::Instance().forwardSpeed = 6.0f;
    CFish& fish = world.MakeFish(kBear, {0, 2, 0});
    const DiveRecord record = Dive(world, fish, nullptr, 2.0f);
    const std::size_t n = record.frames.size();
    ASSERT_GE(n, 3u);
    ASSERT_EQ(record.frames.back().state, STATE::SCHOOLING);
    const float last = glm::distance(record.frames[n - 1].position, record.frames[n - 2].position) / kFrame;
    const float before = glm::distance(record.frames[n - 2].position, record.frames[n - 3].position) / kFrame;
    EXPECT_NEAR(record.handedOver, last, 1e-3f);
    EXPECT_GT(std::abs(last - before), 0.01f) << "the last two frames must tell apart";
}

TEST(CAIDiving, TheGlideLastsDistanceOverSpeedAndEndsExactlyOnThePoint)
{
    struct Case
    {
        glm::vec3 point;
        float speed;
    };
    const Case cases[] = {
        {{0, 0, 2}, 2.0f},    // 1 s: whole frames
        {{2.1f, 0, 0}, 2.0f}, // 1.05 s: the last frame overshoots
        {{1, 0.5f, 3}, 1.5f},
    };
    for (const Case& c : cases)
    {
        WanderWorld world(kFrame);
        CDivingPoint& point = world.AddDivingPoint(c.point);
        CFish& fish = world.MakeFish(kWalker, {0, 0, 0});
        const DiveRecord record = Dive(world, fish, &point, c.speed);
        const std::optional<std::size_t> start = record.DiveStart();
        ASSERT_TRUE(start.has_value());
        const float distance = glm::length(c.point);
        const float duration = distance / c.speed;
        // The entry frame glides one frame's time already.
        const float glided = static_cast<float>(*start + 1) * kFrame;
        // For the point at distance 2 the duration is 1 s. If the dive animation first shows in
        // entry 63, the fish has glided 64 frames, exactly 1 s; the tolerance allows about one
        // frame either way.
        EXPECT_NEAR(glided, duration, kFrame * 1.01f) << c.point.x;
        EXPECT_EQ(record.frames[*start].position, c.point) << c.point.x;
        // Along the straight line at the walking speed, turning to look at the point.
        for (std::size_t i = 0; i < *start; ++i)
        {
            // Share of the way covered, capped at 1 for a frame that overshoots. In the first case
            // entry 31 has 32/64 = 0.5 done, so 1 of the 2 units is left.
            const float done = std::min(static_cast<float>(i + 1) * kFrame / duration, 1.0f);
            EXPECT_NEAR(glm::distance(record.frames[i].position, c.point), distance * (1.0f - done), 1e-3f)
                << i;
        }
        const glm::vec3 facing = record.frames[*start].rotation * glm::vec3(0, 0, 1);
        // The third point lies above the start, so turning about the vertical axis alone is not
        // enough: a level facing would give a dot product of only about 0.988.
        EXPECT_GT(glm::dot(facing, c.point / distance), 0.999f) << c.point.x;
    }
}

// At speed 0, distance over speed gives no finite duration, so there is no glide to wait for.
// Entry 0 must already show both the point and the dive animation, before a single step.
TEST(CAIDiving, WithoutAWalkingSpeedTheFishIsPutOnThePointAtOnce)
{
    WanderWorld world(kFrame);
    CDivingPoint& point = world.AddDivingPoint({2, 0, 0});
    CFish& fish = world.MakeFish(kWalker, {0, 0, 0});
    const DiveRecord record = Dive(world, fish, &point, 0.0f);
    ASSERT_EQ(record.DiveStart(), std::optional<std::size_t>(0));
    EXPECT_EQ(record.frames[0].position, glm::vec3(2, 0, 0));
    EXPECT_EQ(record.frames.back().state, STATE::SCHOOLING);
}

TEST(CAIDiving, APenguinPitchesNoseDownAndSwimsDuringTheDrop)
{
    struct Case
    {
        int fish;
        float pitch;         // height of the facing at the end of the drop
        bool swimsBeforeEnd; // plays SWIM before the state change
    };
    // A +Z facing pitched down by an angle a has the height -sin(a); 30 degrees, for instance,
    // would give -0.5.
    const float down = -std::sin(glm::radians(CAIDiving::kPitchDegrees));
    const Case cases[] = {{kPenguin, down, true}, {kWalker, 0.0f, false}, {kBear, 0.0f, false}};
    for (const Case& c : cases)
    {
        WanderWorld world(kFrame);
        CFish& fish = world.MakeFish(c.fish, {0, 0, 0});
        const DiveRecord record = Dive(world, fish, nullptr, 2.0f);
        const std::size_t n = record.frames.size();
        ASSERT_EQ(record.frames.back().state, STATE::SCHOOLING);
        const glm::vec3 facing = record.frames[n - 1].rotation * glm::vec3(0, 0, 1);
        EXPECT_NEAR(facing.y, c.pitch, 1e-4f) << c.fish;
        // Entry n - 2 is the last one still in DIVING. The final entry is already SCHOOLING, where
        // a swim animation could come from the school state instead.
        EXPECT_EQ(record.frames[n - 2].animation == ANIMAL_AI_STATE::SWIM, c.swimsBeforeEnd) << c.fish;
    }
}

// The messages arrive right after entry, with no frame in between. The dive must still reach
// SCHOOLING within 200 frames, 3.125 s, and end at the exact height.
TEST(CAIDiving, MessagesDoNotInterruptTheDive)
{
    WanderWorld world(kFrame);
    CFish& fish = world.MakeFish(kBear, {0, 1, 0});
    fish.aiManager()->ChangeState(STATE::DIVING);
    const AIStateMessage messages[] = {AIStateMessage::REMOVE_FROM_CONTROLLER,
                                       AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION,
                                       AIStateMessage::ON_TOUCH_HEART, AIStateMessage::MAP_EXPANDED};
    for (const AIStateMessage m : messages)
        fish.SendStateMessage(m, EmptyGameMessageArgs());
    fish.SendStateMessage(AIStateMessage::START_AI_STATE, MakeGameMessageArgs(true));
    EXPECT_TRUE(world.RunUntilState(fish, STATE::SCHOOLING, 200));
    EXPECT_EQ(fish.transform().position().y, CAIDiving::kEndHeight);
}

// Covers the whole route and not the dive alone: a wandering fish is told to change controllers,
// walks toward the diving point, dives and joins the school.
TEST(CAIDiving, AFishWalksFromTheShoreIntoTheWater)
{
    WanderWorld world;
    world.AddDivingPoint({4, 0, 0});
    CFish& fish = world.MakeFish(kSwimmer, {0, 0, 0});
    fish.aiManager()->ChangeState(STATE::WANDER);
    fish.SendStateMessage(AIStateMessage::MOVE_TO_OTHER_CONTROLLER,
                          MakeGameMessageArgs(static_cast<IController*>(nullptr), AI_MODE::INDIVIDUAL));
    ASSERT_TRUE(world.RunUntilState(fish, STATE::SCHOOLING, 300));
    EXPECT_EQ(fish.aiManager()->GetPrevState(), STATE::DIVING);
    EXPECT_EQ(fish.transform().position().y, CAIDiving::kEndHeight);
    EXPECT_GT(fish.GetComponent<SchoolChild>()->_speed, 0.0f);
    // Multiplying by (1, 0, 1) drops the height, so this is a ground distance. The margin leaves
    // room for the push and the forward motion past the point.
    EXPECT_LT(glm::distance(fish.transform().position() * glm::vec3(1, 0, 1), glm::vec3(4, 0, 0)), 1.5f);
}

} // namespace
} // namespace ExpansionMap
