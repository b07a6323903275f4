/*
 * Shows pooled visual effects in answer to game messages and takes them back when their time is
 * up. A handler leads to Show, which pops an object, lets the caller place it and queues a timed
 * job; the job's end calls CallbackFinished, which returns the object to its pool. The live list
 * of each type, oldest first, ties these steps together and lets Pop enforce the cap. Initialize
 * has to run before messages arrive, and a type shows nothing until MakePool has built its pool.
 */
#include "game/scene/CEffectManager.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Layers.h"
#include "game/base/Service.h"
#include "game/frame/CAsyncJobManager.h"
#include "game/frame/CEffectAsyncJob.h"
#include "game/frame/CGameObjectPool.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/frame/Utility.h"
#include "game/scene/IEffectParents.h"
#include "game/tables/RefEffect.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{

// A transform argument, sent as a mutable or a const pointer.
const lumar::Transform* TransformArg(const GameMessageArgs& args, std::size_t index)
{
    // any_cast matches the exact stored type, so a const and a mutable pointer need a test each. A
    // stored null pointer is returned as it is; the methods that receive it return without showing
    // anything.
    if (index < args.size())
    {
        if (const auto* mutableArg = std::any_cast<lumar::Transform*>(&args[index]))
            return *mutableArg;
        if (const auto* constArg = std::any_cast<const lumar::Transform*>(&args[index]))
            return *constArg;
    }
    return GetGameMessageArg<lumar::Transform*>(args, index); // throws with the usual message
}

lumar::Transform* MakeParent(const char* name, lumar::Transform* under)
{
    lumar::GameObject* object = lumar::GameObject::Create(name, under);
    object->transform().SetLocalScale(glm::vec3(1.0f));
    return &object->transform();
}

} // namespace

CEffectManager::CEffectManager() = default;
CEffectManager::~CEffectManager() = default;

// The handlers are registered last, so that the job runner and both parents exist by the time a
// message can arrive. An existing job runner on this object is reused.
void CEffectManager::Initialize(CUser& owner)
{
    user = &owner;
    asyncJobManager = gameObject().GetComponent<CAsyncJobManager>();
    if (asyncJobManager == nullptr)
        asyncJobManager = &gameObject().AddComponent<CAsyncJobManager>();
    pools.clear();
    transform_parent = MakeParent("effects", &transform());

    lumar::Transform* uiRoot = Service<IEffectParents>::Get().UiRoot();
    // Records that the parent sits outside this object's hierarchy, which is what OnDestroy goes
    // by.
    ownsUiParent = uiRoot != nullptr;
    lumar::Transform* ui = MakeParent("effects_ui", uiRoot != nullptr ? uiRoot : &transform());
    ui->SetLocalPosition(glm::vec3(0.0f, 0.0f, -10.0f));
    ui->gameObject().SetLayer(lumar::render::Layers::kUI);
    const int popupIndex = Service<IEffectParents>::Get().PopupRootSiblingIndex();
    // The effects take the place right after the popup root: with the popups at index 3 they go to
    // 4. A negative index means there is no such place, and they go last.
    if (popupIndex >= 0)
        ui->SetSiblingIndex(popupIndex + 1);
    else
        ui->SetAsLastSibling();
    transform_parnet_ui = ui;

    liveObjectList.clear();
    RegisterHandlers();
}

// Arguments are read by position: where a message carries an effect type, it comes first and the
// place second. The coral, stone tap and artifact messages carry just a transform, since the
// method called fixes the type. The handlers capture this as a plain pointer.
void CEffectManager::RegisterHandlers()
{
    user->RegisterMessageHandler(GAME_MESSAGE::MAKE_EFFECT_POOL, [this](const GameMessageArgs& args)
                                 { MakePool(GetGameMessageArg<EFFECT_TYPE>(args, 0)); });
    user->RegisterMessageHandler(
        GAME_MESSAGE::GEN_EFFECT_POOL, [this](const GameMessageArgs& args)
        { GenPool(GetGameMessageArg<EFFECT_TYPE>(args, 0), GetGameMessageArg<glm::vec3>(args, 1)); });
    user->RegisterMessageHandler(GAME_MESSAGE::GEN_EFFECT_POOL_CORALBUY, [this](const GameMessageArgs& args)
                                 { GenPool_CoralBuy(TransformArg(args, 0)); });
    user->RegisterMessageHandler(GAME_MESSAGE::GEN_EFFECT_POOL_CORALLEVELUP,
                                 [this](const GameMessageArgs& args)
                                 { GenPool_CoralLevelUp(TransformArg(args, 0)); });
    user->RegisterMessageHandler(GAME_MESSAGE::GEN_EFFECT_POOL_STONE_TAP, [this](const GameMessageArgs& args)
                                 { GenPool_StoneTap(TransformArg(args, 0)); });
    user->RegisterMessageHandler(
        GAME_MESSAGE::GEN_EFFECT_POOL_BREACHING, [this](const GameMessageArgs& args)
        { GenPool_Breaching(GetGameMessageArg<EFFECT_TYPE>(args, 0), TransformArg(args, 1)); });
    user->RegisterMessageHandler(GAME_MESSAGE::GEN_EFFECT_POOL_ARTIFACTEFFECT,
                                 [this](const GameMessageArgs& args)
                                 { GenPool_ArtifactEffect(TransformArg(args, 0)); });
}

