/*
 * Plays an AnimatorController by keeping, per layer, a current state, an optional next state being
 * faded in, and their times. Play and CrossFade requests resolve a name or hash to indices and end
 * in PlayIndex or FadeIndex, which also serves the authored transitions. Update advances the
 * times, gathers root motion, completes fades and then looks for transitions. SamplePose reads the
 * resulting times without changing them, so it is normally called after Update. Layers and
 * parameter values are parallel to the controller's lists and rely on those lists keeping their
 * size and order until the next SetController.
 */
#include "engine/anim/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/anim/StringHash.h"

namespace lumar::anim
{
namespace
{
// Floor for the divisor in Info, so that a zero-length clip does not divide by zero.
constexpr float kMinLength = 1e-4f;
}

// Accepts both "Idle" and "Base Layer.Idle", since either hash may match. The valid check keeps an
// empty info, whose hashes are 0, from matching a name.
bool AnimatorStateInfo::IsName(std::string_view name) const
{
    const int h = StringToHash(name);
    return valid && (h == fullPathHash || h == shortNameHash);
}

AnimatorPlayback::AnimatorPlayback(ControllerPtr controller)
{
    SetController(std::move(controller));
}

void AnimatorPlayback::SetController(ControllerPtr controller)
{
    controller_ = std::move(controller);
    // The layers must be sized before Rebind, which indexes them alongside the controller's
    // layers. A null controller leaves none.
    layers_.assign(controller_ ? controller_->layers.size() : 0, Layer{});
    Rebind();
}

// Drops running fades and pending triggers as well as state times. The playback speed is kept.
void AnimatorPlayback::Rebind()
{
    values_.clear();
    if (!controller_)
        return;
    // Adds one value per parameter in the controller's order, so an index from ParamIndex fits
    // both lists. Triggers start unset even if they were given a default of true.
    for (const AnimatorParameter& p : controller_->parameters)
        values_.push_back(p.type == ParameterType::Bool && p.defaultValue);
    for (std::size_t i = 0; i < layers_.size(); ++i)
    {
        layers_[i] = Layer{};
        // Stays -1 for a layer without states, which Update then skips.
        layers_[i].current.state = controller_->layers[i].DefaultIndex();
    }
    deltaPosition_ = glm::vec3(0.0f);
}

// The single bounds check for layer and state: its null result lets LengthOf, SpeedOf, Info and
// SamplePose accept the index -1 of an empty layer.
const AnimatorStateDesc* AnimatorPlayback::StateOf(int layer, int state) const
{
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size()))
        return nullptr;
    const auto& states = controller_->layers[layer].states;
    return state >= 0 && state < static_cast<int>(states.size()) ? &states[state] : nullptr;
}

// A state without a clip lasts 1 second, so exit times and relative fades still work on it. A
// missing state gives 0, which turns a cross-fade out of it into an immediate switch.
float AnimatorPlayback::LengthOf(int layer, int state) const
{
    const AnimatorStateDesc* s = StateOf(layer, state);
    if (!s)
        return 0.0f;
    return s->clip ? s->clip->length : 1.0f;
}

float AnimatorPlayback::SpeedOf(int layer, int state) const
{
    const AnimatorStateDesc* s = StateOf(layer, state);
    return s ? s->speed : 1.0f;
}

AnimatorStateInfo AnimatorPlayback::Info(int layer, const Playing& p) const
{
    AnimatorStateInfo info;
    const AnimatorStateDesc* s = StateOf(layer, p.state);
    if (!s)
        return info;
    info.valid = true;
    info.fullPathHash = s->fullPathHash;
    info.shortNameHash = s->shortNameHash;
    info.length = LengthOf(layer, p.state);
    // Not wrapped at the end of a loop: 3 seconds into a 2 second clip gives 1.5, that is one loop
    // done and half of the second.
    info.normalizedTime = p.time / std::max(info.length, kMinLength);
    info.speed = s->speed;
    info.loop = s->clip && s->clip->loop;
    return info;
}

// The layer is both input and output: a negative value searches from layer 0 upward and is
// replaced by the layer of the first match. A layer past the end finds nothing. On failure both
// references are left untouched, so callers can index layers_ with the result only after true.
bool AnimatorPlayback::Resolve(std::string_view name, int& layer, int& state) const
{
    if (!controller_)
        return false;
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? static_cast<int>(controller_->layers.size()) - 1 : layer;
    for (int l = first; l <= last && l < static_cast<int>(controller_->layers.size()); ++l)
    {
        const int s = controller_->layers[l].FindState(name);
        if (s >= 0)
        {
            layer = l;
            state = s;
            return true;
        }
    }
    return false;
}

