#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/platform/Input.h"
#include "engine/render/Fwd.h"

namespace ExpansionMap
{

class CUser;

// A finger lifted over the open aquarium taps the game (SCREEN_TAP, at most one per tapInterval of the
// scaled game clock), and every lifted finger shows a touch effect (GEN_EFFECT_POOL with TOUCH) while
// the photo popup is not shown. While drags turn the camera, a finger that went further than
// kDragSlop from where it came down does not tap. Lives on the player object.
class CTouchManager : public lumar::Component
{
public:
    static constexpr int MAX_ALLOWED_TOUCH_COUNT = 3;
    // Distance along the UI camera's ray at which the touch effect appears.
    static constexpr float kEffectDistance = 8.0f;
    // Pixels a finger may move on either axis and still tap while drags turn the camera (the camera's
    // own tap-to-focus allows as much).
    static constexpr float kDragSlop = 10.0f;

    // Keeps the user, resets the tap clock to now, has the touch-effect pool made (MAKE_EFFECT_POOL)
    // and follows the photo popup (SHOW_POPUP_CAMERA / HIDE_POPUP_CAMERA) for the effect switch.
    void Initialize(CUser& owner);

    // SCREEN_TAP, unless the last one went less than tapInterval ago (a tap at the interval, give or
    // take a microsecond of clock rounding, is sent).
    void TapAction();
    // GEN_EFFECT_POOL (TOUCH, the world point kEffectDistance along the UI camera's ray through pos),
    // while the effect is on.
    void TapEffect(glm::vec2 pos);
    void EnableTapEffect() { enable_effect = true; }
    void DisableTapEffect() { enable_effect = false; }

    bool IsTouchAllowOnDevice(const lumar::platform::Touch& touch) const;
    bool IsTouchAllowOnEditor() const;
    // The lifted fingers among the first MAX_ALLOWED_TOUCH_COUNT touches of this frame.
    void TouchOnDevice();
    // The same for a release of the primary mouse button.
    void TouchOnEditor();
    // The per-frame step (the touch variant; the mouse is touch 0).
    void TouchControl() { TouchOnDevice(); }

    void Update() override { TouchControl(); }

    CUser* user = nullptr;
    bool enable_effect = true;
    int allowTapPerSec = 10;
    float tapInterval = 0.1f;     // s of scaled game time
    double prevSentTapTime = 0.0; // scaled game clock of the last SCREEN_TAP

private:
    // Follows a touch's way from its Began; true when the touch is lifted having dragged past the slop.
    bool TrackDrag(const lumar::platform::Touch& touch);

    struct FingerDown
    {
        int fingerId = 0;
        glm::vec2 at{0.0f};
        bool dragged = false;
    };
    std::vector<FingerDown> fingersDown_;
};

} // namespace ExpansionMap
