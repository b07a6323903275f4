#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Easing.h"
#include "engine/ui/Tween.h"

#include <map>
#include <string>
#include <vector>

namespace lumar::ui
{

// A small state animator for UI objects: named states that fade (a CanvasGroup, added when
// missing) and scale the object over a duration on unscaled time; bool parameters pick a state
// when they change, triggers play the state of their name. Without configured states it knows
// "Show"/"Open" (fade and grow in) and "Hide"/"Close" (fade and shrink out, then deactivate), and
// the bool "IsOpen" plays "Open" / "Close".
class UiAnimator : public Component
{
public:
    struct State
    {
        std::string name;
        float duration = 0.2f;
        Ease ease = Ease::OutQuad;
        float alphaFrom = -1, alphaTo = -1; // < 0: alpha unchanged
        float scaleFrom = -1, scaleTo = -1; // < 0: scale unchanged
        bool deactivateAtEnd = false;
    };
    struct BoolBinding
    {
        std::string parameter;
        std::string onTrue;
        std::string onFalse;
    };

    std::vector<State> states;
    std::vector<BoolBinding> boolBindings;

    UiAnimator();
    UiAnimator(const UiAnimator& other);

    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    // Plays a state from its start; false when there is no such state.
    bool Play(const std::string& stateName);
    const std::string& currentState() const { return current; }
    bool IsPlaying() const { return tween && tween->IsActive(); }
    // 0..1 through the current state (1 once it finished).
    float normalizedTime() const;

    void OnDestroy() override;

private:
    const State* FindState(const std::string& stateName) const;

    std::map<std::string, bool> bools;
    std::string current;
    TweenHandle tween;
};

} // namespace lumar::ui
