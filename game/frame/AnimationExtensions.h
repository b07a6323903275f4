#pragma once

#include <string_view>

namespace lumar::anim
{
class Animation;
}

namespace ExpansionMap
{

// Legacy-animation helper.
class AnimationExtensions
{
public:
    // When the animation has a state named clipName: shows the clip's end pose at once (the state is
    // sampled at its length, then rewound to 0 and stopped).
    static void PlayEndframe(lumar::anim::Animation& anim, std::string_view clipName);
};

} // namespace ExpansionMap
