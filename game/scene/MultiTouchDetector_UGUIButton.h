#pragma once

#include <unordered_map>

#include "engine/core/Weak.h"
#include "engine/ui/Fwd.h"
#include "game/scene/MultiTouchDetector.h"

namespace ExpansionMap
{

// Keeps UI buttons from reacting to a multi-finger touch: a touched button is disabled until every
// finger is up, then gets back the enabled flag it had before.
class MultiTouchDetector_UGUIButton : public MultiTouchDetector
{
public:
    void OnMultiTouchBegan(lumar::GameObject* element) override;
    void OnMultiTouchEnded(lumar::GameObject* element) override;

    struct PrevEnable
    {
        lumar::Weak<lumar::ui::Button> button; // tells a destroyed button's entry
        bool enabled = true;
    };
    // Enabled flag of each disabled button before the multi-finger touch.
    std::unordered_map<const lumar::ui::Button*, PrevEnable> prevEnable;
};

} // namespace ExpansionMap
