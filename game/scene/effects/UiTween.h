#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Easing.h"

namespace ExpansionMap
{

// One tween of the UI kit kind: it plays while enabled from `from` to `to` over `duration` seconds
// (game time, or unscaled with ignoreTimeScale) and disables itself at the end when played once.
// Alpha and Color act on the object's ui::Graphic (Alpha on its CanvasGroup when it has one),
// Position, Rotation (Euler degrees) and Scale on the local transform (x, y, z of the values), and
// Transform moves and turns between the fromTransform and toTransform placements.
class UiTween : public lumar::Component
{
public:
    enum class Kind
    {
        Alpha,
        Color,
        Position,
        Rotation,
        Scale,
        Transform,
    };
    enum class Style
    {
        Once,
        Loop,
        PingPong,
    };

    void Update() override;

    // Back to the start of the current direction and shown there; play state unchanged.
    void ResetToBeginning();
    // Plays towards `to` from where it is (enables it).
    void PlayForward();
    // Shows the tween at progress 0..1.
    void Sample(float factor);

    Kind kind = Kind::Position;
    Style style = Style::Once;
    lumar::ui::Ease ease = lumar::ui::Ease::Linear;
    glm::vec4 from{0.0f};
    glm::vec4 to{1.0f};
    float duration = 1.0f; // s
    float delay = 0.0f;    // s before each play from the beginning
    bool ignoreTimeScale = false;
    lumar::Weak<lumar::Transform> fromTransform;
    lumar::Weak<lumar::Transform> toTransform;

    float factor() const { return factor_; }
    bool forward() const { return direction_ > 0.0f; }

private:
    float factor_ = 0.0f;
    float direction_ = 1.0f;
    float delayLeft_ = 0.0f;
};

} // namespace ExpansionMap
