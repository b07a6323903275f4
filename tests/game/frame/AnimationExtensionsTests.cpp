/*
 * Checks that PlayEndframe moves an object to the last pose of a named clip within the call
 * itself, and that later frames do not undo it.
 */
#include "game/frame/AnimationExtensions.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"

namespace ExpansionMap
{
namespace
{

TEST(AnimationExtensionsTests, PlayEndframeSnapsToTheClipsEndPoseAndKeepsIt)
{
    lumar::TestDriver driver;
    lumar::GameObject* stone = lumar::GameObject::Create("bg_stone_01");
    auto& animation = stone->AddComponent<lumar::anim::Animation>();
    auto clip = std::make_shared<lumar::anim::AnimationClip>();
    clip->name = "evolution_2";
    clip->length = 2.0f;
    // The two keys differ, (0, 0, 0) at second 0 and (0, 5, 0) at second 2, so the position alone
    // tells which end was applied.
    clip->curves.push_back(
        {"", lumar::anim::CurveProperty::Position, {{0.0f, glm::vec3(0.0f)}, {2.0f, glm::vec3(0, 5, 0)}}});
    animation.AddClip(clip, "evolution_2");

    // A name that was never added must leave the pose as it was.
    AnimationExtensions::PlayEndframe(animation, "unknown clip");
    EXPECT_EQ(stone->transform().localPosition(), glm::vec3(0.0f));

    AnimationExtensions::PlayEndframe(animation, "evolution_2");
    EXPECT_EQ(stone->transform().localPosition(), glm::vec3(0, 5, 0));
    // The state's time reads 0 although the pose belongs to second 2, so playback time says
    // nothing about the pose shown.
    EXPECT_EQ(animation["evolution_2"]->time, 0.0f);
    driver.Step(10);
    EXPECT_EQ(stone->transform().localPosition(), glm::vec3(0, 5, 0));
}

} // namespace
} // namespace ExpansionMap
