#pragma once

#include "game/progression/ICoralCameraFlight.h"
#include "game/progression/ICoralSetViews.h"

namespace ExpansionMap
{

// Fills the coral-set and stone hooks of game/progression with the map's objects, the camera and the
// screen registry: the coral root, the stone object (and its STONE_CREATE), the speech bubble on
// "UI_StoneTalk", the stone's faces and the coral camera flight.
void FillCoralAndStoneHooks();

// The coral view on the map's coral root.
class CoralSetViewsService final : public ICoralSetViews
{
public:
    lumar::Transform* FindCoralRoot() override;
    void OnCoralCreateResult() override;
};

// The camera manager flies to a coral piece and back to the stone view.
class CoralCameraFlightService final : public ICoralCameraFlight
{
public:
    void SaveTouchEnable() override;
    void SetCameraFocus(lumar::Transform& target, const CoralCameraFocus& focus) override;
    void FocusStoneView() override;
    void LoadTouchEnable() override;
};

// Fills the progress views' hooks with the main HUD's redraws and effects, the notification pool's
// toasts and the floating vitality text of a tap.
void FillProgressViewHooks();

} // namespace ExpansionMap
