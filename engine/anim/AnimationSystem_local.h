#pragma once

// Private to engine/anim: the per-frame stepping of Animator and Animation components.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorPlayback.h"
#include "engine/core/Weak.h"

namespace lumar
{
class Component;
class Transform;
} // namespace lumar

namespace lumar::anim::detail
{

// Adds / removes a component stepped after each frame's Update with `step(dt)`. `prefetch`, when
// given, asks the memory for what the step will read; it is called two steps ahead.
void Track(Component* owner, void (*step)(Component*, float), void (*prefetch)(const Component*) = nullptr);
void Untrack(Component* owner);

// The pose sampled last on this thread: one buffer for every animated object, written and applied
// at once, so it stays in the cache.
std::vector<PoseValue>& PoseScratch();

// Ask the memory for the cache's entries, and for the bones the last pose was written to.
void PrefetchEntries(const BoneCache& cache);
void PrefetchBones(const BoneCache& cache);

// Writes the pose onto root's descendants by path, caching the lookups.
void ApplyPose(Transform& root, const std::vector<PoseValue>& pose, BoneCache& cache);

} // namespace lumar::anim::detail
