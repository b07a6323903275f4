#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationSystem_local.h"
#include "engine/core/Engine.h"
#include "engine/core/HookedSet.h"
#include "engine/core/Object.h"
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
    void (*prefetch)(const Component*);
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
    // Copy: a step may enable or disable other animated objects; once one went, the rest are
    // looked up before they are stepped.
    const std::vector<Tracked> items = R().values();
    const std::uint64_t removals = R().removals();
    // While none has gone, the objects a few steps ahead are brought in meanwhile: the object itself
    // four ahead, what it points to two ahead.
    const std::size_t n = items.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        const bool allIn = R().removals() == removals;
        if (allIn && i + 4 < n)
        {
            const char* ahead = reinterpret_cast<const char*>(items[i + 4].owner);
            for (int line = 0; line < 6; ++line)
                __builtin_prefetch(ahead + line * 64);
        }
        if (allIn && i + 2 < n && items[i + 2].prefetch != nullptr)
            items[i + 2].prefetch(items[i + 2].owner);
        const Tracked& t = items[i];
        if (allIn || R().Contains(t.owner))
            t.step(t.owner, dt);
    }
}

} // namespace

void Track(Component* owner, void (*step)(Component*, float), void (*prefetch)(const Component*))
{
    R().Add(owner, Tracked{owner, step, prefetch});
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
        Transform* bone = nullptr;
        for (const BoneCache::Entry& e : entries)
            if (e.live != nullptr && *e.path == *path)
            {
                bone = e.live;
                break;
            }
        if (bone == nullptr)
            bone = root.Find(*path);
        entries.push_back({path, bone});
        cache.bones.emplace_back(bone);
    }
    cache.hint = at + 1;
    BoneCache::Entry& entry = entries[at];
    if (entry.live == nullptr)
    {
        cache.bones[at] = root.Find(*path);
        entry.live = cache.bones[at].get();
    }
    return entry.live;
}

// Drops the bones freed since the last check.
void CheckBones(BoneCache& cache)
{
    const std::uint64_t freed = Object::freedCount();
    if (cache.checkedAtFreed == freed)
        return;
    for (std::size_t i = 0; i < cache.entries.size(); ++i)
        cache.entries[i].live = cache.bones[i].get();
    cache.checkedAtFreed = freed;
}

// The values of one pose gathered per bone, so each bone is written (and its subtree marked) once.
struct Pending
{
    Transform* bone = nullptr;
    const glm::vec3* position = nullptr;
    const glm::quat* rotation = nullptr;
    const glm::vec3* scale = nullptr;
};

} // namespace

void PrefetchEntries(const BoneCache& cache)
{
    if (cache.poseStart < cache.entries.size())
        __builtin_prefetch(cache.entries.data() + cache.poseStart);
}

void PrefetchBones(const BoneCache& cache)
{
    const std::size_t end = std::min(cache.entries.size(), cache.poseStart + cache.poseBones);
    for (std::size_t i = cache.poseStart; i < end; ++i)
        if (const Transform* bone = cache.entries[i].live)
        {
            __builtin_prefetch(bone, 1);
            __builtin_prefetch(reinterpret_cast<const char*>(bone) + 64, 1);
        }
}

std::vector<PoseValue>& PoseScratch()
{
    thread_local std::vector<PoseValue> pose;
    return pose;
}

void ApplyPose(Transform& root, const std::vector<PoseValue>& pose, BoneCache& cache)
{
    CheckBones(cache);
    // Shared by every pose written on this thread, so it stays in the cache.
    thread_local std::vector<Pending> pending;
    pending.clear();
    // The pose is likely the last one's clip again: its first bone is looked for where it was then.
    cache.hint = cache.poseStart;
    bool first = true;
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
            if (first)
                cache.poseStart = cache.hint - 1;
            first = false;
        }
        if (!t)
            continue;
        auto slot =
            std::find_if(pending.begin(), pending.end(), [t](const Pending& p) { return p.bone == t; });
        if (slot == pending.end())
            slot = pending.insert(pending.end(), Pending{t});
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
    if (!first)
        cache.poseBones = cache.hint - cache.poseStart;
    for (const Pending& p : pending)
        p.bone->SetLocalPose(p.position, p.rotation, p.scale);
}

} // namespace lumar::anim::detail
