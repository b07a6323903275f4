#pragma once

#include <string_view>

namespace lumar::ui
{

enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
    Punch, // 0 → 1 → 0 with decaying swings; for scale punches
};

// Eased progress for t in [0, 1] (t is clamped). Ease(0) = 0 and Ease(1) = 1 except Punch (0 at both ends).
float Evaluate(Ease ease, float t);

// The ease of that name ("OutBack", "linear", case-insensitive); Linear when unknown.
Ease EaseFromName(std::string_view name);

} // namespace lumar::ui
