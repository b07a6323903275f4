#include "game/fish/ai/CFish.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/CFishResourceManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAIProperty.h"
#include "tests/game/fish/ai/FishAIFixture.h"

namespace ExpansionMap
{
namespace
{
using namespace FishAITest;

TEST(CFish, CreateGivesALiveFishWithItsRowsAndMachine)
{
    FishWorld world;
    auto& pools = world.MakePools();
    auto* tank = lumar::GameObject::Create("Tank");
    CFish* fish = CFish::Create(pools, *RefFish::Find(kLandFish), &tank->transform());
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->fishData().idx, kLandFish);
    EXPECT_EQ(fish->fishData().currentLocation, FISH_LOCATION::LAND);
    ASSERT_NE(fish->refFish(), nullptr);
    EXPECT_EQ(fish->refFish()->idx, kLandFish);
    ASSERT_NE(fish->refProperty(), nullptr);
    EXPECT_EQ(fish->refProperty()->idx, kLandFish);
    ASSERT_NE(fish->aiManager(), nullptr);
    EXPECT_NE(fish->aiManager()->animationPlayer(), nullptr);
    EXPECT_EQ(fish->transform().parent(), &tank->transform());
    EXPECT_TRUE(fish->gameObject().activeSelf());
    EXPECT_EQ(fish->gameObject().tag(), "Fish");
    const float scale = fish->transform().localScale().x;
    EXPECT_GE(scale, 0.8f);
    EXPECT_LE(scale, 1.2f);
    EXPECT_EQ(fish->transform().localScale(), glm::vec3(scale));
}

} // namespace
} // namespace ExpansionMap
