#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"

namespace lumar::anim
{

enum class ParameterType
{
    Bool,
    Trigger,
};

struct AnimatorParameter
{
    std::string name;
    ParameterType type = ParameterType::Bool;
    bool defaultValue = false;
};

enum class ConditionMode
{
    If,    // bool true, or trigger set (the trigger is consumed when the transition is taken)
    IfNot, // bool false
};

struct TransitionCondition
{
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
};

struct AnimatorTransition
{
    std::string from; // state name; "" for any state
    std::string to;
    float duration = 0.25f;        // fraction of the source state's length
    std::optional<float> exitTime; // normalised time of the source at or after which it may fire
    std::vector<TransitionCondition> conditions; // all must hold
};

struct AnimatorStateDesc
{
    std::string name;
    ClipPtr clip; // may be null: a state with no motion (length 1 s, not looping)
    float speed = 1.0f;
    int fullPathHash = 0;  // StringToHash("layer.name")
    int shortNameHash = 0; // StringToHash("name")
};

struct AnimatorLayerDesc
{
    std::string name = "Base Layer";
    std::string defaultState; // first state when empty
    std::vector<AnimatorStateDesc> states;
    std::vector<AnimatorTransition> transitions;

    // Index of the state by name, full-path hash or short-name hash; -1 when absent.
    int FindState(std::string_view name) const;
    int FindState(int hash) const;
    int DefaultIndex() const;
};

// The authored state machine an Animator plays: layers of named states over clips, parameters
// and the transitions between states.
struct AnimatorController
{
    std::string name;
    std::vector<AnimatorLayerDesc> layers;
    std::vector<AnimatorParameter> parameters;

    // Reads the controller format (clips inline or through `resolveClip` by name / path):
    //   {"name": "fish", "parameters": [{"name": "IsOpen", "type": "bool"}, {"name": "Up", "type":
    //   "trigger"}],
    //    "clips": [{"name": "swim", "length": 1, "loop": true}],
    //    "layers": [{"name": "Base Layer", "defaultState": "Idle",
    //                "states": [{"name": "Idle", "clip": "swim", "speed": 1}],
    //                "transitions": [{"from": "", "to": "Idle", "duration": 0.25, "exitTime": 0.9,
    //                                 "conditions": [{"parameter": "Up", "mode": "If"}]}]}]}
    // A state whose "clip" is an object holds that clip inline. Throws nlohmann::json::exception
    // on malformed input.
    static AnimatorController FromJson(const nlohmann::ordered_json& json,
                                       const std::function<ClipPtr(const std::string&)>& resolveClip = {});
    // Same from text; nullopt (and a log line naming `source`) when it does not parse.
    static std::optional<AnimatorController>
    Parse(std::string_view text, std::string_view source,
          const std::function<ClipPtr(const std::string&)>& resolveClip = {});

    // Fills the state hashes from the layer and state names (FromJson does this).
    void ComputeHashes();
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

} // namespace lumar::anim
