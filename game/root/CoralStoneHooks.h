#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "game/base/BigInteger.h"
#include "game/ui/menus/IProgressHud.h"
#include "game/progression/ICoralCameraFlight.h"
#include "game/progression/ICoralSetViews.h"
#include "game/progression/ICoralViews.h"
#include "game/progression/IStoneCamera.h"
#include "game/progression/IStoneObjects.h"
#include "game/progression/IStoneViews.h"

namespace ExpansionMap
{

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

// The game root's coral view and the sending upgrade cell, then the HUD's texts.
class CoralViewsService final : public ICoralViews
{
public:
    void OnRefreshCoralLifeTimeProgress(int coral_idx, float progress_time) override;
    void OnCoralLifeCoralResult(const BigInteger& income) override;
    void OnCoralBonusUpResult(const BigInteger& bonus, const std::string& icon) override;
    void OnCoralLevelUp() override;
    void OnRefresh() override;
    void RefreshCell(const std::any& cell) override;
    void ShowCellBonus(const std::any& cell, const BonusCellParam& param) override;
};

// The game root's stone view and the sending upgrade cell, then the HUD's texts.
class StoneViewsService final : public IStoneViews
{
public:
    void OnTapResult(const BigInteger& value) override;
    void OnArtifactTapResult(const BigInteger& value) override;
    void OnStoneBonusUpResult(const BigInteger& bonus) override;
    void OnStoneLevelupResult() override;
    void OnStoneEvolutionResult(bool evolved) override;
    void ShowCellBonus(const std::any& cell, const BonusCellParam& param) override;
};

} // namespace ExpansionMap
