#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/LegacyPlayback.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace lumar
{
class Transform;
}

namespace lumar::anim
{

// Legacy clip playback on its object: named clip states played alone or cross-faded, each with
// its own speed and time. Stepped once a frame after Update (by game time).
class Animation : public Component
{
public:
    Animation() = default;
    Animation(const Animation& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void AddClip(ClipPtr clip, std::string name = {}) { playback_.AddClip(std::move(clip), std::move(name)); }
    // Loads a clip resource and adds it under its name; false (logged) when missing.
    bool LoadClip(std::string_view path, std::string name = {});
    LegacyState* operator[](std::string_view name) { return playback_.GetState(name); }
    std::vector<LegacyState>& states() { return playback_.states(); }
    std::string& clip() { return playback_.defaultClip; }

    bool Play(std::string_view name = {}) { return playback_.Play(name); }
    bool CrossFade(std::string_view name, float fadeLength = 0.3f)
    {
        return playback_.CrossFade(name, fadeLength);
    }
    void Stop() { playback_.Stop(); }
    void Stop(std::string_view name) { playback_.Stop(name); }
    bool IsPlaying(std::string_view name) const { return playback_.IsPlaying(name); }
    bool isPlaying() const { return playback_.isPlaying(); }
    // Applies the pose of the enabled states at their current times without advancing.
    void Sample();

    bool playAutomatically = true; // plays the default clip when enabled

    void Step(float dt);

private:
    Transform* Find(const std::string& path);
    LegacyPlayback playback_;
    BoneCache bones_;
};

// Registers the clip and controller loaders with Resources (".anim.json" clips,
// ".controller.json" controllers, plain ".json" for both); safe to call more than once.
void RegisterAnimationLoaders();
// Registers "Animator" and "Animation" with the prefab component registry
// (fields: controller, applyRootMotion, speed / clips, clip, playAutomatically).
void RegisterAnimationComponents();

} // namespace lumar::anim
