#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorPlayback.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace lumar
{
class Transform;
}

namespace lumar::anim
{

// Which clock steps an animator.
enum class AnimatorUpdateMode
{
    Normal,       // game time (stops at a time scale of 0)
    UnscaledTime, // real time, for UI that plays while the game is paused
};

// Plays an animator controller on its object: states, cross-fades, parameters, and the pose of
// keyframed clips applied to the object and its children by path. Stepped once a frame after
// Update (by the time of its update mode, times speed).
class Animator : public Component
{
public:
    Animator() = default;
    Animator(const Animator& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Sets the controller; every layer starts at its default state.
    void SetController(ControllerPtr controller);
    // Loads the controller resource ("Animation/Main_UI_Container"); false (logged) when missing.
    bool LoadController(std::string_view path);
    const AnimatorController* controller() const { return playback_.controller(); }

    bool Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime)
    {
        return playback_.Play(state, layer, normalizedTime);
    }
    bool Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime)
    {
        return playback_.Play(stateHash, layer, normalizedTime);
    }
    bool CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float offset = kKeepTime)
    {
        return playback_.CrossFade(state, normalizedDuration, layer, offset);
    }
    bool CrossFade(int stateHash, float normalizedDuration, int layer = -1, float offset = kKeepTime)
    {
        return playback_.CrossFade(stateHash, normalizedDuration, layer, offset);
    }
    bool CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float offset = kKeepTime)
    {
        return playback_.CrossFadeInFixedTime(state, seconds, layer, offset);
    }
    // Back to the initial pose (default states at time 0, parameters at defaults).
    void Rebind();

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const
    {
        return playback_.GetCurrentStateInfo(layer);
    }
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const { return playback_.GetNextStateInfo(layer); }
    bool IsInTransition(int layer) const { return playback_.IsInTransition(layer); }
    bool HasState(int layer, int stateHash) const { return playback_.HasState(layer, stateHash); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const { return playback_.GetLayerIndex(name); }

    void SetTrigger(std::string_view name) { playback_.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { playback_.ResetTrigger(name); }
    void SetBool(std::string_view name, bool value) { playback_.SetBool(name, value); }
    bool GetBool(std::string_view name) const { return playback_.GetBool(name); }

    float speed() const { return playback_.speed(); }
    void SetSpeed(float value) { playback_.SetSpeed(value); }

    // Root motion of the last step in world space; applied to the transform when applyRootMotion.
    glm::vec3 deltaPosition() const;
    bool applyRootMotion = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Procedural motion run after each step's pose (a generated fish's tail and fins): it gets the
    // animator (state, normalised time, speed) and the step's dt. Copied with the component.
    std::function<void(Animator&, float)> proceduralMotion;

    // Advances by dt and applies the pose (run by the frame hook; tests may call it).
    void Step(float dt);
    // Asks the memory for what the next Step reads first.
    void Prefetch() const;
    AnimatorPlayback& playback() { return playback_; }

private:
    void ApplyPose();
    Transform* Find(const std::string& path);

    AnimatorPlayback playback_;
    BoneCache bones_;
};

} // namespace lumar::anim
