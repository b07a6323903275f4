/*
 * Tests the clip player in which each clip has a state with its own time, weight, speed and wrap
 * mode, and two clips run together during a cross-fade. GetState hands out the live state, so
 * values written through it act on the next Update, and SamplePose reads the pose that Update
 * leads to.
 */
#include "engine/anim/LegacyPlayback.h"

#include <gtest/gtest.h>

namespace lumar::anim
{
namespace
{

ClipPtr Clip(const char* name, float length, bool loop)
{
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    return c;
}

class Legacy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first clip added becomes the default one, which Play without a name starts, so Flap
        // has to come first.
        p.AddClip(Clip("Flap", 1.0f, true));
        p.AddClip(Clip("Soar", 2.0f, true));
        p.AddClip(Clip("Dive", 0.5f, false));
    }
    LegacyPlayback p;
};

TEST_F(Legacy, PlayRunsOneClipAndOnceClipsStopAtTheirEnd)
{
    EXPECT_EQ(p.defaultClip, "Flap");
    EXPECT_TRUE(p.Play());
    EXPECT_TRUE(p.IsPlaying("Flap"));
    p.Update(1.5f);
    EXPECT_NEAR(p.GetState("Flap")->normalizedTime(), 1.5f, 1e-6f);

    EXPECT_TRUE(p.Play("Dive"));
    EXPECT_FALSE(p.IsPlaying("Flap"));
    p.GetState("Dive")->speed = 2.0f;
    // 0.2 s at speed 2 is 0.4 s of a 0.5 s clip, or 0.8. The next 0.1 s would carry it to 1.2,
    // past the end, and it stops.
    p.Update(0.2f);
    EXPECT_NEAR(p.GetState("Dive")->normalizedTime(), 0.8f, 1e-6f);
    p.Update(0.1f);
    EXPECT_FALSE(p.IsPlaying("Dive"));
    EXPECT_FALSE(p.isPlaying());
    EXPECT_FALSE(p.Play("Missing"));
}

TEST_F(Legacy, CrossFadeMovesWeightsOverTheFadeLength)
{
    p.Play("Flap");
    p.CrossFade("Soar", 1.5f);
    // Half of the 1.5 s fade puts both weights at 0.5; the outgoing clip stops once the fade is
    // complete.
    p.Update(0.75f);
    EXPECT_NEAR(p.GetState("Soar")->weight, 0.5f, 1e-5f);
    EXPECT_NEAR(p.GetState("Flap")->weight, 0.5f, 1e-5f);
    p.Update(0.75f);
    EXPECT_TRUE(p.IsPlaying("Soar"));
    EXPECT_FLOAT_EQ(p.GetState("Soar")->weight, 1.0f);
    EXPECT_FALSE(p.IsPlaying("Flap"));
}

TEST_F(Legacy, ClipStateTimeCanBeSetDirectly)
{
    p.Play("Soar");
    p.GetState("Soar")->SetNormalizedTime(0.5f);
    EXPECT_FLOAT_EQ(p.GetState("Soar")->time, 1.0f);
    // Dive would stop by itself at 0.5 s; ClampForever keeps it playing 3 s in, until Stop ends it
    // and rewinds it to 0.
    p.GetState("Dive")->wrapMode = WrapMode::ClampForever;
    p.Play("Dive");
    p.Update(3.0f);
    EXPECT_TRUE(p.IsPlaying("Dive"));
    p.Stop();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.GetState("Dive")->time, 0.0f);
}

} // namespace

// A clip that runs past its end in one update still leaves the pose of its end, not the last one
// sampled before it.
TEST(LegacyEnd, AOnceClipEndingInAnUpdateLeavesItsEndPose)
{
    auto grow = std::make_shared<AnimationClip>();
    grow->name = "Grow";
    grow->length = 1.0f;
    TransformCurve scale;
    scale.property = CurveProperty::Scale;
    scale.keys = {{0.0f, glm::vec3(1.0f)}, {1.0f, glm::vec3(2.0f)}};
    grow->curves.push_back(scale);
    LegacyPlayback p;
    p.AddClip(grow);
    ASSERT_TRUE(p.Play("Grow"));
    std::vector<PoseValue> pose;
    // 0.7 of the way from 1 to 2 is 1.7. The second update would reach 1.4 s, so the pose is taken
    // at the 1 s end instead, which is 2.
    p.Update(0.7f);
    p.SamplePose(pose);
    ASSERT_EQ(pose.size(), 1u);
    EXPECT_NEAR(pose[0].vector.x, 1.7f, 1e-5f);
    p.Update(0.7f); // past the end: the clip stops
    EXPECT_FALSE(p.IsPlaying("Grow"));
    p.SamplePose(pose);
    ASSERT_EQ(pose.size(), 1u);
    EXPECT_NEAR(pose[0].vector.x, 2.0f, 1e-5f);
    p.SamplePose(pose); // once only: a stopped clip poses nothing afterwards
    EXPECT_TRUE(pose.empty());
}

} // namespace lumar::anim
