/*
 * Reads keyframed clips from JSON and does the arithmetic for sampling them. Parse turns text into
 * a clip through FromJson, which leaves the keys of each curve sorted; Evaluate relies on that
 * order for its binary search. LocalTime maps a running play time into the clip before curves are
 * read, and the quaternion helpers turn Euler keys into rotations and mix them.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace lumar::anim
{
namespace
{

// Fewer than three elements, or one that is not a number, throws a json exception; extra elements
// are ignored.
glm::vec3 Vec3(const nlohmann::ordered_json& j)
{
    return glm::vec3(j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>());
}

CurveProperty PropertyFromName(const std::string& name)
{
    if (name == "position")
        return CurveProperty::Position;
    if (name == "rotation")
        return CurveProperty::Rotation;
    if (name == "scale")
        return CurveProperty::Scale;
    // Thrown as a json exception so that Parse's handler catches it; another type would escape to
    // the caller.
    throw nlohmann::json::other_error::create(501, "unknown curve property \"" + name + "\"", nullptr);
}

} // namespace

namespace
{
// The turn by `radians` about one axis, as the scalar and the axis factor of its quaternion.
struct HalfTurn
{
    float cos;
    float sin;
};
HalfTurn Half(float radians)
{
    // A unit quaternion holds half the angle: a turn of 90 degrees gives 0.7071 for both factors.
    const float h = radians * 0.5f;
    return {std::cos(h), std::sin(h)};
}
} // namespace

glm::quat EulerDegreesToQuat(const glm::vec3& degrees)
{
    // Applied z, then x, then y (roll, pitch, yaw), the usual order for a game's Euler angles.
    const glm::vec3 r = glm::radians(degrees);
    // The product is built as y * x * z, and the rightmost factor acts on a vector first.
    const HalfTurn y = Half(r.y);
    glm::quat q(y.cos, 0.0f, y.sin, 0.0f);
    // Most curves turn about one axis: a zero angle is the identity and costs nothing.
    if (r.x != 0.0f)
    {
        const HalfTurn x = Half(r.x);
        q = q * glm::quat(x.cos, x.sin, 0.0f, 0.0f);
    }
    if (r.z != 0.0f)
    {
        const HalfTurn z = Half(r.z);
        q = q * glm::quat(z.cos, 0.0f, 0.0f, z.sin);
    }
    return q;
}

glm::quat BlendRotations(const glm::quat& from, const glm::quat& to, float weight)
{
    // q and -q are the same rotation. Flipping on a negative dot takes the shorter arc and, for
    // unit inputs and weights in [0, 1], keeps the sum well away from zero length before it is
    // normalised.
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - weight) + target * weight);
}

glm::vec3 TransformCurve::Evaluate(float time) const
{
    if (keys.empty())
        return glm::vec3(0.0f);
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The guards above leave a time strictly between the first and last keys, so `next` is never
    // begin or end and `prev` is valid. With keys at 0.2 and 0.6, time 0.3 gives f = 0.25. Where
    // two inner keys share a time, the later one wins at that time, which makes a step.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    const float f = span > 0.0f ? (time - prev->time) / span : 1.0f;
    return prev->value + (next->value - prev->value) * f;
}

float AnimationClip::LocalTime(float time) const
{
    // A zero length would make fmod return NaN.
    if (length <= 0.0f)
        return 0.0f;
    if (loop)
    {
        float t = std::fmod(time, length);
        // fmod keeps the sign of the time: with length 2, -0.5 stays -0.5 and is moved to 1.5. A
        // time of exactly 2 wraps to 0, while a clip that does not loop holds at 2.
        return t < 0.0f ? t + length : t;
    }
    return std::clamp(time, 0.0f, length);
}

AnimationClip AnimationClip::FromJson(const nlohmann::ordered_json& json)
{
    AnimationClip clip;
    clip.name = json.value("name", std::string());
    clip.length = std::max(0.0f, json.value("length", 1.0f));
    clip.loop = json.value("loop", false);
    if (json.contains("rootMotion"))
        clip.rootMotion = Vec3(json.at("rootMotion"));
    if (json.contains("curves"))
    {
        for (const auto& c : json.at("curves"))
        {
            TransformCurve curve;
            curve.path = c.value("path", std::string());
            curve.property = PropertyFromName(c.at("property").get<std::string>());
            for (const auto& k : c.at("keys"))
                curve.keys.push_back(Keyframe{k.at("t").get<float>(), Vec3(k.at("v"))});
            // Keys may be listed in any order; a stable sort keeps those with equal times in file
            // order, so steps survive.
            std::stable_sort(curve.keys.begin(), curve.keys.end(),
                             [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
            clip.curves.push_back(std::move(curve));
        }
    }
    return clip;
}

std::optional<AnimationClip> AnimationClip::Parse(std::string_view text, std::string_view source)
{
    try
    {
        return FromJson(nlohmann::ordered_json::parse(text));
    }
    catch (const nlohmann::json::exception& e)
    {
        spdlog::error("failed to load animation clip {}: {}", source, e.what());
        return std::nullopt;
    }
}

} // namespace lumar::anim
