#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/nav/Fwd.h"
#include "game/fish/ai/CFishAIBlackboard.h"
#include "game/fish/ai/FishAITypes.h"
#include "game/frame/GameMessageArgs.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

class CDivingPoint;
class CFish;
class CFishAnimationPlayer;
class CStateManager;
class IController;

// The behaviour machine of one fish: six state components on the fish's own object (wander, dive,
// school, jump out, fly, breach), the AI mode, state messages to the current state, and the fish's
// animation player. Made once per pooled fish object and kept with it.
class CFishAIStateManager : public lumar::Component
{
public:
    CFishAIStateManager() = default;
    // Holds pointers into its own object: a copied object gets none.
    CFishAIStateManager(const CFishAIStateManager&) = delete;

    using STATE = FISH_AI_STATE;

    // Adds the state machine and the six states (each created, then deactivated) and the animation
    // player.
    void Awake() override;

    // Leaves the current state, enters `state` (the same state again runs its exit and entry), then
    // tells the change handlers.
    void ChangeState(STATE state);
    // To the current state; ignored by a state that does not handle it.
    void SendStateMessage(AIStateMessage message, const GameMessageArgs& args);
    int PlayAnimation(ANIMAL_AI_STATE state, bool isBlending, float blendingDuration);
    void SetAIMode(AI_MODE mode, IController* masterController);
    // The master controller's decision for this fish's species; null without a master controller or
    // before its first decision.
    std::shared_ptr<const CFishAIBlackboard> GetCurrentAIBehaviour() const;
    // REMOVE_FROM_CONTROLLER to the current state (before the fish goes back to its pool).
    void RemoveFromAIController();
    // WANDER while the machine has none yet.
    STATE GetCurrentState() const;
    STATE GetPrevState() const;

    // A change handler, identified by its owner: adding it again keeps one registration, at the end.
    void OnAddHandler_ChangeState(const void* owner, std::function<void()> handler);
    void OnRemoveHander_ChagneState(const void* owner);

    // The diving point of the named container for the current expansion step: the nearest to
    // `actorPosition` for seals, a random one of it for every other family.
    static CDivingPoint* GetDivingPoint(std::string_view divingPointName, FISH_FAMILY_TYPE familyType,
                                        const glm::vec3& actorPosition);
    static CDivingPoint* GetRandomDivingPoint();

    CStateManager* stateManager() const { return stateManager_; }
    CFish* fish() const { return fish_; }
    CDivingPoint* divingPoint() const { return divingPoint_; }
    void set_divingPoint(CDivingPoint* value) { divingPoint_ = value; }
    CFishAnimationPlayer* animationPlayer() const { return animationPlayer_; }
    lumar::nav::NavMeshAgent* navAgent() const { return navAgent_; }
    AI_MODE currentAIMode() const { return currentAIMode_; }
    IController* aiMasterController() const { return aiMasterController_; }

private:
    CStateManager* stateManager_ = nullptr;
    CFish* fish_ = nullptr;
    CDivingPoint* divingPoint_ = nullptr;
    CFishAnimationPlayer* animationPlayer_ = nullptr;
    lumar::nav::NavMeshAgent* navAgent_ = nullptr;
    AI_MODE currentAIMode_ = AI_MODE::INDIVIDUAL;
    IController* aiMasterController_ = nullptr;
    std::vector<std::pair<const void*, std::function<void()>>> OnChangeState;
};

} // namespace ExpansionMap
