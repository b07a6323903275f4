#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class RefFishUnlockCondition;

// One unlock condition line of the fish screens: a check mark (the image "CheckBox/Icon") tinted by
// whether the condition is complete, and the condition text with its progress (its own text).
class CFishUnlockConditionSlot : public lumar::Component
{
public:
    static constexpr const char* kCheckSprite = "IC_Check";
    // The registry's tap colours: green when complete, plain white otherwise (0-255).
    static constexpr glm::u8vec4 kColorComplete{46, 122, 144, 175};
    static constexpr glm::u8vec4 kColorIncomplete{255, 255, 255, 255};

    // Finds the check image and the text.
    void Initialize();
    void Refresh(const RefFishUnlockCondition& condition);
    // The check sprite at its native size, tinted by completion (a stored progress of at least the
    // amount).
    void SetUnlockSprite(const RefFishUnlockCondition& condition);

    lumar::ui::Image* spriteUnlockState = nullptr;
    lumar::ui::Text* labelCondition = nullptr;
};

} // namespace ExpansionMap
