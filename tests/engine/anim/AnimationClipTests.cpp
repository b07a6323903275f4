/*
 * Checks how JSON text becomes keyframed curves, how a curve is read at a given time and how poses
 * mix while one state fades into another. In the fade tests a parsed controller moves into a
 * shared const pointer for an AnimatorPlayback; CrossFade starts the fade, Update advances it and
 * SamplePose fills a vector with the mixed values. Each curve there has one key at time 0, so the
 * results depend on the fade weight alone. The last test calls BlendRotations directly, with no
 * controller.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/AnimatorPlayback.h"

namespace lumar::anim
{
namespace
{

TEST(AnimationClip, ParsesKeyframesAndInterpolatesBetweenThem)
{
    // The keys are listed last first, so the check of keys[0] below holds only if Parse sorts them
    // by time.
    auto clip = AnimationClip::Parse(R"({"name": "tail", "length": 1, "loop": true,
        "curves": [{"path": "Body/Tail", "property": "position",
                    "keys": [{"t": 1, "v": [0, 2, 0]}, {"t": 0, "v": [0, 0, 0]}]}]})",
                                     "tail");
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->curves.size(), 1u);
    const TransformCurve& c = clip->curves[0];
    EXPECT_EQ(c.path, "Body/Tail");
    EXPECT_FLOAT_EQ(c.keys[0].time, 0.0f); // sorted
    // A quarter of the way from y 0 to y 2 is 0.5. Times outside the keys hold the nearest key: -1
    // reads 0 and 5 reads 2.
    EXPECT_NEAR(c.Evaluate(0.25f).y, 0.5f, 1e-6f);
    EXPECT_NEAR(c.Evaluate(-1.0f).y, 0.0f, 1e-6f);
    EXPECT_NEAR(c.Evaluate(5.0f).y, 2.0f, 1e-6f);
    // A looping clip wraps the time by its length of 1 s, so 2.25 leaves 0.25.
    EXPECT_NEAR(clip->LocalTime(2.25f), 0.25f, 1e-6f);
}

TEST(AnimationClip, BadInputIsRejectedWithoutThrowing)
{
    const char* bad[] = {
        "{not json",
        R"({"curves": [{"property": "colour", "keys": []}]})",
        R"({"curves": [{"property": "position", "keys": [{"t": 0, "v": [1, 2]}]}]})",
    };
    for (const char* text : bad)
        EXPECT_FALSE(AnimationClip::Parse(text, "bad")) << text;
}

TEST(AnimationClip, PoseBlendsBetweenTheTwoClipsOfAFade)
{
    auto controller = AnimatorController::Parse(R"({"layers": [{"states": [
        {"name": "A", "clip": {"length": 1, "loop": true,
            "curves": [{"path": "", "property": "position", "keys": [{"t": 0, "v": [0, 0, 0]}]}]}},
        {"name": "B", "clip": {"length": 1, "loop": true,
            "curves": [{"path": "", "property": "position", "keys": [{"t": 0, "v": [10, 0, 0]}]},
                       {"path": "Fin", "property": "rotation", "keys": [{"t": 0, "v": [0, 90, 0]}]}]}}]}]})",
                                                "blend");
    ASSERT_TRUE(controller);
    AnimatorPlayback a(std::make_shared<const AnimatorController>(std::move(*controller)));
    // The duration is a share of the source's length. A lasts 1 s, so the 0.25 s update puts the
    // weight at 0.25 and x at 0.25 x 10 = 2.5.
    a.CrossFade("B", 1.0f);
    a.Update(0.25f);
    std::vector<PoseValue> pose;
    a.SamplePose(pose);
    ASSERT_EQ(pose.size(), 2u);
    EXPECT_NEAR(pose[0].vector.x, 2.5f, 1e-5f);
    EXPECT_EQ(*pose[1].path, "Fin");
    // Only B moves Fin, so there is nothing to mix it with and it gets the full 90 degrees, not a
    // quarter of them.
    EXPECT_NEAR(glm::degrees(glm::angle(pose[1].rotation)), 90.0f, 1e-3f);
}

TEST(AnimationClip, AFadeMatchesCurvesByPathAndPropertyWhateverTheirOrder)
{
    // B lists A's curves in another order, with a curve of the same path but another property between.
    auto controller = AnimatorController::Parse(R"({"layers": [{"states": [
        {"name": "A", "clip": {"length": 1, "loop": true, "curves": [
            {"path": "Head", "property": "position", "keys": [{"t": 0, "v": [0, 0, 0]}]},
            {"path": "Tail", "property": "rotation", "keys": [{"t": 0, "v": [0, 0, 0]}]},
            {"path": "Tail", "property": "position", "keys": [{"t": 0, "v": [0, 4, 0]}]}]}},
        {"name": "B", "clip": {"length": 1, "loop": true, "curves": [
            {"path": "Tail", "property": "position", "keys": [{"t": 0, "v": [0, 8, 0]}]},
            {"path": "Tail", "property": "rotation", "keys": [{"t": 0, "v": [0, 80, 0]}]},
            {"path": "Head", "property": "position", "keys": [{"t": 0, "v": [4, 0, 0]}]}]}}]}]})",
                                                "order");
    ASSERT_TRUE(controller);
    AnimatorPlayback a(std::make_shared<const AnimatorController>(std::move(*controller)));
    a.CrossFade("B", 1.0f);
    a.Update(0.5f);
    std::vector<PoseValue> pose;
    a.SamplePose(pose);
    ASSERT_EQ(pose.size(), 3u);
    struct Want
    {
        const char* path;
        CurveProperty property;
        glm::vec3 vector;
        float degrees;
    };
    // The order is that of A, the source. At half weight each value lies midway: Head x between 0
    // and 4, the Tail turn between 0 and 80 degrees, Tail y between 4 and 8.
    const Want wants[] = {
        {"Head", CurveProperty::Position, {2, 0, 0}, 0.0f},
        {"Tail", CurveProperty::Rotation, {0, 0, 0}, 40.0f},
        {"Tail", CurveProperty::Position, {0, 6, 0}, 0.0f},
    };
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(*pose[i].path, wants[i].path) << i;
        EXPECT_EQ(pose[i].property, wants[i].property) << i;
        if (wants[i].property == CurveProperty::Rotation)
            EXPECT_NEAR(glm::degrees(glm::angle(pose[i].rotation)), wants[i].degrees, 1e-2f) << i;
        else
            EXPECT_NEAR(glm::distance(pose[i].vector, wants[i].vector), 0.0f, 1e-5f) << i;
    }
}

} // namespace
// A blend of two rotations turns the given share of the angle between them, the short way round
// whichever sign the stored quaternions have, and stays a unit rotation.
TEST(AnimationClip, BlendedRotationsTurnTheirShareTheShortWayRound)
{
    struct Case
    {
        const char* name;
        float fromDegrees;
        float toDegrees;
        bool negateTarget;
        float weight;
        float expectDegrees;
    };
    // In the last case 170 and -170 lie 20 degrees apart through 180, so their middle is 180; the
    // long way round would give 0.
    const Case cases[] = {
        {"start", 0.0f, 90.0f, false, 0.0f, 0.0f},
        {"end", 0.0f, 90.0f, false, 1.0f, 90.0f},
        {"half", 0.0f, 90.0f, false, 0.5f, 45.0f},
        {"half, target stored with the other sign", 0.0f, 90.0f, true, 0.5f, 45.0f},
        {"across the turn-around", 170.0f, -170.0f, false, 0.5f, 180.0f},
    };
    for (const Case& c : cases)
    {
        const glm::quat from = EulerDegreesToQuat(glm::vec3(0.0f, c.fromDegrees, 0.0f));
        glm::quat to = EulerDegreesToQuat(glm::vec3(0.0f, c.toDegrees, 0.0f));
        if (c.negateTarget)
            to = -to;
        const glm::quat blended = BlendRotations(from, to, c.weight);
        const glm::quat expected = EulerDegreesToQuat(glm::vec3(0.0f, c.expectDegrees, 0.0f));
        EXPECT_NEAR(glm::length(blended), 1.0f, 1e-5f) << c.name;
        // A quaternion and its negative are the same turn, so equal rotations give an absolute dot
        // product of 1 whichever sign comes back.
        EXPECT_NEAR(std::abs(glm::dot(blended, expected)), 1.0f, 1e-5f) << c.name;
    }
}

} // namespace lumar::anim