bool AnimatorPlayback::Resolve(int hash, int& layer, int& state) const
{
    if (!controller_)
        return false;
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? static_cast<int>(controller_->layers.size()) - 1 : layer;
    for (int l = first; l <= last && l < static_cast<int>(controller_->layers.size()); ++l)
    {
        const int s = controller_->layers[l].FindState(hash);
        if (s >= 0)
        {
            layer = l;
            state = s;
            return true;
        }
    }
    return false;
}

// Expects indices already checked by Resolve or TakeTransitions.
bool AnimatorPlayback::PlayIndex(int layer, int state, float normalizedTime)
{
    Layer& L = layers_[layer];
    // Only a state playing on its own is left running. During a fade, even a request for the
    // current state cancels the fade and restarts that state at 0.
    if (normalizedTime == kKeepTime && !L.fading && L.current.state == state)
        return true;
    const float t = normalizedTime == kKeepTime ? 0.0f : normalizedTime;
    // Time is stored in seconds: a normalized time of 0.5 in a 2 second state starts it at 1
    // second.
    L.current = Playing{state, t * LengthOf(layer, state)};
    L.fading = false;
    return true;
}

// Starts a fade in seconds, or switches at once when the duration is not positive. Either way the
// fade already in progress, if there is one, is settled first.
bool AnimatorPlayback::FadeIndex(int layer, int state, float seconds, float normalizedTimeOffset)
{
    Layer& L = layers_[layer];
    const bool keep = normalizedTimeOffset == kKeepTime;
    // While fading, the request is compared with the state being faded into, not the one fading
    // out. Asking for the outgoing state therefore starts a fade back to it.
    if (keep && ((!L.fading && L.current.state == state) || (L.fading && L.next.state == state)))
        return true;
    if (L.fading)
    {
        // An interrupted fade continues from where the blend was heading.
        L.current = L.next;
        L.fading = false;
    }
    // Written as a negation so that NaN also ends in a direct switch. It ensures fadeDuration is
    // above zero whenever fading is set, which the divisions in Update and SamplePose depend on.
    if (!(seconds > 0.0f))
        return PlayIndex(layer, state, keep ? 0.0f : normalizedTimeOffset);
    L.next = Playing{state, (keep ? 0.0f : normalizedTimeOffset) * LengthOf(layer, state)};
    L.fading = true;
    L.fadeElapsed = 0.0f;
    L.fadeDuration = seconds;
    return true;
}

bool AnimatorPlayback::Play(std::string_view state, int layer, float normalizedTime)
{
    int s = -1;
    if (!Resolve(state, layer, s))
        return false;
    return PlayIndex(layer, s, normalizedTime);
}

bool AnimatorPlayback::Play(int stateHash, int layer, float normalizedTime)
{
    int s = -1;
    if (!Resolve(stateHash, layer, s))
        return false;
    return PlayIndex(layer, s, normalizedTime);
}

bool AnimatorPlayback::CrossFade(std::string_view state, float normalizedDuration, int layer,
                                 float normalizedTimeOffset)
{
    int s = -1;
    if (!Resolve(state, layer, s))
        return false;
    const Layer& L = layers_[layer];
    // FadeIndex turns a running fade's target into the new source, so the duration must be scaled
    // by that state's length. For example, 0.25 out of a 2 second state makes a 0.5 second fade.
    const int source = L.fading ? L.next.state : L.current.state;
    return FadeIndex(layer, s, normalizedDuration * LengthOf(layer, source), normalizedTimeOffset);
}

bool AnimatorPlayback::CrossFade(int stateHash, float normalizedDuration, int layer,
                                 float normalizedTimeOffset)
{
    int s = -1;
    if (!Resolve(stateHash, layer, s))
        return false;
    const Layer& L = layers_[layer];
    const int source = L.fading ? L.next.state : L.current.state;
    return FadeIndex(layer, s, normalizedDuration * LengthOf(layer, source), normalizedTimeOffset);
}

bool AnimatorPlayback::CrossFadeInFixedTime(std::string_view state, float seconds, int layer,
                                            float normalizedTimeOffset)
{
    int s = -1;
    if (!Resolve(state, layer, s))
        return false;
    return FadeIndex(layer, s, seconds, normalizedTimeOffset);
}

