#pragma once

// Forward declarations of the animator, legacy animations and their clips; include the full header where a
// type is used.
namespace lumar::anim
{
class Animation;
struct AnimationClip;
class Animator;
struct AnimatorController;
} // namespace lumar::anim
