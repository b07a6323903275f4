#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class CGatewayPage;

// The gateway's loading bar: over 5 s of game time the bar moves from POS_INIT to POS_TARGET and
// the text counts to "100%", then waits there until the game has loaded; then, 0.2 s after showing
// "100%", the loading group plays its animation state "UI_Intro". While paused nothing moves.
class CGatewayLoadingUI : public lumar::Component
{
public:
    static constexpr glm::vec2 POS_INIT{0.0f, -85.0f};
    static constexpr glm::vec2 POS_TARGET{0.0f, 35.0f};
    static constexpr float kDuration = 5.0f;      // seconds of game time from 0 % to 100 %
    static constexpr float kFinishSeconds = 0.2f; // "100%" shows this long before the animation
    static constexpr const char* kIntroState = "UI_Intro";

    // Finds the page and the loading group, the bar and the text; shows "0%" with the bar at start.
    void Awake() override;
    // Starts Progress and reports the Splash event.
    void Start() override;

    // Pauses and resumes the bar (the version check pauses it while it waits).
    void Stop() { pause = true; }
    void Play() { pause = false; }
    // The game has loaded: the bar finishes, whatever its progress.
    void Finish();
    void OnGameLoadingFinished();

    lumar::Routine Progress();

    CGatewayPage* gatewayPage = nullptr;
    lumar::GameObject* obj_loading = nullptr;     // "Main_Container/Loading"
    lumar::GameObject* obj_loading_bar = nullptr; // ".../Loading_Set/Loading_Bar/BG"
    lumar::ui::Text* text_loading = nullptr;      // ".../Loading_Set/Loading_Bar/Loading_Text"
    bool isReadyToPlay = false;
    float speed = 1.0f;
    bool pause = false;

private:
    void SetBar(glm::vec2 position);
    void SetPercent(int percent);
};

} // namespace ExpansionMap
