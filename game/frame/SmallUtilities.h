#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/Fwd.h"
#include "engine/compat/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/particles/Fwd.h"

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

class StringExtensions
{
public:
    static bool IsNullOrEmpty(const std::string* str) { return str == nullptr || str->empty(); }
    static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
};

class DateTimeExtensions
{
public:
    // Whole seconds since the start of the year 1.
    static std::int64_t TotalSeconds(const lumar::compat::DateTime& dt) { return dt.Ticks() / 10'000'000; }
};

class CAnimatorUtil
{
public:
    // Plays that state on the object's animator; nothing when it has none.
    static void Play(lumar::GameObject* obj, std::string_view stateName);
};

// Marks a collider object with its table row idx (corals, the stone); the camera reads it.
class CObjectProperty : public lumar::Component
{
public:
    int id = 0;
};

// Emits one particle from `particle` when an animation event calls ArrowEffect.
class CAnimationEvent : public lumar::Component
{
public:
    void ArrowEffect();
    lumar::particles::ParticleSystem* particle = nullptr;
};

class CObjectQueryManager
{
public:
    // Always nullptr.
    static lumar::GameObject* GetByIdx(int objectType, int refIdx) { return nullptr; }
};

} // namespace ExpansionMap
