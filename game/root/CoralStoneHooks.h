#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "game/base/BigInteger.h"
#include "game/ui/menus/IProgressHud.h"
#include "game/progression/ICoralCameraFlight.h"
#include "game/progression/ICoralSetViews.h"

namespace ExpansionMap
{

// Fills the coral-set and stone hooks of game/progression with the map's objects, the camera and the
// screen registry: the coral root, the stone object (and its STONE_CREATE), the speech bubble on
// "UI_StoneTalk", the stone's faces and the coral camera flight.
void FillCoralAndStoneHooks();

// The progress views' HUD: the main HUD's redraws and effects, the notification pool's toasts, the
// floating vitality text of a tap, and the registry's photo popup.
class ProgressHudService : public IProgressHud
{
public:
    void RefreshVitality() override;
    void RefreshVitalitySec() override;
    void EffectVitalitySec() override;
    void RefreshVitalityTap() override;
    void EffectVitalityTap() override;
    void RefreshFish() override;
    void EffectFish() override;
    void EffectVitalityGet(const BigInteger& vitality) override;
    void ShowToast(const std::string& text, const std::string& icon) override;
    void ShowTapLabel(const std::string& amount, const glm::vec3& world, float scaleX, float scaleY) override;
    bool IsPhotoPopupOpen() override;
};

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

} // namespace ExpansionMap
