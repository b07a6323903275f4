#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "game/tables/WorldEnums.h"

namespace ExpansionMap
{

class CAsyncJobManager;
class CGameObjectPool;
class CUser;

// Pools the short visual effects by EFFECT_TYPE (rows of the table "effect") and shows them for the
// row's duration of game time in answer to MAKE_EFFECT_POOL and the GEN_EFFECT_POOL messages. A pool
// shows at most its row's count at once: one more finishes the oldest on show and reuses it. Effects
// are only ever pooled, never destroyed while the manager lives. Lives on the player object.
class CEffectManager : public lumar::Component
{
public:
    struct EffectPool
    {
        std::shared_ptr<CGameObjectPool> pool;
        float duration = 0.0f;
        bool isLimitInitialCount = true;
        int initialCount = 0;
    };

    CEffectManager();
    ~CEffectManager() override;

    // Adds the job runner, makes the "effects" and "effects_ui" parents and registers the handlers.
    void Initialize(CUser& user);

    // Builds the pool of a type from its table row once; nothing for a type without a row or with a
    // pool. A row whose count is 0 or less is taken as 1 (logged).
    void MakePool(EFFECT_TYPE type);
    // Shows an effect at a world position.
    void GenPool(EFFECT_TYPE type, const glm::vec3& position);
    // The coral's burst at its transform, sparks falling or rising when it leans (see ApplyGravity).
    void GenPool_CoralBuy(const lumar::Transform* coral);
    void GenPool_CoralLevelUp(const lumar::Transform* coral);
    void GenPool_StoneTap(const lumar::Transform* heart);
    // The splash at the fish's place on the water (height -0.5), turned by its yaw only.
    void GenPool_Breaching(EFFECT_TYPE type, const lumar::Transform* fish);
    void GenPool_ArtifactEffect(const lumar::Transform* artifact);

    // An object of the type's pool put on show (finishing the oldest first when the cap is reached);
    // null without a pool or when the pool cannot make one.
    lumar::GameObject* Pop(EFFECT_TYPE type);
    void AddToLiveObject(EFFECT_TYPE type, lumar::GameObject* object);
    // Effects of the type on show; 0 for a type never shown.
    int GetLiveObjectCount(EFFECT_TYPE type) const;
    // The effects of the type on show, oldest first.
    std::vector<lumar::GameObject*> LiveObjects(EFFECT_TYPE type) const;
    // Takes an effect off show: out of the live list, back into its pool, hidden.
    void CallbackFinished(EFFECT_TYPE type, lumar::GameObject* object);

    bool HasPool(EFFECT_TYPE type) const { return pools.count(type) != 0; }
    const EffectPool* FindPool(EFFECT_TYPE type) const;
    lumar::Transform* transform_parent_world() const { return transform_parent.get(); }
    lumar::Transform* transform_parent_ui() const { return transform_parnet_ui.get(); }
    CAsyncJobManager* jobs() const { return asyncJobManager; }

    void OnDestroy() override;

    // Random gravity of a leaning coral's sparks.
    static constexpr float kGravityMin = -0.005f;
    static constexpr float kGravityMax = 0.015f;
    // Height of the breaching splash.
    static constexpr float kBreachingHeight = -0.5f;

private:
    void RegisterHandlers();
    // Places nothing: pops and starts the timed job (shared by every handler).
    lumar::GameObject* Show(EFFECT_TYPE type, const std::function<void(lumar::GameObject&)>& place);
    void ShowAtTransform(EFFECT_TYPE type, const lumar::Transform* at, bool leaningGravity);

    CUser* user = nullptr;
    std::map<EFFECT_TYPE, EffectPool> pools;
    CAsyncJobManager* asyncJobManager = nullptr;
    std::map<EFFECT_TYPE, std::deque<lumar::Weak<lumar::GameObject>>> liveObjectList;
    lumar::Weak<lumar::Transform> transform_parent;
    lumar::Weak<lumar::Transform> transform_parnet_ui;
    bool ownsUiParent = false;
};

} // namespace ExpansionMap
