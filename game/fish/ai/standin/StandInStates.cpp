/*
 * Gives fish simple behaviour: an entry animation and placement at random points. Subclasses
 * supply the animation and location; messages lead to PlaceAtRandomPoint, which resolves the
 * location to a box, through the hook if one answers, and draws a point in it. The hooks are one
 * shared object, so a change to them affects all these states from their next placement.
 */
#include "game/fish/ai/standin/StandInStates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap::standin
{
namespace
{
constexpr float kBlending = 0.5f;
} // namespace

StandInHooks& Hooks()
{
    // Built on first use, so callers during static initialisation also find it ready.
    static StandInHooks hooks;
    return hooks;
}

FishRegion BuiltInRegion(FISH_LOCATION location)
{
    switch (location)
    {
    // Minimum and maximum height are both 3, so only x and z vary.
    case FISH_LOCATION::LAND:
        // The island's top, north-east of the stone.
        return {{17.0f, 3.0f, 23.0f}, {23.0f, 3.0f, 29.0f}};
    case FISH_LOCATION::SKY:
        return {{-12.0f, 8.0f, -12.0f}, {12.0f, 14.0f, 12.0f}};
    // NONE is treated as sea; both leave the switch for the box below it.
    case FISH_LOCATION::SEA:
    case FISH_LOCATION::NONE:
        break;
    }
    // Around the stone, under the water surface.
    return {{-12.0f, -8.0f, -12.0f}, {12.0f, -2.0f, 12.0f}};
}

FishRegion RegionOf(FISH_LOCATION location)
{
    // Calling an empty std::function throws, hence the test before the call.
    if (Hooks().region)
    {
        if (const std::optional<FishRegion> region = Hooks().region(location))
            return *region;
    }
    return BuiltInRegion(location);
}

glm::vec3 RandomPointIn(const FishRegion& region)
{
    return {TableRandom::RangeFloat(region.min.x, region.max.x), TableRandom::RangeFloat(region.min.y, region.max.y),
            TableRandom::RangeFloat(region.min.z, region.max.z)};
}

void StandInState::Awake()
{
    manager_ = GetComponentInParent<CFishAIStateManager>(true);
}

void StandInState::on_enter()
{
    ++enterCount_;
    if (manager_ != nullptr)
        manager_->PlayAnimation(EntryAnimation(), true, kBlending);
}

void StandInState::on_exit()
{
    ++exitCount_;
}

void StandInState::on_message(const StateKey& message, const GameMessageArgs& args)
{
    if (message.Is(AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION) ||
        message.Is(AIStateMessage::FORCE_MOVE_TO_STARTING_POSITION))
    {
        PlaceAtRandomPoint();
    }
    else if (message.Is(AIStateMessage::START_AI_STATE))
    {
        // The first argument decides whether a starting fish is placed; with no arguments it stays
        // where it is.
        if (!args.empty() && GetGameMessageArg<bool>(args, 0))
            PlaceAtRandomPoint();
    }
}

void StandInState::PlaceAtRandomPoint()
{
    transform().SetPosition(RandomPointIn(RegionOf(Location())));
}

} // namespace ExpansionMap::standin
