#pragma once

#include <string_view>

namespace ExpansionMap
{

// What the title and the HUD ask of the camera; each does nothing (or answers false) while there is
// no camera rig.
class IHudCamera
{
public:
    static constexpr std::string_view kServiceName = "IHudCamera";
    virtual ~IHudCamera() = default;

    // The title shows: the camera to the INTRO view, orbit animation.
    virtual void FocusIntroView() = 0;
    // The bottom bar or the menu opens: the camera to the STONE view in KEEP mode.
    virtual void FocusStoneKeepMode() = 0;
    // Whether the orbit camera takes touch control (the view button's icon).
    virtual bool IsTouchEnabled() = 0;
    virtual void SetTouchEnabled(bool enable) = 0;
    // The view-reset button: the stone view over 0.5 s, touch control off.
    virtual void ResetView() = 0;
    // Whether an orbit camera exists (the menu's camera limit follows it while it opens).
    virtual bool HasOrbitCamera() = 0;
    // The screen height below which the orbit camera keeps the stone while the menu is open.
    virtual void SetOrbitLimitPosY(float limitPosY) = 0;
};

} // namespace ExpansionMap
