#include "game/fish/ai/standin/StandInStates.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "tests/game/fish/ai/FishAIFixture.h"

namespace ExpansionMap
{
namespace
{
using namespace FishAITest;

// Bounds are inclusive, so a point exactly on a face counts as inside.
bool Inside(const glm::vec3& p, const standin::FishRegion& r)
{
    return p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y && p.z >= r.min.z &&
           p.z <= r.max.z;
}

TEST(StandInStates, EntryPlaysTheBehavioursAnimationWithBlending)
{
    struct Case
    {
        FISH_AI_STATE state;
        std::set<std::string> names;
    };
    // The names are the animator's states, not the behaviours: the fixture's rows map MOVE to walk
    // and BREACHING to jumpout, so flying expects "walk".
    const Case cases[] = {
        {FISH_AI_STATE::SCHOOLING, {"swim"}},
        {FISH_AI_STATE::JUMPOUT, {"jumpout"}},
        {FISH_AI_STATE::FLYING, {"walk"}},
        {FISH_AI_STATE::BREACHING, {"jumpout"}},
    };
    FishWorld world;
    CFish* fish = world.Spawn(kSeaFish);
    UseStandIns(*fish);
    CFishAnimationPlayer* player = fish->aiManager()->animationPlayer();
    // One fish runs through the cases in order. "walk" stands between the two "jumpout" cases, so
    // a breaching entry that played nothing would still read "walk" and fail.
    for (const Case& c : cases)
    {
        fish->aiManager()->ChangeState(c.state);
        EXPECT_TRUE(c.names.count(player->prevAnimationStateName())) << EnumName(c.state) << " played "
                                                                     << player->prevAnimationStateName();
    }
}

TEST(StandInStates, PlacementMessagesPutTheFishInItsLocationsRegion)
{
    struct Case
    {
        FISH_AI_STATE state;
        AIStateMessage message;
        GameMessageArgs args;
        FISH_LOCATION region; // NONE: it stays
    };
    const Case cases[] = {
        {FISH_AI_STATE::SCHOOLING, AIStateMessage::FORCE_MOVE_TO_STARTING_POSITION, EmptyGameMessageArgs(),
         FISH_LOCATION::SEA},
        {FISH_AI_STATE::BREACHING, AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION, EmptyGameMessageArgs(),
         FISH_LOCATION::SEA},
        {FISH_AI_STATE::FLYING, AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION, EmptyGameMessageArgs(),
         FISH_LOCATION::SKY},
        {FISH_AI_STATE::FLYING, AIStateMessage::ON_TOUCH_HEART, EmptyGameMessageArgs(), FISH_LOCATION::NONE},
        {FISH_AI_STATE::SCHOOLING, AIStateMessage::MAP_EXPANDED, EmptyGameMessageArgs(), FISH_LOCATION::NONE},
    };
    for (const Case& c : cases)
    {
        FishWorld world;
        // The fish spawns under the tank, so one that no message has moved still reads exactly
        // (-100, -100, -100), which the NONE cases compare.
        world.tank().transform().SetPosition(glm::vec3(-100.0f));
        CFish* fish = world.Spawn(kSeaFish);
        UseStandIns(*fish);
        fish->aiManager()->ChangeState(c.state);
        fish->SendStateMessage(c.message, c.args);
        const glm::vec3 p = fish->transform().position();
        if (c.region == FISH_LOCATION::NONE)
            EXPECT_EQ(p, glm::vec3(-100.0f)) << EnumName(c.state) << " " << EnumName(c.message);
        else
            EXPECT_TRUE(Inside(p, standin::BuiltInRegion(c.region))) << EnumName(c.state) << " " << EnumName(c.message);
    }
}

TEST(StandInStates, TheHookedRegionWinsAndAMissingOneFallsBackToTheBuiltIn)
{
    FishWorld world;
    const standin::FishRegion pond{{50.0f, -3.0f, 50.0f}, {51.0f, -2.0f, 51.0f}};
    // The hook answers for SEA alone; its nullopt for the sky sends the bird below to the built-in
    // region.
    standin::Hooks().region = [pond](FISH_LOCATION location) -> std::optional<standin::FishRegion>
    {
        if (location == FISH_LOCATION::SEA)
            return pond;
        return std::nullopt;
    };
    CFish* fish = world.Spawn(kSeaFish);
    UseStandIns(*fish);
    // No message is sent here: starting the controller has to place the fish by itself.
    fish->StartAIController(true);
    EXPECT_TRUE(Inside(fish->transform().position(), pond));

    CFish* bird = world.Spawn(kSkyFish);
    UseStandIns(*bird);
    bird->StartAIController(true);
    EXPECT_TRUE(Inside(bird->transform().position(), standin::BuiltInRegion(FISH_LOCATION::SKY)));
}

TEST(StandInStates, BuiltInRegionsLieWhereTheirLocationsAre)
{
    const auto land = standin::BuiltInRegion(FISH_LOCATION::LAND);
    const auto sea = standin::BuiltInRegion(FISH_LOCATION::SEA);
    const auto sky = standin::BuiltInRegion(FISH_LOCATION::SKY);
    // Height 0 divides the regions: land lies wholly above it, sea wholly below, and sky begins
    // above the top of land.
    EXPECT_GT(land.min.y, 0.0f);
    EXPECT_LT(sea.max.y, 0.0f);
    EXPECT_GT(sky.min.y, land.max.y);
}

} // namespace
} // namespace ExpansionMap
