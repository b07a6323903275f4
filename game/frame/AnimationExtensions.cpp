#include "game/frame/AnimationExtensions.h"

#include "engine/anim/Animation.h"

namespace ExpansionMap
{

void AnimationExtensions::PlayEndframe(lumar::anim::Animation& anim, std::string_view clipName)
{
    lumar::anim::LegacyState* state = anim[clipName];
    if (state == nullptr)
    {
        return;
    }
    anim.Play(clipName);
    if (lumar::anim::LegacyState* playing = anim[clipName])
    {
        // Sample the end pose, then rewind and stop so the next frame keeps that pose.
        playing->time = playing->length();
        anim.Sample();
        playing->time = 0.0f;
    }
    anim.Stop(clipName);
}

} // namespace ExpansionMap
