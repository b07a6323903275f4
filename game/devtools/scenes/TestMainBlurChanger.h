#pragma once

#include "engine/core/Component.h"
#include "game/devtools/scenes/DevGuiPanel.h"

namespace ExpansionMap
{

// Swaps every blurred backdrop among its children (inactive ones too) for the live blur: each gets an
// ApplyBlurUV, and the backdrop itself is disabled.
class TestMainBlurChanger : public lumar::Component
{
public:
    void OnEnable() override;
    void OnDisable() override { gui.Hide(); }
    // Returns how many backdrops it changed.
    int Change();

private:
    DevGuiPanel gui;
};

} // namespace ExpansionMap
