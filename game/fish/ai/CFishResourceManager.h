#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "engine/resources/Fwd.h"
#include "game/frame/CGameObjectPool.h"

namespace ExpansionMap
{

// Per-fish pools of fish scene objects (one pool per fish idx, made on first use). The fish manager
// and every popup that shows a fish model own one.
class CFishResourceManager : public lumar::Component
{
public:
    CFishResourceManager() = default;
    // Owns its pools: a copied object gets none.
    CFishResourceManager(const CFishResourceManager&) = delete;

    // Batch of every pool; with a path, the base object that wraps every fish model.
    void Initialize(int objectCount, std::string_view basePath);

    // An object of that fish under `parent` at local zero, active, tagged "Fish", with a collider.
    lumar::GameObject* Pop(int refFishIdx, lumar::Transform* parent);
    // Back to its pool, inactive, under this object.
    void Push(lumar::GameObject* object, int refFishIdx);
    void PushAll();

    void MakeNewPool(int refFishIdx);
    static void SetProperties(lumar::GameObject& object);
    // A trigger sphere on "Pelvis" or on the object, unless the model has a collider already.
    static void GenerateColliderAutomatically(lumar::GameObject& object);

    short objectCount() const { return objectCount_; }
    // Objects handed out and not yet returned.
    std::size_t UsedCount(int refFishIdx) const;

private:
    std::map<int, std::unique_ptr<CGameObjectPool>> fishPools;
    std::map<int, std::vector<lumar::Weak<lumar::GameObject>>> usedObjects;
    short objectCount_ = 5;
    std::shared_ptr<lumar::resources::Prefab> basePrefab_;
    lumar::GameObject* baseObject_ = nullptr;
};

} // namespace ExpansionMap
