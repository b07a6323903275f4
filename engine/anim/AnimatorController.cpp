/*
 * Turns controller JSON into a complete AnimatorController and answers lookups of states within a
 * layer. Parse wraps FromJson and turns JSON errors into an empty result. FromJson reads the
 * shared clips first, then parameters and layers, so that states can point at those clips, and
 * finishes by computing the state hashes. Lookups by hash compare against those stored hashes,
 * while lookups by name compare the strings directly.
 */
#include "engine/anim/AnimatorController.h"

#include <map>

#include <spdlog/spdlog.h>

#include "engine/anim/StringHash.h"

namespace lumar::anim
{

// The plain name is tried before the layer prefix is stripped, so a state whose own name contains
// dots is still found. In layer "Base Layer", "Base Layer.Idle" matches no state as a whole, then
// loses its first 11 characters and is looked up again as "Idle". When two states share a name,
// the first one listed wins.
int AnimatorLayerDesc::FindState(std::string_view stateName) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
    {
        if (states[i].name == stateName)
            return static_cast<int>(i);
    }
    // "Layer.State" names the same state.
    if (stateName.size() > name.size() + 1 && stateName.substr(0, name.size()) == name &&
        stateName[name.size()] == '.')
        return FindState(stateName.substr(name.size() + 1));
    return -1;
}

// Depends on ComputeHashes having run since the names last changed, as it reads the stored values
// only. One argument serves both kinds of hash, and the first state matching either is returned.
int AnimatorLayerDesc::FindState(int hash) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
    {
        if (states[i].fullPathHash == hash || states[i].shortNameHash == hash)
            return static_cast<int>(i);
    }
    return -1;
}

// Returns -1 only for a layer without states. A defaultState that names no state falls back to
// index 0, so a layer with states can start playing.
int AnimatorLayerDesc::DefaultIndex() const
{
    if (states.empty())
        return -1;
    const int found = defaultState.empty() ? 0 : FindState(defaultState);
    return found < 0 ? 0 : found;
}

// The full path joins layer and state with a dot, so renaming a layer makes the full-path hash of
// each of its states stale until this runs again.
void AnimatorController::ComputeHashes()
{
    for (AnimatorLayerDesc& layer : layers)
    {
        for (AnimatorStateDesc& s : layer.states)
        {
            s.fullPathHash = StringToHash(layer.name + "." + s.name);
            s.shortNameHash = StringToHash(s.name);
        }
    }
}

AnimatorController AnimatorController::FromJson(const nlohmann::ordered_json& json,
                                                const std::function<ClipPtr(const std::string&)>& resolveClip)
{
    AnimatorController c;
    c.name = json.value("name", std::string());
    // Lives only during loading. States share ownership of the clips they use, and a clip no state
    // refers to is released on return. A repeated clip name replaces the earlier entry.
    std::map<std::string, ClipPtr> inlineClips;
    if (json.contains("clips"))
    {
        for (const auto& j : json.at("clips"))
        {
            auto clip = std::make_shared<AnimationClip>(AnimationClip::FromJson(j));
            inlineClips[clip->name] = clip;
        }
    }
    if (json.contains("parameters"))
    {
        for (const auto& j : json.at("parameters"))
        {
            AnimatorParameter p;
            p.name = j.at("name").get<std::string>();
            const std::string type = j.value("type", std::string("bool"));
            // A missing type counts as bool; an unrecognised one stops the load. Throwing a JSON
            // exception lets Parse handle it like malformed text.
            if (type != "bool" && type != "trigger")
                throw nlohmann::json::other_error::create(501, "unknown parameter type \"" + type + "\"",
                                                          nullptr);
            p.type = type == "trigger" ? ParameterType::Trigger : ParameterType::Bool;
            p.defaultValue = j.value("default", false);
            c.parameters.push_back(std::move(p));
        }
    }
    // "layers", and "states" in each layer, are required: at() throws when the key is absent,
    // whereas value() supplies a default.
    for (const auto& jl : json.at("layers"))
    {
        AnimatorLayerDesc layer;
        layer.name = jl.value("name", std::string("Base Layer"));
        layer.defaultState = jl.value("defaultState", std::string());
        for (const auto& js : jl.at("states"))
        {
            AnimatorStateDesc s;
            s.name = js.at("name").get<std::string>();
            s.speed = js.value("speed", 1.0f);
            if (js.contains("clip"))
            {
                const auto& jc = js.at("clip");
                if (jc.is_object())
                {
                    auto clip = std::make_shared<AnimationClip>(AnimationClip::FromJson(jc));
                    // An unnamed inline clip takes the name of its state.
                    if (clip->name.empty())
                        clip->name = s.name;
                    s.clip = clip;
                }
                else
                {
                    const std::string ref = jc.get<std::string>();
                    // Clips defined in the same document win over resolveClip, which is asked only
                    // for names not found there.
                    if (auto it = inlineClips.find(ref); it != inlineClips.end())
                        s.clip = it->second;
                    else if (resolveClip)
                        s.clip = resolveClip(ref);
                    // An unresolved clip is not fatal: the state stays in the list with a null
                    // clip, so transitions and lookups that name it still work.
                    if (!s.clip)
                        spdlog::warn("animator controller {}: clip {} of state {} not found", c.name, ref,
                                     s.name);
                }
            }
            layer.states.push_back(std::move(s));
        }
        if (jl.contains("transitions"))
        {
            for (const auto& jt : jl.at("transitions"))
            {
                AnimatorTransition t;
                t.from = jt.value("from", std::string());
                t.to = jt.at("to").get<std::string>();
                t.duration = jt.value("duration", 0.25f);
                // An explicit null means the same as leaving the key out: no exit time.
                if (jt.contains("exitTime") && !jt.at("exitTime").is_null())
                    t.exitTime = jt.at("exitTime").get<float>();
                if (jt.contains("conditions"))
                {
                    for (const auto& jc : jt.at("conditions"))
                    {
                        TransitionCondition cond;
                        cond.parameter = jc.at("parameter").get<std::string>();
                        cond.mode = jc.value("mode", std::string("If")) == "IfNot" ? ConditionMode::IfNot
                                                                                   : ConditionMode::If;
                        t.conditions.push_back(std::move(cond));
                    }
                }
                layer.transitions.push_back(std::move(t));
            }
        }
        c.layers.push_back(std::move(layer));
    }
    // Must follow the loop above, since it needs the final layer and state names.
    c.ComputeHashes();
    return c;
}

std::optional<AnimatorController>
AnimatorController::Parse(std::string_view text, std::string_view source,
                          const std::function<ClipPtr(const std::string&)>& resolveClip)
{
    try
    {
        return FromJson(nlohmann::ordered_json::parse(text), resolveClip);
    }
    catch (const nlohmann::json::exception& e)
    {
        // Covers syntax errors, missing keys, wrong types and the unknown parameter type alike.
        // Exceptions of other kinds, such as one thrown by resolveClip, pass through to the
        // caller.
        spdlog::error("failed to load animator controller {}: {}", source, e.what());
        return std::nullopt;
    }
}

} // namespace lumar::anim
