#pragma once

#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/fish/ai/FishAITypes.h"
#include "game/frame/IState.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{
class CFishAIStateManager;
}

namespace ExpansionMap::standin
{

// An axis-aligned box of the world in which a fish may be placed.
struct FishRegion
{
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

// Where the stand-in states place fish; the game root fills it from the map. Empty, or no region for
// the location: the built-in region near the stone.
struct StandInHooks
{
    std::function<std::optional<FishRegion>(FISH_LOCATION)> region;
};
StandInHooks& Hooks();

// The region of a location: the hooked one, else the built-in one (land on the island, sea under the
// water surface, sky above the sea).
FishRegion RegionOf(FISH_LOCATION location);
FishRegion BuiltInRegion(FISH_LOCATION location);
// A point drawn uniformly in the box (from the table random source).
glm::vec3 RandomPointIn(const FishRegion& region);

// Stand-in for a behaviour state: on entry it plays the behaviour's animation; asked to place the fish
// at a random or starting position it puts the fish at a random point of its location's region. It does
// not move the fish and joins no controller.
class StandInState : public lumar::Component, public IState
{
public:
    StandInState() = default;
    // Tied to its own object's machine: a copied object gets none.
    StandInState(const StandInState&) = delete;

    void Awake() override;
    void on_enter() override;
    void on_exit() override;
    void on_message(const StateKey& message, const GameMessageArgs& args) override;

    CFishAIStateManager* manager() const { return manager_; }
    int enterCount() const { return enterCount_; }
    int exitCount() const { return exitCount_; }

protected:
    // The animation played on entry.
    virtual ANIMAL_AI_STATE EntryAnimation() const = 0;
    // Where this behaviour keeps the fish.
    virtual FISH_LOCATION Location() const = 0;

private:
    void PlaceAtRandomPoint();

    CFishAIStateManager* manager_ = nullptr;
    int enterCount_ = 0;
    int exitCount_ = 0;
};

class StandInSchooling final : public StandInState
{
protected:
    ANIMAL_AI_STATE EntryAnimation() const override { return ANIMAL_AI_STATE::SWIM; }
    FISH_LOCATION Location() const override { return FISH_LOCATION::SEA; }
};

class StandInJumpOut final : public StandInState
{
protected:
    ANIMAL_AI_STATE EntryAnimation() const override { return ANIMAL_AI_STATE::JUMPOUT; }
    FISH_LOCATION Location() const override { return FISH_LOCATION::SEA; }
};

class StandInFlying final : public StandInState
{
protected:
    ANIMAL_AI_STATE EntryAnimation() const override { return ANIMAL_AI_STATE::MOVE; }
    FISH_LOCATION Location() const override { return FISH_LOCATION::SKY; }
};

class StandInBreaching final : public StandInState
{
protected:
    ANIMAL_AI_STATE EntryAnimation() const override { return ANIMAL_AI_STATE::BREACHING; }
    FISH_LOCATION Location() const override { return FISH_LOCATION::SEA; }
};

} // namespace ExpansionMap::standin
