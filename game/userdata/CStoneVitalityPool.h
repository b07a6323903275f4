#pragma once

#include <deque>
#include <string>

namespace ExpansionMap
{

// The floating vitality text after a tap. Its screen (EFFECT_VITALITY) comes with the UI; until then
// this records what would be shown: at most kPoolSize texts at a time, each for kShowSeconds, the
// oldest ending at once when a sixth is asked for.
class CStoneVitalityPool
{
public:
    static constexpr int kPoolSize = 5;
    static constexpr float kShowSeconds = 2.0f;

    struct Shown
    {
        std::string text;
        float position_x = 0, position_y = 0, position_z = 0; // world position
        float scale_x = 1, scale_y = 1;
        float shownAt = 0; // unscaled seconds
    };

    static void Show(const std::string& text, float position_x, float position_y, float position_z, float scale_x,
                     float scale_y);
    // The texts on screen now (ended ones dropped).
    static const std::deque<Shown>& Visible();
    static void Clear();
};

} // namespace ExpansionMap
