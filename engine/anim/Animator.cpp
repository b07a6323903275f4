/*
 * Drives a controller's playback from the shared frame hook and writes the result to the object.
 * Each step advances playback, optionally moves the transform by root motion, applies the sampled
 * pose through the bone cache, then runs the procedural callback on top.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem_local.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

namespace lumar::anim
{
namespace
{
void StepAnimator(Component* c, float dt)
{
    auto* animator = static_cast<Animator*>(c);
    animator->Step(animator->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : dt);
}

void PrefetchAnimator(const Component* c)
{
    static_cast<const Animator*>(c)->Prefetch();
}
} // namespace

// The copy shares the controller and takes the speed, but not the current state; its bone cache
// starts empty.
Animator::Animator(const Animator& other)
    : Component(other), applyRootMotion(other.applyRootMotion), updateMode(other.updateMode),
      proceduralMotion(other.proceduralMotion)
{
    playback_.SetController(other.playback_.sharedController());
    playback_.SetSpeed(other.playback_.speed());
}

void Animator::OnEnable()
{
    detail::Track(this, StepAnimator, PrefetchAnimator);
}

void Animator::OnDisable()
{
    detail::Untrack(this);
}

void Animator::OnDestroy()
{
    detail::Untrack(this);
}

void Animator::SetController(ControllerPtr controller)
{
    playback_.SetController(std::move(controller));
    // Entries point at path strings supplied with the old controller's poses, and lookups
    // dereference them.
    bones_.clear();
}

bool Animator::LoadController(std::string_view path)
{
    RegisterAnimationLoaders();
    auto r = Resources::Load<AnimatorController>(path);
    if (!r)
    {
        Log::Error("failed to load animator controller {}: {}", path, r.message());
        return false;
    }
    SetController(r.value());
    return true;
}

void Animator::Rebind()
{
    playback_.Rebind();
    // Shows the reset pose at once instead of at the next step.
    ApplyPose();
}

std::string Animator::GetLayerName(int layer) const
{
    const AnimatorController* c = playback_.controller();
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers.size()))
        return {};
    return c->layers[static_cast<std::size_t>(layer)].name;
}

glm::vec3 Animator::deltaPosition() const
{
    return transform().rotation() * playback_.deltaPosition();
}

void Animator::Step(float dt)
{
    // Requests the last pose's bones early, so they can arrive while playback updates.
    detail::PrefetchBones(bones_);
    playback_.Update(dt);
    // Runs before the pose, so the motion is turned by the rotation the object had before this
    // step's curves.
    if (applyRootMotion)
        transform().SetPosition(transform().position() + deltaPosition());
    ApplyPose();
    // Runs last so the pose cannot overwrite it; dt 0.02 at speed 1.5 passes 0.03.
    if (proceduralMotion)
        proceduralMotion(*this, dt * playback_.speed());
}

void Animator::Prefetch() const
{
    playback_.Prefetch();
    detail::PrefetchEntries(bones_);
}

void Animator::ApplyPose()
{
    std::vector<PoseValue>& pose = detail::PoseScratch();
    playback_.SamplePose(pose);
    detail::ApplyPose(transform(), pose, bones_);
}

} // namespace lumar::anim
