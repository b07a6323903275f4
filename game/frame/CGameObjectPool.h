#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "engine/resources/Fwd.h"

namespace ExpansionMap
{

// A stack of inactive copies of one object template, made in batches of `count` under
// `parentTransform` and handed out last in, first out. Callers activate what they pop and
// deactivate what they push; objects in use are tracked by the callers. The pool never destroys.
// Once its parent is destroyed (and the pooled copies with it) the pool refuses to make more: pop()
// gives nullptr and logs.
class CGameObjectPool
{
public:
    // Template loaded from the resource path, copied inside a copy of `basePrefab` (the pooled
    // object is the wrapper, named "<template name>_base", with the template copy at its local
    // zero). Throws std::runtime_error("Invalid reousrce path : <path>") when the path has no
    // template. Makes the first batch.
    CGameObjectPool(int count, std::string_view resource_path, lumar::Transform* parentTransform,
                    const lumar::GameObject* basePrefab);
    // Template loaded from the resource path, without wrapper. Makes the first batch.
    CGameObjectPool(int count, std::string_view resource_path, lumar::Transform* parentTransform);
    // `source` is the template. Makes the first batch.
    CGameObjectPool(int count, const lumar::GameObject& source, lumar::Transform* parentTransform);

    CGameObjectPool(const CGameObjectPool&) = delete;
    CGameObjectPool& operator=(const CGameObjectPool&) = delete;

    short get_count() const { return count; }
    void set_count(short value) { count = value; }

    // Makes one batch of `count` inactive copies.
    void allocate();
    // The object pushed last; allocates one more batch first when empty.
    lumar::GameObject* pop();
    // The object pushed last, or nullptr when empty; never allocates.
    lumar::GameObject* pop_limited();
    // Puts the object back on top without touching it. An object already in the pool is ignored
    // (logged at debug), so one object is never handed out twice.
    void push(lumar::GameObject* obj);

    // Objects ready to hand out.
    std::size_t size() const { return objects.size(); }

private:
    lumar::GameObject* MakeCopy();
    // The parent to make copies under (nullptr for the scene root), or false when it is gone.
    bool ParentAlive() const { return !hasParent || parentTransform.get() != nullptr; }
    lumar::GameObject* TakeTop();

    short count = 0;
    lumar::Weak<lumar::Transform> parentTransform;
    bool hasParent = false;
    lumar::Weak<const lumar::GameObject> sourceObject;
    std::shared_ptr<lumar::resources::Prefab> sourcePrefab;
    std::string sourceName;
    lumar::Weak<const lumar::GameObject> basePrefab;
    std::vector<lumar::Weak<lumar::GameObject>> objects;
    std::unordered_set<const lumar::GameObject*> inPool;
};

} // namespace ExpansionMap
