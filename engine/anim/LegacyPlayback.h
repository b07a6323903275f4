#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorPlayback.h"

namespace lumar::anim
{

enum class WrapMode
{
    Default, // the clip's own: Loop for looping clips, Once otherwise
    Once,    // stops at the end and rewinds
    Loop,
    ClampForever, // holds the last frame and keeps playing
};

// One clip of a legacy animation and how it plays.
struct LegacyState
{
    std::string name;
    ClipPtr clip;
    float time = 0.0f; // seconds
    float speed = 1.0f;
    float weight = 0.0f;  // blend weight 0..1
    bool enabled = false; // playing
    WrapMode wrapMode = WrapMode::Default;

    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
    void SetNormalizedTime(float t) { time = t * length(); }
    bool loops() const;
};

// Legacy clip playback: named clip states played alone or cross-faded by weight.
class LegacyPlayback
{
public:
    // Adds (or replaces) a clip under its name, or under `name` when given.
    void AddClip(ClipPtr clip, std::string name = {});
    LegacyState* GetState(std::string_view name);
    const LegacyState* GetState(std::string_view name) const;
    std::vector<LegacyState>& states() { return states_; }
    const std::vector<LegacyState>& states() const { return states_; }

    // Plays the clip alone at full weight (the default clip when empty); others stop.
    // A clip already playing keeps its time. False when the clip is unknown.
    bool Play(std::string_view name = {});
    // Fades the clip in over fadeLength seconds and every other clip out.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Stops every clip (or one) and rewinds it.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // Advances playing clips by dt seconds and moves weights toward their fade targets.
    void Update(float dt);
    // The pose of the enabled clips, weighted; a clip that ended in the last Update is sampled once
    // more at its end, so its last pose is the one it leaves.
    void SamplePose(std::vector<PoseValue>& out) const;
    const glm::vec3& deltaPosition() const { return deltaPosition_; }

    std::string defaultClip; // name of the clip Play() with no name plays

private:
    struct Fade
    {
        float target = 0.0f;
        float rate = 0.0f; // weight per second
    };
    std::vector<LegacyState> states_;
    std::vector<Fade> fades_;
    // Clips that ended (and stopped) in the last Update, with their weights then.
    mutable std::vector<std::pair<ClipPtr, float>> ended_;
    glm::vec3 deltaPosition_{0.0f};
};

} // namespace lumar::anim
