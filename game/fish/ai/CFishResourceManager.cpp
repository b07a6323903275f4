#include "game/fish/ai/CFishResourceManager.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Prefab.h"
#include "game/tables/RefFish.h"

namespace ExpansionMap
{
namespace
{

lumar::Transform* FindByNamePart(lumar::Transform& root, std::string_view part, bool includeRoot)
{
    if (includeRoot && root.gameObject().name().find(part) != std::string::npos)
        return &root;
    for (int i = 0; i < root.childCount(); ++i)
    {
        if (lumar::Transform* found = FindByNamePart(*root.GetChild(i), part, true))
            return found;
    }
    return nullptr;
}

} // namespace

void CFishResourceManager::Initialize(int objectCount, std::string_view basePath)
{
    objectCount_ = static_cast<short>(objectCount);
    if (basePath.empty())
        return;
    // The base object carries the fish's nav agent.
    lumar::nav::RegisterNavComponents();
    auto loaded = lumar::resources::Prefab::Load(basePath);
    if (!loaded)
    {
        lumar::Log::Error("fish pools on {}: no base object at {}: {}", name(), basePath, loaded.message());
        return;
    }
    basePrefab_ = loaded.value();
    // The copy the pools wrap each model in; it stays inactive under the manager.
    baseObject_ = basePrefab_->Instantiate(&transform());
    baseObject_->SetActive(false);
}

void CFishResourceManager::MakeNewPool(int refFishIdx)
{
    const RefFish* refFish = RefFish::Find(refFishIdx);
    if (refFish == nullptr)
        return;
    fishPools[refFishIdx] =
        std::make_unique<CGameObjectPool>(objectCount_, refFish->resource, &transform(), baseObject_);
}

lumar::GameObject* CFishResourceManager::Pop(int refFishIdx, lumar::Transform* parent)
{
    if (fishPools.find(refFishIdx) == fishPools.end())
        MakeNewPool(refFishIdx);
    const auto pool = fishPools.find(refFishIdx);
    if (pool == fishPools.end())
        return nullptr;
    lumar::GameObject* object = pool->second->pop();
    if (object == nullptr)
        return nullptr;
    object->transform().SetParent(parent, false);
    object->transform().SetLocalPosition(glm::vec3(0.0f));
    object->SetActive(true);
    usedObjects[refFishIdx].emplace_back(object);
    SetProperties(*object);
    return object;
}

void CFishResourceManager::Push(lumar::GameObject* object, int refFishIdx)
{
    if (object == nullptr)
        return;
    object->SetActive(false);
    object->transform().SetParent(&transform(), false);
    const auto pool = fishPools.find(refFishIdx);
    if (pool == fishPools.end())
    {
        lumar::Log::Error("fish pools on {}: {} pushed for fish {}, which has no pool; left parked", name(),
                          object->name(), refFishIdx);
        return;
    }
    pool->second->push(object);
    auto& used = usedObjects[refFishIdx];
    std::erase_if(used, [object](const lumar::Weak<lumar::GameObject>& entry)
                  { return entry.get() == nullptr || entry.get() == object; });
}

void CFishResourceManager::PushAll()
{
    for (auto& [idx, used] : usedObjects)
    {
        const auto pool = fishPools.find(idx);
        for (const auto& entry : used)
        {
            lumar::GameObject* object = entry.get();
            if (object == nullptr || object->isDestroyed())
                continue;
            object->SetActive(false);
            object->transform().SetParent(&transform(), false);
            if (pool != fishPools.end())
                pool->second->push(object);
        }
    }
    usedObjects.clear();
}

std::size_t CFishResourceManager::UsedCount(int refFishIdx) const
{
    const auto used = usedObjects.find(refFishIdx);
    if (used == usedObjects.end())
        return 0;
    return static_cast<std::size_t>(std::count_if(used->second.begin(), used->second.end(),
                                                  [](const auto& entry) { return entry.get() != nullptr; }));
}

void CFishResourceManager::SetProperties(lumar::GameObject& object)
{
    object.SetTag("Fish");
    GenerateColliderAutomatically(object);
}

void CFishResourceManager::GenerateColliderAutomatically(lumar::GameObject& object)
{
    if (object.GetComponentInChildren<lumar::physics::Collider>(true) != nullptr)
        return;
    if (lumar::Transform* pelvis = FindByNamePart(object.transform(), "Pelvis", false))
    {
        auto& sphere = pelvis->gameObject().AddComponent<lumar::physics::SphereCollider>();
        sphere.SetTrigger(true);
        // A tap's ray hits the part that carries the collider: it is tagged as the fish is.
        pelvis->gameObject().SetTag(object.tag());
        return;
    }
    auto& sphere = object.AddComponent<lumar::physics::SphereCollider>();
    sphere.SetTrigger(true);
    const auto* renderer = object.GetComponentInChildren<lumar::render::MeshRenderer>(true);
    if (renderer != nullptr && renderer->mesh() != nullptr)
    {
        // The bounds are in world space; the collider's centre is in the object's own.
        sphere.SetCenter(object.transform().InverseTransformPoint(renderer->bounds().Center()));
    }
}

} // namespace ExpansionMap
