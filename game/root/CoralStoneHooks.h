#pragma once

#include "game/progression/ICoralCameraFlight.h"
#include "game/progression/ICoralSetViews.h"
#include "game/progression/IStoneCamera.h"
#include "game/progression/IStoneObjects.h"

namespace ExpansionMap
{

// The coral view on the map's coral root.
class CoralSetViewsService final : public ICoralSetViews
{
public:
    lumar::Transform* FindCoralRoot() override;
    void OnCoralCreateResult() override;
};

// The map's stone object (and its STONE_CREATE), its faces and the speech bubble on "UI_StoneTalk".
class StoneObjectsService final : public IStoneObjects
{
public:
    void CreateStone(Stone& stoneData) override;
    void CreateStoneTalk() override;
    void ShowStoneTalk() override;
    void HideStoneTalk() override;
    void PlayAnimationRandomFace(int face) override;
    void PlayAnimationTap() override;
    void PlayAnimationWakeUp() override;
};

// The camera manager and the screen registry around the evolution scene; the orbit camera's cast.
class StoneCameraService final : public IStoneCamera
{
public:
    void BeginEvolutionScene() override;
    void EndEvolutionScene() override;
    std::optional<bool> CastTowardStone(const lumar::Transform& target) override;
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
