/*
 * Moves an object along a Catmull-Rom curve by turning the path into a table of sample points and
 * running lengths, then reading a position from that table each frame. MoveAlong finds or adds the
 * component and hands over to Begin, which builds the table and sets running_. Update then
 * advances the time, maps it to a share of the total length and lets PointAt look up the place.
 * samples_ and lengths_ share their indices and must grow together.
 */
#include "game/fish/ai/flock/PathTween.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace ExpansionMap
{

namespace
{
constexpr int kSamplesPerSegment = 16;

// At t = 0 the result is p1 and at t = 1 it is p2, so neighbouring segments meet in the path
// points; p0 and p3 only shape the tangents.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}
} // namespace

PathLoopType PathLoopTypeFromName(std::string_view name)
{
    std::string lower(name);
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "none")
        return PathLoopType::none;
    if (lower == "pingpong")
        return PathLoopType::pingPong;
    return PathLoopType::loop;
}

void PathTween::MoveAlong(lumar::GameObject& target, std::vector<glm::vec3> points, Options options)
{
    PathTween* tween = target.GetComponent<PathTween>();
    if (tween == nullptr)
        tween = &target.AddComponent<PathTween>();
    tween->Begin(std::move(points), std::move(options));
}

void PathTween::StopAll(lumar::GameObject& target)
{
    for (PathTween* tween : target.GetComponents<PathTween>())
        tween->Stop();
}

void PathTween::Begin(std::vector<glm::vec3> points, Options options)
{
    points_ = std::move(points);
    options_ = std::move(options);
    running_ = false;
    samples_.clear();
    lengths_.clear();
    if (points_.size() < 2)
    {
        if (!points_.empty())
            transform().SetPosition(points_.front());
        return;
    }
    // the curve through every point; the ends repeat their neighbours' mirror images
    const std::size_t n = points_.size();
    // The index is signed because the first segment asks for point -1. With points at x = 0 and 10
    // the mirrored ends lie at -10 and 20.
    const auto at = [&](std::ptrdiff_t i) -> glm::vec3
    {
        if (i < 0)
            return 2.0f * points_[0] - points_[1];
        if (i >= static_cast<std::ptrdiff_t>(n))
            return 2.0f * points_[n - 1] - points_[n - 2];
        return points_[static_cast<std::size_t>(i)];
    };
    samples_.push_back(points_[0]);
    lengths_.push_back(0.0f);
    for (std::size_t s = 0; s + 1 < n; ++s)
    {
        const auto i = static_cast<std::ptrdiff_t>(s);
        for (int k = 1; k <= kSamplesPerSegment; ++k)
        {
            // The segment's last sample is the path point itself, so rounding in the polynomial
            // can't shift it.
            const glm::vec3 p = k == kSamplesPerSegment
                                    ? points_[s + 1]
                                    : CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2),
                                                 static_cast<float>(k) / kSamplesPerSegment);
            lengths_.push_back(lengths_.back() + glm::length(p - samples_.back()));
            samples_.push_back(p);
        }
    }
    waited_ = 0.0f;
    elapsed_ = 0.0f;
    forward_ = true;
    running_ = true;
    if (options_.delay <= 0.0f)
        transform().SetPosition(points_.front());
}

glm::vec3 PathTween::PointAt(float distance) const
{
    // For lengths 0, 2, 5 and distance 3 this finds index 2, and f is 1/3 of the way from sample 1
    // to sample 2. Distances outside the table give the first or last sample, so an ease that
    // leaves the range 0 to 1 can't leave the path.
    const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), distance);
    if (it == lengths_.begin())
        return samples_.front();
    if (it == lengths_.end())
        return samples_.back();
    const auto i = static_cast<std::size_t>(it - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    const float f = span > 0.0f ? (distance - lengths_[i - 1]) / span : 1.0f;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * f;
}

void PathTween::Update()
{
    if (!running_)
        return;
    float dt = lumar::Time::deltaTime();
    if (waited_ < options_.delay)
    {
        waited_ += dt;
        if (waited_ < options_.delay)
            return;
        // Only the time past the delay counts as movement: delay 1.0, 0.98 already waited and a
        // frame of 0.05 leave 0.03.
        dt = waited_ - options_.delay;
    }
    const float total = length();
    const float duration = options_.speed > 0.0f ? total / options_.speed : 0.0f;
    elapsed_ += dt;
    bool finished = false;
    if (duration <= 0.0f || elapsed_ >= duration)
    {
        switch (options_.loopType)
        {
        case PathLoopType::none:
            elapsed_ = duration;
            finished = true;
            break;
        case PathLoopType::loop:
            // The surplus carries into the next run: 4.1 s with a duration of 4 restarts at 0.1.
            elapsed_ = duration > 0.0f ? std::fmod(elapsed_, duration) : 0.0f;
            break;
        case PathLoopType::pingPong:
            elapsed_ = duration > 0.0f ? std::fmod(elapsed_, duration) : 0.0f;
            forward_ = !forward_;
            break;
        }
    }
    float t = duration > 0.0f ? elapsed_ / duration : 1.0f;
    if (finished)
        t = 1.0f;
    const float eased = lumar::ui::Evaluate(options_.ease, t);
    const float along = forward_ ? eased : 1.0f - eased;
    transform().SetPosition(PointAt(along * total));
    if (finished)
    {
        // Cleared before the callback, which thus sees isRunning() false and the object already
        // moved.
        running_ = false;
        if (options_.onComplete)
            options_.onComplete();
    }
}

} // namespace ExpansionMap
