#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationSystem_local.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineBinding.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace lumar::anim::detail
{
namespace
{

struct Tracked
{
    Component* owner;
    void (*step)(Component*, float);
};

struct Registry
{
    std::vector<Tracked> items;
    std::unordered_map<Component*, std::size_t> index;
    EngineBinding binding;
    int hook = 0;
};

Registry& R()
{
    static Registry registry;
    return registry;
}

void StepAll()
{
    const float dt = Time::deltaTime();
    // Copy: a step may enable or disable other animated objects.
    const std::vector<Tracked> items = R().items;
    for (const Tracked& t : items)
    {
        if (R().index.contains(t.owner))
            t.step(t.owner, dt);
    }
}

} // namespace

void Track(Component* owner, void (*step)(Component*, float))
{
    Registry& r = R();
    if (r.index.contains(owner))
        return;
    r.index[owner] = r.items.size();
    r.items.push_back(Tracked{owner, step});
    if (Engine* engine = r.binding.BindIfNew())
    {
        r.hook = engine->AddFrameHook(FramePhase::PostUpdate, StepAll, 10);
    }
}

void Untrack(Component* owner)
{
    Registry& r = R();
    auto it = r.index.find(owner);
    if (it == r.index.end())
        return;
    const std::size_t i = it->second;
    const Tracked last = r.items.back();
    r.items[i] = last;
    r.index[last.owner] = i;
    r.items.pop_back();
    r.index.erase(owner);
    if (r.items.empty())
    {
        if (Engine* engine = r.binding.Current())
            engine->RemoveFrameHook(r.hook);
        r.binding.Reset();
    }
}

void ApplyPose(Transform& root, const std::vector<PoseValue>& pose,
               std::unordered_map<std::string, Weak<Transform>>& cache)
{
    for (const PoseValue& v : pose)
    {
        Transform* t = nullptr;
        if (v.path->empty())
        {
            t = &root;
        }
        else
        {
            auto it = cache.find(*v.path);
            if (it == cache.end() || !it->second)
                it = cache.insert_or_assign(*v.path, Weak<Transform>(root.Find(*v.path))).first;
            t = it->second.get();
        }
        if (!t)
            continue;
        switch (v.property)
        {
        case CurveProperty::Position:
            t->SetLocalPosition(v.vector);
            break;
        case CurveProperty::Rotation:
            t->SetLocalRotation(v.rotation);
            break;
        case CurveProperty::Scale:
            t->SetLocalScale(v.vector);
            break;
        }
    }
}

} // namespace lumar::anim::detail
