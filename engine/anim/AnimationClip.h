#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace lumar::anim
{

enum class CurveProperty
{
    Position, // local position
    Rotation, // local rotation, keyed as Euler angles in degrees
    Scale,    // local scale
};

struct Keyframe
{
    float time = 0.0f; // seconds
    glm::vec3 value{0.0f};
};

// One animated property of one object, addressed by its path below the animated root
// ("" is the root itself, "Body/Tail" a grandchild). Keys are sorted by time.
struct TransformCurve
{
    std::string path;
    CurveProperty property = CurveProperty::Position;
    std::vector<Keyframe> keys;

    // Linear between keys, held before the first and after the last.
    glm::vec3 Evaluate(float time) const;
};

// A clip: its length, whether it loops, keyframed transform curves and an optional root motion
// (a constant velocity in the root's local space while the clip plays at speed 1).
struct AnimationClip
{
    std::string name;
    float length = 1.0f; // seconds
    bool loop = false;
    std::vector<TransformCurve> curves;
    std::optional<glm::vec3> rootMotion; // units per second

    // Wraps (looping) or clamps a play time into [0, length].
    float LocalTime(float time) const;

    // Reads the clip format:
    //   {"name": "swim", "length": 1.0, "loop": true, "rootMotion": [0, 0, 1.5],
    //    "curves": [{"path": "Tail", "property": "rotation",
    //                "keys": [{"t": 0, "v": [0, -20, 0]}, {"t": 0.5, "v": [0, 20, 0]}]}]}
    // Missing fields keep their defaults; a malformed field throws nlohmann::json::exception.
    static AnimationClip FromJson(const nlohmann::ordered_json& json);
    // Same, from text; nullopt (and a log line naming `source`) when it does not parse.
    static std::optional<AnimationClip> Parse(std::string_view text, std::string_view source);
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

// A sampled value for one curve, for applying or blending onto transforms.
struct CurveSample
{
    const TransformCurve* curve = nullptr;
    glm::vec3 value{0.0f};
};

glm::quat EulerDegreesToQuat(const glm::vec3& degrees);

// The rotation `weight` of the way from `from` to `to`, the short way round: a normalised lerp,
// which for the small steps between blended poses is as good as a slerp at a fraction of its cost.
glm::quat BlendRotations(const glm::quat& from, const glm::quat& to, float weight);

} // namespace lumar::anim
