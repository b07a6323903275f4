#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap
{

// The title screen (TITLE_UI): its button starts play once taps are accepted again, 0.3 s of game
// time after the title was shown. The back key is ignored while it shows.
class CTitlePage : public lumar::Component
{
public:
    // Shows the title, blocks taps for 0.3 s, turns the camera, stops world taps and the back key.
    static void Show();

    void Refresh();
    void DealyedTouchEnableSetup();
    // The title button's click.
    void OnStart();
    void EnterGamePlay();

    void Awake() override;

    bool isTouchEnable = false;
};

} // namespace ExpansionMap