void AnimatorPlayback::Update(float dt)
{
    // Cleared before the early return, so an Update without a controller reports no motion instead
    // of the previous value.
    deltaPosition_ = glm::vec3(0.0f);
    if (!controller_)
        return;
    const float step = dt * speed_;
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
    {
        Layer& L = layers_[l];
        // Also protects TakeTransitions, which indexes the state list with the current state
        // unchecked.
        if (L.current.state < 0)
            continue;
        const float fromStep = step * SpeedOf(l, L.current.state);
        L.current.time += fromStep;
        glm::vec3 motion(0.0f);
        const AnimatorStateDesc* from = StateOf(l, L.current.state);
        float weight = 0.0f;
        if (L.fading)
        {
            const float toStep = step * SpeedOf(l, L.next.state);
            L.next.time += toStep;
            // Measured with the playback speed but not the states' own speeds. The absolute value
            // lets a fade finish when playing backwards.
            L.fadeElapsed += std::abs(step);
            // With 0.1 of 0.4 seconds elapsed, the weight is 0.25: the incoming clip gives a
            // quarter of its motion and the outgoing one three quarters.
            weight = std::min(1.0f, L.fadeElapsed / L.fadeDuration);
            const AnimatorStateDesc* to = StateOf(l, L.next.state);
            if (to && to->clip && to->clip->rootMotion)
                motion += *to->clip->rootMotion * toStep * weight;
        }
        // Root motion is scaled by this step's state time, so it acts as a displacement per second
        // and reverses when the step is negative. Without a fade the weight is 0 and the clip
        // counts in full.
        if (from && from->clip && from->clip->rootMotion)
            motion += *from->clip->rootMotion * fromStep * (1.0f - weight);
        // Only the first layer moves the root; motion from the other layers is discarded.
        if (l == 0)
            deltaPosition_ = motion;
        // The incoming state keeps the time it reached while fading, so it continues without a
        // jump. Ending the fade here lets the new state take a transition in this same Update.
        if (L.fading && L.fadeElapsed >= L.fadeDuration)
        {
            L.current = L.next;
            L.fading = false;
        }
        if (!L.fading)
            TakeTransitions(l);
    }
}

// Starts at most one transition per call, the first match in list order within each pass. Update
// calls this only when the layer is not fading, so authored transitions don't interrupt a fade.
void AnimatorPlayback::TakeTransitions(int l)
{
    const AnimatorLayerDesc& layer = controller_->layers[l];
    Layer& L = layers_[l];
    const std::string& current = layer.states[L.current.state].name;
    // Transitions from any state come first, then those of the current state.
    for (int pass = 0; pass < 2; ++pass)
    {
        for (const AnimatorTransition& t : layer.transitions)
        {
            const bool fromAny = t.from.empty();
            if ((pass == 0) != fromAny || (!fromAny && t.from != current))
                continue;
            const int target = layer.FindState(t.to);
            // A transition from any state must not re-enter the state already playing, or it could
            // restart it over and over while its condition holds. One that names its source may
            // target itself.
            if (target < 0 || (fromAny && target == L.current.state))
                continue;
            // The time compared is not wrapped: an exit time of 0.9 on a 2 second state is reached
            // at 1.8 seconds and stays satisfied in all later loops.
            if (t.exitTime && Info(l, L.current).normalizedTime < *t.exitTime)
                continue;
            if (t.conditions.empty() && !t.exitTime)
                continue; // never fires
            bool ok = true;
            for (const TransitionCondition& c : t.conditions)
            {
                const int p = ParamIndex(c.parameter);
                // A parameter missing from the controller reads as false, so If fails on it and
                // IfNot holds.
                const bool v = p >= 0 && values_[p];
                ok = ok && (c.mode == ConditionMode::If ? v : !v);
            }
            if (!ok)
                continue;
            // Triggers are cleared only once all conditions have passed, so a transition that
            // fails leaves them pending. Values are shared by all layers: a trigger used up by
            // layer 0 is no longer set when layer 1 is examined in the same Update.
            for (const TransitionCondition& c : t.conditions)
            {
                const int p = ParamIndex(c.parameter);
                if (p >= 0 && controller_->parameters[p].type == ParameterType::Trigger)
                    values_[p] = false;
            }
            // The explicit offset 0 differs from kKeepTime, so a transition back into the same
            // state restarts it instead of being ignored. A duration of 0 switches at once.
            FadeIndex(l, target, t.duration * LengthOf(l, L.current.state), 0.0f);
            return;
        }
    }
}

AnimatorStateInfo AnimatorPlayback::GetCurrentStateInfo(int layer) const
{
    if (layer < 0 || layer >= static_cast<int>(layers_.size()))
        return {};
    return Info(layer, layers_[layer].current);
}

AnimatorStateInfo AnimatorPlayback::GetNextStateInfo(int layer) const
{
    // The fading flag has to be checked because next keeps its old contents after a fade ends.
    if (layer < 0 || layer >= static_cast<int>(layers_.size()) || !layers_[layer].fading)
        return {};
    return Info(layer, layers_[layer].next);
}

bool AnimatorPlayback::IsInTransition(int layer) const
{
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].fading;
}

// Takes an exact layer: unlike Play, -1 does not search them all and gives false.
bool AnimatorPlayback::HasState(int layer, int stateHash) const
{
    return controller_ && layer >= 0 && layer < static_cast<int>(controller_->layers.size()) &&
           controller_->layers[layer].FindState(stateHash) >= 0;
}

