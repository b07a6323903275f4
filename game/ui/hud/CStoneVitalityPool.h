#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class CAutoDestroyGameObjectPool;

// One floating vitality text: keeps the text element of its child "Text" (and of "Shadow", a darker
// copy drawn behind it, when there is one).
class CStoneVitality : public lumar::Component
{
public:
    CStoneVitality() = default;
    // A copy finds the text of its own object in Awake.
    CStoneVitality(const CStoneVitality& other) : lumar::Component(other) {}

    void Awake() override;
    void Refresh(const std::string& text);

    lumar::ui::Text* textVitality = nullptr;
    lumar::ui::Text* textShadow = nullptr;
};

// The controller of the EFFECT_VITALITY screen: the floating amount texts shown after a tap, copies of
// its child "effect" (at most kPoolSize at a time, each kShowSeconds of game time; one more ends the
// oldest at once).
class CStoneVitalityPool : public lumar::Component
{
public:
    static constexpr short kPoolSize = 5;
    static constexpr float kShowSeconds = 2.0f;
    static constexpr const char* kTemplate = "effect";

    void Awake() override;

    // Shows a copy with the text at the world point (through the main camera, in canvas space) with
    // the given scale. Nothing without the template.
    void Refresh(const std::string& text, float position_x, float position_y, float position_z, float scale_x,
                 float scale_y);
    // Shows the EFFECT_VITALITY screen and refreshes its pool; nothing without a screen registry.
    static void Show(const std::string& text, float position_x, float position_y, float position_z,
                     float scale_x, float scale_y);

    CAutoDestroyGameObjectPool* pool = nullptr;
};

} // namespace ExpansionMap
