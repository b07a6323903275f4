#pragma once

#include <memory>
#include <vector>

#include "engine/core/Fwd.h"
#include "game/fish/ai/CFishAIBlackboard.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

class IChild;

// A flock controller that fish join (the walk and fly controllers): its movers, the per-species
// group decision and the crowding queries of the group tick. Pointers to children are not owned.
class IController
{
public:
    virtual ~IController() = default;

    // Joins a mover (it leaves its previous controller first); null is ignored.
    virtual void AddChild(IChild* obj) = 0;
    // Takes a mover out and stops it; a mover that is not in the controller is left alone.
    virtual void RemoveChild(IChild* obj) = 0;
    // Whether the controller wants that object as a child (a trigger hand-over asks it).
    virtual bool IsAddChild(lumar::GameObject& obj) = 0;
    // Whether a child of that fish species is in the controller.
    virtual bool Exists(int refFishIdx) const = 0;
    virtual int GetChildCount(int refFishIdx) const = 0;
    // The species whose child count reached their deployment threshold, in the order they joined.
    virtual std::vector<int> GetOverflowFishes() const = 0;
    // Asks the first `quantity` children of the species (joining order) to move to the target.
    virtual void MoveChildrenTo(IController* targetController, int refFishIdx, int quantity) = 0;
    // The children in joining order (the list itself).
    virtual const std::vector<IChild*>& GetRoamerList() const = 0;
    virtual lumar::GameObject* GetGameObject() = 0;
    // The group tick of the given second (1, 2, 3, ...): draws the due group decisions.
    virtual void UpdateAIBehaviour(int currentTickSec) = 0;
    // The latest group decision for the species, or null before the first one.
    virtual std::shared_ptr<const CFishAIBlackboard> GetCurrentAIBehaviour(int refFishIdx) const = 0;
    virtual FISH_FAMILY_TYPE GetFamilyType() const = 0;
    // The families that must not be placed here; null when the controller has no such list.
    virtual const std::vector<FISH_FAMILY_TYPE>* GetExcludeFamilyTypes() const = 0;
    // A controller reserved for the fish types that name it.
    virtual bool IsFixedController() const = 0;
};

} // namespace ExpansionMap
