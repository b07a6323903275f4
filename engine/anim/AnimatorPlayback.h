#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Weak.h"

namespace lumar
{
class Transform;
}

namespace lumar::anim
{

// What a layer reports about a state it plays.
struct AnimatorStateInfo
{
    bool valid = false;
    int fullPathHash = 0;        // StringToHash("layer.state")
    int shortNameHash = 0;       // StringToHash("state")
    float normalizedTime = 0.0f; // integer part: loops done; keeps growing past 1 when not looping
    float length = 0.0f;         // seconds of the clip
    float speed = 1.0f;          // the state's own speed
    bool loop = false;

    bool IsName(std::string_view name) const;
};

// One sampled transform value of the pose, already blended across a cross-fade.
struct PoseValue
{
    const std::string* path = nullptr; // below the animated root; "" is the root
    CurveProperty property = CurveProperty::Position;
    glm::vec3 vector{0.0f};         // position or scale
    glm::quat rotation{1, 0, 0, 0}; // rotation
};

// The transforms a pose was written to, by curve path. Poses list the same curves in the same order
// frame after frame, so a lookup first tries the entry after the last one found, by the path's address.
// The bones are checked for life only after some object was freed.
struct BoneCache
{
    struct Entry
    {
        const std::string* path = nullptr;
        Transform* live = nullptr; // bones[i], as of the last check
    };
    std::vector<Entry> entries;
    std::vector<Weak<Transform>> bones; // one per entry
    std::size_t hint = 0;
    std::size_t poseStart = 0;        // where the last pose's first bone was found
    std::size_t poseBones = 0;        // how many entries the last pose went through from there
    std::uint64_t checkedAtFreed = 0; // Object::freedCount() when the live pointers were checked

    void clear()
    {
        entries.clear();
        bones.clear();
        hint = 0;
        poseStart = 0;
        poseBones = 0;
    }
};

constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

// The running state machine of an animator controller: the current state of each layer, a
// cross-fade in progress, parameters, and the root motion of the last update. Plain data, no
// scene objects; the Animator component drives it and applies its pose.
class AnimatorPlayback
{
public:
    AnimatorPlayback() = default;
    explicit AnimatorPlayback(ControllerPtr controller);

    const AnimatorController* controller() const { return controller_.get(); }
    const ControllerPtr& sharedController() const { return controller_; }
    // Swaps the controller and starts every layer at its default state.
    void SetController(ControllerPtr controller);

    // Advances every layer by dt seconds times speed, finishes cross-fades and takes the
    // authored transitions whose conditions hold (consuming their triggers).
    void Update(float dt);

    // Jumps to the state (name, "layer.name" or a hash). Layer -1 searches every layer.
    // With kKeepTime a state that already plays is left running; else it starts at normalizedTime.
    // False when no such state exists.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    bool Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Blends into the state over normalizedDuration times the current state's length.
    // Cross-fading into the state already playing (or already being faded into) does nothing
    // unless a time offset is given. False when no such state exists.
    bool CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    bool CrossFade(int stateHash, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    // Same with the duration in seconds.
    bool CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1,
                              float normalizedTimeOffset = kKeepTime);
    // Back to the initial pose: default states at time 0, parameters at their defaults.
    void Rebind();

    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    // The state being faded into; invalid when no cross-fade runs.
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    // Asks the memory for the layers' state, ahead of an Update.
    void Prefetch() const
    {
        if (!layers_.empty())
            __builtin_prefetch(layers_.data());
    }
    int GetLayerIndex(std::string_view layerName) const;

    // Parameters; unknown names are logged and ignored (false on read).
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }

    // Root motion of the last Update in the root's local space (zero when no clip has any).
    const glm::vec3& deltaPosition() const { return deltaPosition_; }
    // The blended pose of every layer (later layers override the curves they animate).
    void SamplePose(std::vector<PoseValue>& out) const;

private:
    struct Playing
    {
        int state = -1;
        float time = 0.0f; // seconds into the state
    };
    struct Layer
    {
        Playing current;
        Playing next;
        bool fading = false;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
    };

    const AnimatorStateDesc* StateOf(int layer, int state) const;
    float LengthOf(int layer, int state) const;
    float SpeedOf(int layer, int state) const;
    AnimatorStateInfo Info(int layer, const Playing& p) const;
    bool Resolve(std::string_view name, int& layer, int& state) const;
    bool Resolve(int hash, int& layer, int& state) const;
    bool PlayIndex(int layer, int state, float normalizedTime);
    bool FadeIndex(int layer, int state, float seconds, float normalizedTimeOffset);
    void TakeTransitions(int layer);
    int ParamIndex(std::string_view name) const;

    ControllerPtr controller_;
    std::vector<Layer> layers_;
    std::vector<bool> values_;
    float speed_ = 1.0f;
    glm::vec3 deltaPosition_{0.0f};
};

} // namespace lumar::anim
