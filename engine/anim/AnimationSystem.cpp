#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationSystem_local.h"
#include "engine/core/Engine.h"
#include "engine/core/HookedSet.h"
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

void StepAll();

HookedSet<Component*, Tracked>& R()
{
    static HookedSet<Component*, Tracked> tracked{FramePhase::PostUpdate, 10, StepAll};
    return tracked;
}

void StepAll()
{
    const float dt = Time::deltaTime();
    // Copy: a step may enable or disable other animated objects.
    const std::vector<Tracked> items = R().values();
    for (const Tracked& t : items)
    {
        if (R().Contains(t.owner))
            t.step(t.owner, dt);
    }
}

} // namespace

void Track(Component* owner, void (*step)(Component*, float))
{
    R().Add(owner, Tracked{owner, step});
}

void Untrack(Component* owner)
{
    R().Remove(owner);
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
