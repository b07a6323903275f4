#include <algorithm>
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

namespace
{

// The cached transform at `path` below root: by the path's address from the hint on, else by its
// text (another clip's curve of the same path), else found anew. A bone that went is looked up again.
Transform* Bone(Transform& root, const std::string* path, BoneCache& cache)
{
    auto& entries = cache.entries;
    std::size_t at = entries.size();
    if (cache.hint < entries.size() && entries[cache.hint].path == path)
    {
        at = cache.hint;
    }
    else
    {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].path == path)
            {
                at = i;
                break;
            }
    }
    if (at == entries.size())
    {
        Weak<Transform> bone;
        for (const BoneCache::Entry& e : entries)
            if (*e.path == *path && e.bone)
            {
                bone = e.bone;
                break;
            }
        if (!bone)
            bone = root.Find(*path);
        entries.push_back({path, bone});
    }
    cache.hint = at + 1;
    BoneCache::Entry& entry = entries[at];
    if (!entry.bone)
        entry.bone = root.Find(*path);
    return entry.bone.get();
}

} // namespace

void ApplyPose(Transform& root, const std::vector<PoseValue>& pose, BoneCache& cache)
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
            t = Bone(root, v.path, cache);
        }
        if (!t)
            continue;
        auto slot = std::find_if(cache.pending.begin(), cache.pending.end(),
                                 [t](const BoneCache::Pending& p) { return p.bone == t; });
        if (slot == cache.pending.end())
            slot = cache.pending.insert(cache.pending.end(), BoneCache::Pending{t});
        switch (v.property)
        {
        case CurveProperty::Position:
            slot->position = &v.vector;
            break;
        case CurveProperty::Rotation:
            slot->rotation = &v.rotation;
            break;
        case CurveProperty::Scale:
            slot->scale = &v.vector;
            break;
        }
    }
    for (const BoneCache::Pending& p : cache.pending)
        p.bone->SetLocalPose(p.position, p.rotation, p.scale);
    cache.pending.clear();
}

} // namespace lumar::anim::detail