void CEffectManager::MakePool(EFFECT_TYPE type)
{
    if (pools.count(type) != 0)
        return;
    const RefEffect* row = RefEffect::Find(type);
    if (row == nullptr)
        return;
    // The count sets both the pool's size and the cap on effects shown at once, so it has to be at
    // least 1.
    int count = row->count;
    if (count <= 0)
    {
        lumar::Log::Warning("effect {}: count {} in the effect table, a pool of 1 is made", EnumName(type),
                            count);
        count = 1;
    }
    lumar::Transform* parent = row->is_on_ui != 0 ? transform_parnet_ui.get() : transform_parent.get();
    EffectPool entry;
    entry.pool = std::make_shared<CGameObjectPool>(count, std::string_view(row->resource), parent);
    entry.duration = row->duration;
    entry.isLimitInitialCount = true;
    entry.initialCount = count;
    pools.emplace(row->type, std::move(entry));
}

const CEffectManager::EffectPool* CEffectManager::FindPool(EFFECT_TYPE type) const
{
    const auto it = pools.find(type);
    return it == pools.end() ? nullptr : &it->second;
}

// Hands out an object and lists it as live, but neither places nor times it; Show does that. With
// a cap of 3 and 3 effects live, the oldest is finished first, which leaves 2, and the new one
// makes 3 again.
lumar::GameObject* CEffectManager::Pop(EFFECT_TYPE type)
{
    const auto it = pools.find(type);
    if (it == pools.end())
        return nullptr;
    EffectPool& entry = it->second;
    // The reference stays valid while CallbackFinished erases from the same list, because map
    // entries do not move.
    auto& live = liveObjectList[type];
    // Destroyed objects go first, so they neither count toward the cap nor stand at the front as
    // the oldest.
    std::erase_if(live, [](const lumar::Weak<lumar::GameObject>& e) { return e.get() == nullptr; });
    if (entry.isLimitInitialCount && !live.empty() && static_cast<int>(live.size()) >= entry.initialCount)
    {
        lumar::GameObject* oldest = live.front().get();
        if (asyncJobManager != nullptr)
            asyncJobManager->ForceFinish(oldest);
        // An effect whose job is gone still has to leave the live list, or the cap would shrink.
        if (!live.empty() && live.front().get() == oldest)
            CallbackFinished(type, oldest);
    }
    lumar::GameObject* object = entry.pool->pop();
    if (object != nullptr)
        AddToLiveObject(type, object);
    return object;
}

// Adding at the back keeps the oldest at the front, where Pop looks for it.
void CEffectManager::AddToLiveObject(EFFECT_TYPE type, lumar::GameObject* object)
{
    liveObjectList[type].emplace_back(object);
}

int CEffectManager::GetLiveObjectCount(EFFECT_TYPE type) const
{
    const auto it = liveObjectList.find(type);
    if (it == liveObjectList.end())
        return 0;
    // Destroyed objects may still be in the list, as it is pruned just in Pop and
    // CallbackFinished, so they are skipped here.
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                          [](const lumar::Weak<lumar::GameObject>& e)
                                          { return e.get() != nullptr; }));
}

std::vector<lumar::GameObject*> CEffectManager::LiveObjects(EFFECT_TYPE type) const
{
    std::vector<lumar::GameObject*> live;
    if (const auto it = liveObjectList.find(type); it != liveObjectList.end())
        for (const auto& entry : it->second)
            if (lumar::GameObject* object = entry.get())
                live.push_back(object);
    return live;
}

