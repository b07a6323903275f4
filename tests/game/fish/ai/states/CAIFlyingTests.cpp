/*
 * Checks the flying state by its effects on the fish and on the fly controller. Each test builds
 * its own SeaWorld, places a kBird, starts its AI and then looks at the bird's components and at
 * the sky's roamer list, which tells whether the fly child has joined or left. Entry, messages and
 * exit have a test each, and no state is carried from one to the next.
 */
#include "game/fish/ai/states/CAIFlying.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/flock/Lumaro_FlyChild.h"
#include "game/fish/ai/flock/Lumaro_FlyController.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/frame/LayerUtil.h"
#include "tests/game/fish/ai/states/SeaFixture.h"

namespace ExpansionMap
{
namespace
{
using namespace SeaTest;
using STATE = FISH_AI_STATE;

bool InSky(const Lumaro_FlyController& sky, const Lumaro_FlyChild* child)
{
    const auto& list = sky.GetRoamerList();
    return std::find(list.begin(), list.end(), child) != list.end();
}

TEST(CAIFlying, EntrySwitchesTheFishToItsFlyChildInTheFlyController)
{
    SeaWorld world;
    CFish& bird = world.MakeFish(kBird, {0.0f, 10.0f, 0.0f});
    bird.StartAIController(false);
    ASSERT_EQ(bird.aiManager()->GetCurrentState(), STATE::FLYING);

    lumar::GameObject& object = bird.gameObject();
    auto* flyChild = object.GetComponent<Lumaro_FlyChild>();
    EXPECT_EQ(object.transform().Find("Model")->gameObject().layer(), LayerUtil::layerCustomShadowCaster());
    // With the school child, the walk child and the agent off, the fly child is the one mover of
    // these four that is left on.
    EXPECT_FALSE(object.GetComponent<SchoolChild>()->enabled());
    EXPECT_FALSE(object.GetComponent<Lumaro_WalkChild>()->enabled());
    EXPECT_FALSE(object.GetComponent<lumar::nav::NavMeshAgent>()->enabled());
    EXPECT_TRUE(flyChild->enabled());
    EXPECT_EQ(bird.aiManager()->animationPlayer()->prevAnimationStateName(), "walk");
    EXPECT_TRUE(InSky(*world.map().sky, flyChild));
    EXPECT_EQ(flyChild->spawner(), world.map().sky);

    // Nothing is sent to the bird here, so these steps show that flying does not end by itself in
    // that time.
    world.driver().Step(40);
    EXPECT_EQ(bird.aiManager()->GetCurrentState(), STATE::FLYING);
}

TEST(CAIFlying, MessagesReachTheFlyChild)
{
    SeaWorld world;
    CFish& bird = world.MakeFish(kBird, {40.0f, 40.0f, 40.0f});
    bird.StartAIController(false);
    auto* flyChild = bird.gameObject().GetComponent<Lumaro_FlyChild>();
    const Lumaro_FlyController& sky = *world.map().sky;

    bird.SendStateMessage(AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION, EmptyGameMessageArgs());
    // The absolute offset makes moveArea a half extent: with a moveArea.x of 10, a bird 10 to
    // either side of the centre passes and one at 10.5 fails.
    const glm::vec3 offset = glm::abs(bird.transform().position() - sky.GetMoveCenterPosition());
    EXPECT_LE(offset.x, sky.moveArea.x);
    EXPECT_LE(offset.y, sky.moveArea.y);
    EXPECT_LE(offset.z, sky.moveArea.z);

    bird.SendStateMessage(AIStateMessage::ON_TOUCH_HEART, EmptyGameMessageArgs());
    EXPECT_FLOAT_EQ(flyChild->additionalSpeedRatio, Lumaro_FlyChild::SURPRISE_SPEED);

    // Removal takes the child off the list but leaves the state machine where it is, so the state
    // is still FLYING afterwards.
    bird.RemoveFromAIController();
    EXPECT_FALSE(InSky(sky, flyChild));
    EXPECT_EQ(bird.aiManager()->GetCurrentState(), STATE::FLYING);
}

TEST(CAIFlying, ExitLeavesTheFlyControllerAndRestoresTheSpeed)
{
    SeaWorld world;
    CFish& bird = world.MakeFish(kBird, {0.0f, 10.0f, 0.0f});
    bird.StartAIController(false);
    auto* flyChild = bird.gameObject().GetComponent<Lumaro_FlyChild>();
    // Changes the ratio first; otherwise the final 1.0 could be a value that was never touched and
    // would prove no reset.
    bird.SendStateMessage(AIStateMessage::ON_TOUCH_HEART, EmptyGameMessageArgs());
    bird.aiManager()->ChangeState(STATE::DIVING);
    EXPECT_FALSE(InSky(*world.map().sky, flyChild));
    EXPECT_EQ(flyChild->additionalSpeedRatio, 1.0f);
}

} // namespace
} // namespace ExpansionMap
