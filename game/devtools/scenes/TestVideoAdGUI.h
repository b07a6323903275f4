#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/devtools/scenes/DevGuiPanel.h"

namespace ExpansionMap
{

// A rewarded video on demand through the game's video service, and its outcome as "True" or
// "False".
class TestVideoAdGUI : public lumar::Component
{
public:
    std::string testVideoResult;

    void OnEnable() override;
    void OnDisable() override { gui.Hide(); }
    // Shows a video with the network check on.
    void ShowVideo();

private:
    DevGuiPanel gui;
};

} // namespace ExpansionMap