// Reached both from a job's end and from Pop. A null object still prunes destroyed entries from
// the list, and an object whose type has no pool is just hidden.
void CEffectManager::CallbackFinished(EFFECT_TYPE type, lumar::GameObject* object)
{
    if (auto it = liveObjectList.find(type); it != liveObjectList.end())
    {
        auto& live = it->second;
        // Objects destroyed from outside leave with it.
        std::erase_if(live, [object](const lumar::Weak<lumar::GameObject>& e)
                      { return e.get() == nullptr || e.get() == object; });
    }
    if (object == nullptr)
        return;
    if (const auto poolIt = pools.find(type); poolIt != pools.end())
        poolIt->second.pool->push(object);
    object->SetActive(false);
}

// Runs place before it returns, so the callers' lambdas may capture their arguments by reference
// or as plain pointers.
lumar::GameObject* CEffectManager::Show(EFFECT_TYPE type,
                                        const std::function<void(lumar::GameObject&)>& place)
{
    const EffectPool* entry = FindPool(type);
    if (entry == nullptr)
        return nullptr;
    const float duration = entry->duration;
    lumar::GameObject* object = Pop(type);
    if (object == nullptr)
        return nullptr;
    place(*object);
    // The job can outlast the manager, so it holds a weak reference and does nothing if the
    // manager is gone when it ends.
    lumar::Weak<CEffectManager> self(this);
    auto job = std::make_shared<CEffectAsyncJob>(
        [self](EFFECT_TYPE finishedType, lumar::GameObject* finished)
        {
            if (CEffectManager* owner = self.get(); owner != nullptr && !owner->isDestroyed())
                owner->CallbackFinished(finishedType, finished);
        },
        duration, type, object);
    asyncJobManager->Add(std::move(job));
    return object;
}

// Copies the position and rotation once, so the effect does not follow later moves of the
// transform.
void CEffectManager::ShowAtTransform(EFFECT_TYPE type, const lumar::Transform* at, bool leaningGravity)
{
    if (at == nullptr || !HasPool(type))
        return;
    Show(type,
         [at, leaningGravity](lumar::GameObject& effect)
         {
             effect.transform().SetPosition(at->position());
             effect.transform().SetRotation(at->rotation());
             if (!leaningGravity)
                 return;
             // The test is on the x component of the local quaternion, not on an angle: a pure 30
             // degree turn about x gives sin(15), about 0.26, and so a random gravity between
             // -0.005 and 0.015. Otherwise 0 is written, which also clears the value an earlier
             // use left on the pooled object.
             if (auto* particles = effect.GetComponentInChildren<lumar::particles::ParticleSystem>(true))
                 particles->settings().gravityModifier =
                     at->localRotation().x > 0.0f ? Utility::GetRandomRange(kGravityMin, kGravityMax) : 0.0f;
         });
}

void CEffectManager::GenPool(EFFECT_TYPE type, const glm::vec3& position)
{
    Show(type, [&position](lumar::GameObject& effect) { effect.transform().SetPosition(position); });
}

void CEffectManager::GenPool_CoralBuy(const lumar::Transform* coral)
{
    ShowAtTransform(EFFECT_TYPE::CORAL_BUY, coral, true);
}

void CEffectManager::GenPool_CoralLevelUp(const lumar::Transform* coral)
{
    ShowAtTransform(EFFECT_TYPE::CORAL_LEVELUP, coral, true);
}

void CEffectManager::GenPool_StoneTap(const lumar::Transform* heart)
{
    ShowAtTransform(EFFECT_TYPE::STONE_TAP, heart, false);
}

void CEffectManager::GenPool_ArtifactEffect(const lumar::Transform* artifact)
{
    ShowAtTransform(EFFECT_TYPE::ARTIFACT_EFFECT, artifact, true);
}

void CEffectManager::GenPool_Breaching(EFFECT_TYPE type, const lumar::Transform* fish)
{
    if (fish == nullptr)
        return;
    Show(type,
         [fish](lumar::GameObject& effect)
         {
             // Depth, pitch and roll are dropped, so the splash lies level at the fixed height: a
             // fish at (4, -12, 7) gives (4, -0.5, 7).
             const glm::vec3 at = fish->position();
             effect.transform().SetPosition(glm::vec3(at.x, kBreachingHeight, at.z));
             effect.transform().SetEulerAngles(glm::vec3(0.0f, fish->eulerAngles().y, 0.0f));
             effect.SetActive(true);
         });
}

// A UI parent made under this object is left alone here, being its child. The weak reference
// covers a UI root that was destroyed earlier and took the parent with it.
void CEffectManager::OnDestroy()
{
    // The UI parent lives under the screen registry, which outlives the player object.
    if (ownsUiParent)
        if (lumar::Transform* ui = transform_parnet_ui.get())
            lumar::GameObject::Destroy(&ui->gameObject());
}

} // namespace ExpansionMap
