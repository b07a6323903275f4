#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Routine.h"
#include "game/base/CSingletonMonobehaviour.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/progression/ArtifactDefine.h"
#include "game/progression/ArtifactModel.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{
class CUser;
} // namespace ExpansionMap

namespace ExpansionMap::Artifact
{

// The player's artifacts: one model per saved entry, their scene objects, the three ability sums
// (automatic taps, the income factor, the cool-time decrease), the one automatic-tap loop, and the
// unlocks and level-ups paid in pearls through the server. Reaches the screens through IArtifactViews.
class ArtifactManager : public CSingletonMonobehaviour<ArtifactManager>
{
public:
    using ACTIVATE_STATE = Define::ACTIVATE_STATE;

    static constexpr float kTapIntervalSeconds = 1.0f;
    // The most the cool-time artifacts may shorten a cool-down, so that none becomes zero.
    static constexpr float kMaxCooltimeDecrease = 0.9f;
    // The level-up scene's waits (seconds of game time).
    static constexpr float kCameraViewSeconds = 0.75f;
    static constexpr float kBeforeLevelUpSeconds = 1.0f;
    static constexpr float kAfterLevelUpSeconds = 1.5f;
    static constexpr glm::vec4 kColorEnable{0.0f, 191.0f / 255.0f, 165.0f / 255.0f, 1.0f};
    static constexpr glm::vec4 kColorDisable{0.0f, 0.0f, 0.0f, 30.0f / 255.0f};

    ArtifactManager() = default;
    // A copy (of a copied object) starts without models; it is initialised on its own.
    ArtifactManager(const ArtifactManager& other) : CSingletonMonobehaviour<ArtifactManager>(other) {}
    ArtifactManager& operator=(const ArtifactManager&) = delete;

    // Keeps the user and registers the handlers; asks for the artifact effect's pool.
    void Initialize(CUser& owner);
    // One model per saved entry with a row and a model (others are skipped with a log line).
    void CreateModel();
    // Links each model to its object below the map (a missing object is logged; the model works on).
    void CreateArtifactObject();
    void CalculateArtifactAbilityOfAll();
    void CalculateArtifactAbility(Define::SKILL_KIND kind);

    // The model of that artifact; nullptr when there is none.
    CModel* GetModel(int idx) const;
    bool TryGetData(int idx, CModel*& model) const;
    const std::vector<std::unique_ptr<CModel>>& Models() const { return models; }
    // One level more (clamped at the maximum), then the HUD's incomes.
    void IncreaseLevel(CModel& model);
    // Sets the level that a paid request asked for; a level at or below the current one changes
    // nothing (an answer that came twice). True when the level changed; the save is written at once.
    bool ApplyPaidLevel(CModel& model, int askedLevel);
    void RefreshCells();
    static glm::vec4 GetStateColor(ACTIVATE_STATE state);
    // The cell's state of a model at the saved stone level.
    static ACTIVATE_STATE StateOf(const CModel& model, int stoneLevel);

    // The handlers of BUY_ARTIFACT and LEVELUP_ARTIFACT (currency, artifact idx, cost).
    void OnUnlockArtifact(SHOP_PURCHASE_CURRENCY currency, int idx, int cost);
    void OnLevelUpArtifact(SHOP_PURCHASE_CURRENCY currency, int idx, int cost);
    void OnStoneLevelUp() { RefreshCells(); }

    // The level-up scene of a model's object (the previous one, if running, is ended first).
    void PlayLevelUpScene(CModel& model);
    void SendMessage(GAME_MESSAGE message, const GameMessageArgs& args = EmptyGameMessageArgs());

    // The income factor, 1 without a manager.
    static float IncreaseFactor();
    // The cool-time decrease (0 .. kMaxCooltimeDecrease), 0 without a manager.
    static float CooltimeDecrease();
    // 1 minus the cool-time decrease: what every cool-down is multiplied by.
    static float CooltimeFactor() { return 1.0f - CooltimeDecrease(); }

    // The automatic taps: one ARTIFACT_TAP with the tap sum per second of game time, the remainder
    // of a long frame carried.
    void Update() override;

    CUser* user = nullptr;
    float Arfiact_IncreaseAmount = 0.0f;
    float Arfiact_TapAmount = 0.0f;
    float Arfiact_CooltimeDecrease = 0.0f;

private:
    // The payment of one step out of the model's level; the asked level is set on the answer.
    void Pay(CModel& model, uint8_t contentsType, int cost, bool isUnlock);
    lumar::Routine LevelUpScene(CModel& model);

    std::vector<std::unique_ptr<CModel>> models;
    std::map<int, CModel*> idx_model;
    double tapTimer = 0.0; // seconds toward the next tap
    lumar::RoutineHandle levelUpScene;
};

} // namespace ExpansionMap::Artifact
