#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "game/fish/ai/FishAITypes.h"
#include "game/frame/GameMessageArgs.h"
#include "game/tables/FishEnums.h"
#include "game/userdata/Fish.h"

namespace ExpansionMap
{

class CAIController;
class CFishAIStateManager;
class CFishResourceManager;
class RefFish;
class RefFishAIProperty;

// One live fish on a pooled fish object: its record, its rows, its behaviour start and the anchors
// of its heart bubble and camera target. Made once per pooled object, re-initialised on every spawn.
class CFish : public lumar::Component
{
public:
    CFish() = default;
    // Holds pointers into its own object: a copied object gets none.
    CFish(const CFish&) = delete;

    // The map's AI controller (IFishMap), or null.
    static CAIController* MapAIController();
    // The map's expansion step (IFishMap), else the current player's.
    static int ExpansionStep();

    // Finds the four anchors among the object and its descendants.
    void Awake() override;

    // A live fish of that row from the pools under `parent`, with a new record and its behaviour
    // machine (not started).
    static CFish* Create(CFishResourceManager& pools, const RefFish& refFish, lumar::Transform* parent);
    // The pooled object with a CFish, at a fresh random in-game scale.
    static CFish* CreateFishObject(CFishResourceManager& pools, const RefFish& refFish,
                                   lumar::Transform* parent);

    void Initialize(const Fish& record);
    void AddAIManager();
    void InitializeComponents() { AddAIManager(); }

    // Starts the behaviour by the fish's initial location (sky: flying, land: wander, sea: schooling).
    void StartAIController(bool isRandomPosition);
    // Joins the landing controller of the current expansion step (in GROUP mode unless the fish type
    // is independent).
    void DetermineWalkController(bool isRandomPosition);

    void RemoveFromAIController();
    void SendStateMessage(AIStateMessage message, const GameMessageArgs& args);
    void OnAddHander_ChangeState(const void* owner, std::function<void()> action);
    void OnRemoveHander_ChangeState(const void* owner);
    void PlayAnimation(ANIMAL_AI_STATE state);

    // target_distance / creation_distance of the row, 7 when 0 or less.
    float GetTargetDistance() const;
    float GetCreationDistance() const;
    // The water anchors while the fish schools, else the land anchors (missing: null).
    lumar::Transform* GetTransformBubble() const;
    lumar::Transform* GetTransformTarget() const;

    const Fish& fishData() const { return fishData_; }
    const RefFish* refFish() const { return refFish_; }
    const RefFishAIProperty* refProperty() const { return refProperty_; }
    CFishAIStateManager* aiManager() const { return aiManager_; }

private:
    Fish fishData_;
    const RefFish* refFish_ = nullptr;
    const RefFishAIProperty* refProperty_ = nullptr;
    CFishAIStateManager* aiManager_ = nullptr;
    lumar::Weak<lumar::Transform> transform_bubble_land;
    lumar::Weak<lumar::Transform> transform_bubble_water;
    lumar::Weak<lumar::Transform> transform_target_land;
    lumar::Weak<lumar::Transform> transform_target_water;
};

} // namespace ExpansionMap
