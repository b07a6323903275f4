/*
 * Maps linear progress to eased progress and text names to the curves that do it. Evaluate clamps
 * its input first, so each formula can rely on t in [0, 1], then switches to one closed-form
 * expression per curve, with the piecewise bounce kept in a helper. EaseFromName works by
 * position, so its name table must keep the same order as the Ease enum. No state is kept between
 * calls.
 */
#include "engine/ui/Easing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace lumar::ui
{
namespace
{

// Four parabolas of equal steepness that meet at height 1. The first ends at t = 1 / 2.75, where
// 7.5625 * t * t = 1.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d)
    {
        // Recentres the arc on its lowest point, so it dips to 0.75 and is back at 1 when t = 2 /
        // 2.75.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

} // namespace

float Evaluate(Ease ease, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float c1 = 1.70158f;
    constexpr float c2 = c1 * 1.525f;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InSine:
        return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
        return std::sin(t * pi / 2);
    case Ease::InOutSine:
        return -(std::cos(pi * t) - 1) / 2;
    case Ease::InExpo:
        // The power alone gives about 0.001 at t = 0, so the end is returned exactly.
        return t == 0 ? 0.0f : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return t == 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t == 0 || t == 1)
            return t;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    // The back curves leave [0, 1]: here t = 0.5 gives about -0.088.
    case Ease::InBack:
        return (c1 + 1) * t * t * t - c1 * t * t;
    case Ease::OutBack:
        return 1 + (c1 + 1) * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::OutElastic:
        if (t == 0 || t == 1)
            return t;
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
    case Ease::Punch:
        if (t == 0 || t == 1)
            return 0.0f;
        return std::sin(t * pi * 3) * (1 - t);
    }
    return t;
}

Ease EaseFromName(std::string_view name)
{
    static const char* const kNames[] = {"linear",    "inquad",     "outquad",    "inoutquad", "incubic",
                                         "outcubic",  "inoutcubic", "insine",     "outsine",   "inoutsine",
                                         "inexpo",    "outexpo",    "inoutexpo",  "inback",    "outback",
                                         "inoutback", "outbounce",  "outelastic", "punch"};
    std::string lower;
    // std::tolower is undefined for negative values, hence the cast through unsigned char.
    for (char c : name)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (std::size_t i = 0; i < std::size(kNames); ++i)
    {
        // The index is the enum value: "OutBack" becomes "outback", found at 14, which is
        // Ease::OutBack.
        if (lower == kNames[i])
            return static_cast<Ease>(i);
    }
    return Ease::Linear;
}

} // namespace lumar::ui
