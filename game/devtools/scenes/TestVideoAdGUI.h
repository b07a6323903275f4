#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/devtools/scenes/DevGuiPanel.h"

namespace ExpansionMap
{

class CVideoAdManager;

// A rewarded video on demand through the scene's video front end: whether one is ready, the test
// flag, and the last outcome as "True" or "False".
class TestVideoAdGUI : public lumar::Component
{
public:
    std::string testVideoResult;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { gui.Hide(); }
    // Shows a video with the network check on.
    void ShowVideo();
    // Flips the front end's test flag.
    void ToggleTestFlag();
    CVideoAdManager* videoAdManager() const;

private:
    DevGuiPanel gui;
};

} // namespace ExpansionMap
