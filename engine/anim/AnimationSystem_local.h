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

// Adds / removes a component stepped after each frame's Update with `step(dt)`.
void Track(Component* owner, void (*step)(Component*, float));
void Untrack(Component* owner);

// Writes the pose onto root's descendants by path, caching the lookups.
void ApplyPose(Transform& root, const std::vector<PoseValue>& pose, BoneCache& cache);

} // namespace lumar::anim::detail