int AnimatorPlayback::GetLayerIndex(std::string_view layerName) const
{
    if (!controller_)
        return -1;
    for (std::size_t i = 0; i < controller_->layers.size(); ++i)
        if (controller_->layers[i].name == layerName)
            return static_cast<int>(i);
    return -1;
}

// A linear search by exact name; the index is valid for both values_ and the controller's
// parameter list.
int AnimatorPlayback::ParamIndex(std::string_view name) const
{
    if (!controller_)
        return -1;
    for (std::size_t i = 0; i < controller_->parameters.size(); ++i)
        if (controller_->parameters[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void AnimatorPlayback::SetBool(std::string_view name, bool value)
{
    const int p = ParamIndex(name);
    if (p < 0)
    {
        spdlog::warn("animator {}: parameter {} does not exist", controller_ ? controller_->name : "", name);
        return;
    }
    values_[p] = value;
}

bool AnimatorPlayback::GetBool(std::string_view name) const
{
    const int p = ParamIndex(name);
    return p >= 0 && values_[p];
}

// Triggers share storage with bools and the parameter's type is not checked here. The value stays
// true until a transition consumes it, or ResetTrigger, SetBool or Rebind clears it.
void AnimatorPlayback::SetTrigger(std::string_view name)
{
    SetBool(name, true);
}

void AnimatorPlayback::ResetTrigger(std::string_view name)
{
    const int p = ParamIndex(name);
    if (p >= 0)
        values_[p] = false;
}

bool AnimatorPlayback::IsTriggerSet(std::string_view name) const
{
    return GetBool(name);
}

// Builds the pose in layer order: each layer's current clip replaces values already there, then
// the clip fading in is mixed on top. The output holds pointers to path strings inside the clips,
// so it must not outlive them; swapping the controller may release those clips.
void AnimatorPlayback::SamplePose(std::vector<PoseValue>& out) const
{
    out.clear();
    if (!controller_)
        return;
    auto sampleInto = [&out](const AnimationClip& clip, float time, float weight, bool blendOnto)
    {
        // State times grow without wrapping, so the clip maps them to its own range before its
        // curves are evaluated.
        const float t = clip.LocalTime(time);
        // The first clip sampled has nothing to meet; later ones mostly list the same curves in the
        // same order, so the search starts after the last match.
        const bool first = out.empty();
        std::size_t hint = 0;
        for (const TransformCurve& c : clip.curves)
        {
            const glm::vec3 v = c.Evaluate(t);
            // Comparing addresses first avoids a string comparison when the same clip's curve is
            // met again; different clips need the text compared.
            auto matches = [&c](const PoseValue& p)
            { return p.property == c.property && (p.path == &c.path || *p.path == c.path); };
            auto it = out.end();
            if (!first)
            {
                // After a match at index 3 the next curve is tried at index 4. Only a curve listed
                // in another order pays for the full search.
                if (hint < out.size() && matches(out[hint]))
                    it = out.begin() + static_cast<std::ptrdiff_t>(hint);
                else
                    it = std::find_if(out.begin(), out.end(), matches);
            }
            PoseValue value;
            value.path = &c.path;
            value.property = c.property;
            value.vector = v;
            if (c.property == CurveProperty::Rotation)
                value.rotation = EulerDegreesToQuat(v);
            // A curve with no earlier value is added at full strength, even from a clip fading in,
            // because there is nothing to mix it with.
            if (it == out.end())
            {
                out.push_back(value);
                continue;
            }
            hint = static_cast<std::size_t>(it - out.begin()) + 1;
            // The weight is used only when blending; without it, the later layer's value overrides
            // the earlier one outright.
            if (!blendOnto)
                *it = value;
            else if (c.property == CurveProperty::Rotation)
                it->rotation = BlendRotations(it->rotation, value.rotation, weight);
            else
                it->vector = glm::mix(it->vector, value.vector, weight);
        }
    };
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
    {
        const Layer& L = layers_[l];
        if (const AnimatorStateDesc* from = StateOf(l, L.current.state); from && from->clip)
            sampleInto(*from->clip, L.current.time, 1.0f, false);
        if (L.fading)
        {
            // Uses the same formula as Update, so pose and root motion blend by the same share. A
            // curve absent from this layer's current clip is mixed with the value a lower layer
            // left, if there is one.
            const float w = std::min(1.0f, L.fadeElapsed / L.fadeDuration);
            if (const AnimatorStateDesc* to = StateOf(l, L.next.state); to && to->clip)
                sampleInto(*to->clip, L.next.time, w, true);
        }
    }
}

} // namespace lumar::anim
