#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/base/BigInteger.h"
#include "game/economy/LevelStep.h"
#include "game/frame/GameMessageArgs.h"

namespace ExpansionMap
{

class CUser;
class Stone;
class UserData;

// The player's stone: taps, level-ups with the bonus steps, the two evolutions that expand the map, the
// stone's visibility from the camera and its random faces.
class CStoneManager : public lumar::Component
{
public:
    enum class TAP_INPUT_STATE
    {
        AVAILABLE = 0,
        IGNORE = 1,
    };
    enum class ANIMATION_TYPE
    {
        TAP = 0,
        ARTIFACT = 1,
        SLEEP = 2,
        WAKEUP = 3,
    };
    using BonusCellParam = ExpansionMap::BonusCellParam;

    static constexpr const char* kMaxLevelError = "스톤 레벨이 최대치 입니다";
    static constexpr float kEvolutionSeconds = 6.0f;
    static constexpr float kCameraReturnSeconds = 1.0f;

    // Keeps the user, accepts taps, rebuilds the stone for the current balance version and registers
    // the handlers.
    void Initialize(CUser& owner);
    void RegisterHandlers();
    // The stone's scene object and view (the composition root calls it after every manager is
    // initialised).
    void CreateStone(Stone& stoneData);

    // The value of one tap: the stone's vitality x the income multiplier.
    static BigInteger GetStoneValue();
    static BigInteger GetUpgradeCost(int howManyLevelsToBuy);
    // The level step (game/economy's CStoneBalanceManager) on that record's stone: committed only when
    // it succeeds; a failure logs its line, changes nothing and gives nullopt. Also run by the balance
    // calculator on records of its own.
    static std::optional<BonusCellParam> MakeStoneUpgrade(UserData& userData, int wantLevel);
    static std::optional<BonusCellParam> CalculateByLevelup(UserData& userData, int prev_level,
                                                            int addedLevel);
    static bool IsStoneLooking() { return isStoneLooking; }

    // The stone's level to the unlock progress.
    void SendUnlockAction();
    void SendUnlockSkill(int stoneLevel, bool isShowPopup);
    void SendEvolution(int stoneLevel);
    void ShowStoneFaceAnimRandom();

    void OnPostCreateUser();
    void OnTap();
    void OnArtifactTap(float factor);
    // STONE_EVOLUTION_ACTION: evolves once when the level reached the next evolution level.
    void OnEvolutionCheck(int stoneLevel);
    void OnLevelup(int levels, const std::any& cell);
    void OnLevelupTest(int levels);
    void OnAnimation(ANIMATION_TYPE type);

    void Start() override;
    void Update() override;

    CUser* user = nullptr;
    TAP_INPUT_STATE inputState = TAP_INPUT_STATE::AVAILABLE;
    lumar::Weak<lumar::Transform> refStoneTransform; // the stone's camera target, from STONE_CREATE
    float timer_facerandom = 0.0f;
    static inline bool isStoneLooking = false;

private:
    // The stone rebuilt from the nearest level-cache line at or below its level and replayed to it, when
    // it was computed with another balance version.
    void ResetBalance();
    void PlayEvolutionScene();
    lumar::Routine EvolutionRoutine(float duration);
    lumar::Routine StoneRenderCheck();
    // The live reports of the levels from oldLevel + 1 to newLevel.
    void ReportLevelsReached(int oldLevel, int newLevel);
};

} // namespace ExpansionMap
