/*
 * Plays named clips side by side and blends them into one pose. Play, CrossFade and Stop decide
 * which states are enabled and where their weights go; Update then moves weights and times, and
 * SamplePose mixes the enabled states by weight. Entry i of fades_ belongs to entry i of states_,
 * so the two vectors must grow together. Update runs before SamplePose, since a clip that ends is
 * handed over through ended_ for one last sample.
 */
#include "engine/anim/LegacyPlayback.h"

#include <algorithm>

namespace lumar::anim
{

bool LegacyState::loops() const
{
    // Default defers to the clip, and a state without a clip does not loop.
    if (wrapMode == WrapMode::Default)
        return clip && clip->loop;
    return wrapMode == WrapMode::Loop;
}

void LegacyPlayback::AddClip(ClipPtr clip, std::string name)
{
    if (!clip)
        return;
    if (name.empty())
        name = clip->name;
    if (LegacyState* s = GetState(name))
    {
        // Replacing swaps the clip alone: time, speed, weight and a running fade carry over.
        s->clip = std::move(clip);
        return;
    }
    LegacyState s;
    s.name = name;
    s.clip = std::move(clip);
    // Growing the vector can move the states, so pointers from GetState must not be kept across an
    // added clip.
    states_.push_back(std::move(s));
    fades_.push_back(Fade{});
    if (defaultClip.empty())
        defaultClip = name;
}

LegacyState* LegacyPlayback::GetState(std::string_view name)
{
    for (LegacyState& s : states_)
        if (s.name == name)
            return &s;
    return nullptr;
}

const LegacyState* LegacyPlayback::GetState(std::string_view name) const
{
    for (const LegacyState& s : states_)
        if (s.name == name)
            return &s;
    return nullptr;
}

bool LegacyPlayback::Play(std::string_view name)
{
    LegacyState* target = GetState(name.empty() ? std::string_view(defaultClip) : name);
    if (!target)
        return false;
    for (std::size_t i = 0; i < states_.size(); ++i)
    {
        LegacyState& s = states_[i];
        // A rate of 0 ends a running fade; otherwise Update would go on pulling the weight away
        // from the value set here.
        fades_[i] = Fade{};
        if (&s == target)
        {
            s.enabled = true;
            s.weight = 1.0f;
        }
        else
        {
            s.enabled = false;
            s.weight = 0.0f;
            s.time = 0.0f;
        }
    }
    return true;
}

bool LegacyPlayback::CrossFade(std::string_view name, float fadeLength)
{
    // Unlike in Play, an empty name does not fall back to defaultClip.
    LegacyState* target = GetState(name);
    if (!target)
        return false;
    if (fadeLength <= 0.0f)
        return Play(name);
    for (std::size_t i = 0; i < states_.size(); ++i)
    {
        LegacyState& s = states_[i];
        const bool isTarget = &s == target;
        // A target that is still fading out keeps its time and climbs again from its current
        // weight.
        if (isTarget && !s.enabled)
        {
            s.enabled = true;
            s.time = 0.0f;
        }
        fades_[i].target = isTarget ? 1.0f : 0.0f;
        // The rate is for a full change from 0 to 1: a fade of 0.5 seconds gives 2 per second, so
        // a weight already at 0.5 arrives after 0.25 seconds.
        fades_[i].rate = 1.0f / fadeLength;
    }
    return true;
}

void LegacyPlayback::Stop()
{
    for (std::size_t i = 0; i < states_.size(); ++i)
    {
        states_[i].enabled = false;
        states_[i].time = 0.0f;
        states_[i].weight = 0.0f;
        fades_[i] = Fade{};
    }
}

void LegacyPlayback::Stop(std::string_view name)
{
    if (LegacyState* s = GetState(name))
    {
        s->enabled = false;
        s->time = 0.0f;
        s->weight = 0.0f;
        // The state's distance from the start of states_ is also its index in fades_.
        fades_[static_cast<std::size_t>(s - states_.data())] = Fade{};
    }
}

bool LegacyPlayback::IsPlaying(std::string_view name) const
{
    const LegacyState* s = GetState(name);
    return s && s->enabled;
}

bool LegacyPlayback::isPlaying() const
{
    return std::any_of(states_.begin(), states_.end(), [](const LegacyState& s) { return s.enabled; });
}

void LegacyPlayback::Update(float dt)
{
    deltaPosition_ = glm::vec3(0.0f);
    ended_.clear();
    for (std::size_t i = 0; i < states_.size(); ++i)
    {
        LegacyState& s = states_[i];
        if (!s.enabled)
            continue;
        Fade& f = fades_[i];
        if (f.rate > 0.0f)
        {
            const float step = f.rate * dt;
            s.weight = s.weight < f.target ? std::min(f.target, s.weight + step)
                                           : std::max(f.target, s.weight - step);
            // The exact comparison works because min and max return the target itself once the
            // step reaches or passes it.
            if (s.weight == f.target)
            {
                f.rate = 0.0f;
                if (f.target == 0.0f)
                {
                    s.enabled = false;
                    s.time = 0.0f;
                    continue;
                }
            }
        }
        const float advance = dt * s.speed;
        s.time += advance;
        // Root motion counts per second of clip time: 2 units with an advance of 0.5 and a weight
        // of 0.5 adds 0.5 units.
        if (s.clip && s.clip->rootMotion)
            deltaPosition_ += *s.clip->rootMotion * advance * s.weight;
        const float len = s.length();
        if (!s.loops() && len >= 0.0f && s.time >= len)
        {
            // The time keeps growing past the end here; SamplePose clamps it to the length.
            if (s.wrapMode == WrapMode::ClampForever)
                continue;
            // Saved before the weight is zeroed below, so the last pose still blends with the
            // share it had.
            ended_.emplace_back(s.clip, s.weight);
            s.enabled = false; // Once: stops at the end and rewinds
            s.time = 0.0f;
            s.weight = 0.0f;
        }
    }
}

void LegacyPlayback::SamplePose(std::vector<PoseValue>& out) const
{
    out.clear();
    std::vector<float> totals;
    auto add = [&out, &totals](const AnimationClip& clip, float t, float weight)
    {
        for (const TransformCurve& c : clip.curves)
        {
            const glm::vec3 v = c.Evaluate(t);
            auto it =
                std::find_if(out.begin(), out.end(),
                             [&c](const PoseValue& p) {
                                 // Curves of different clips hold separate path strings, so equal
                                 // text must match too; the pointer test just saves that
                                 // comparison.
                                 return p.property == c.property && (p.path == &c.path || *p.path == c.path);
                             });
            const glm::quat q = EulerDegreesToQuat(v);
            if (it == out.end())
            {
                PoseValue p;
                // Points into the clip's curve, so the pose may be read only while that clip is
                // alive.
                p.path = &c.path;
                p.property = c.property;
                p.vector = v;
                p.rotation = q;
                out.push_back(p);
                totals.push_back(weight);
                continue;
            }
            float& total = totals[static_cast<std::size_t>(it - out.begin())];
            // Keeps a running weighted mean: 10 at weight 0.75, then 20 at weight 0.25, gives a
            // share of 0.25 and the value 12.5. A property driven by one clip alone takes its full
            // value, however small the weight.
            const float share = weight / (total + weight);
            it->vector = glm::mix(it->vector, v, share);
            it->rotation = BlendRotations(it->rotation, q, share);
            total += weight;
        }
    };
    for (const LegacyState& s : states_)
    {
        if (!s.enabled || !s.clip || s.weight <= 0.0f)
            continue;
        add(*s.clip, s.loops() ? s.clip->LocalTime(s.time) : std::clamp(s.time, 0.0f, s.length()), s.weight);
    }
    for (const auto& [clip, weight] : ended_)
        if (clip && weight > 0.0f)
            add(*clip, clip->length, weight);
    // Sampling again without an Update in between leaves the ended clips out.
    ended_.clear();
}

} // namespace lumar::anim
