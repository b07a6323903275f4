#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/base/BigInteger.h"
#include "game/economy/LevelStep.h"
#include "game/frame/GameMessageArgs.h"

namespace ExpansionMap
{

class CCoral;
class CUser;
class Coral;
class RefCoral;
class RefCoralUnlockCondition;

// The corals of the player: pays their income once per second of unscaled time, buys and levels them
// through the coral messages, rebuilds saved corals of another balance version at start-up, and answers
// the static queries of the views and other managers over the current player's records.
class CCoralManager : public lumar::Component
{
public:
    enum class STATE
    {
        NONE = 0,
        LOCK = 1,
        UNLOCK = 2, // buyable
        HAVE = 3,   // owned
    };
    using BonusCellParam = ExpansionMap::BonusCellParam;

    // The error line of a level-up at the maximum level.
    static constexpr const char* kMaxLevelError = "코랄 레벨이 최대치 입니다";

    // Keeps the user, registers the handlers, rebuilds every saved coral for the current balance
    // version and saves at once.
    void Initialize(CUser& owner);
    void RegisterHandlers();
    // One scene coral per record, in order (the composition root calls it after every manager is
    // initialised).
    void CreateCorals(const std::vector<Coral>& coralDatas);
    // One income payment: the income of all corals is added to the vitality and shown.
    void UpdateCoral();
    void UpdateCoralUI(int coral_idx, float progress_time);
    // Reports every owned coral (unlocked, and its level) to the unlock progress.
    void RefreshFishUnlockAction();

    void OnPostCreateUser();
    // BUY_CORAL (const RefCoral*, the sending cell).
    void OnBuy(const GameMessageArgs& args);
    // LEVELUP_CORAL (const RefCoral*, int levels, the sending cell).
    void OnLevelup(const GameMessageArgs& args);
    // LEVELUP_CORAL_TEST (const RefCoral*, int levels, bool play the effect).
    void OnLevelup_TestPanel(const GameMessageArgs& args);

    void Update() override;

    // Static queries over the current player's records.
    static bool IsHave(int idx);
    static Coral* Find(int idx);
    static int GetCoralLevel(int refCoralIdx);
    static BigInteger GetCoralValue(int refCoralIdx);
    static BigInteger GetCoralValueAll();
    static BigInteger GetUpgradeCost(int refCoralIdx, int howManyLevelsToBuy);
    static STATE GetState(int idx);
    static bool IsMeetAllCondition(int unlock_coral_id);
    static bool IsMeetCondition(const RefCoralUnlockCondition& condition);
    static int GetProgress(const RefCoralUnlockCondition& condition);
    static std::string GetConditionTextWithProgress(const RefCoralUnlockCondition& condition, int progress);
    static float GetProgressToBonusLevel(int coral_idx);
    static int GetMaxFishLiveCount();

    // The level step (game/economy's CCoralBalanceManager): committed only when it succeeds; a failure
    // logs its line, changes nothing and gives nullopt. Safe on worker threads over records of their own.
    static std::optional<BonusCellParam> MakeCoralUpgrade(Coral& coral, int wantLevel);
    static std::optional<BonusCellParam> CalculateByLevelup(Coral& coral, const RefCoral& refCoral,
                                                            int prev_level, int addedLevel);
    // The record itself when computed with the current balance version, else the record rebuilt from
    // the nearest level-cache line at or below its level and replayed to it; the bonus count stays as
    // saved.
    static Coral ResetBalance(const Coral& coral);

    CUser* user = nullptr;
    std::vector<CCoral*> corals;
    float time = 0.0f;     // unscaled seconds toward the next payment
    float cooltime = 1.0f; // the payment interval in seconds

private:
    // Adds a new level-1 record and its scene coral, and reports the purchase.
    Coral& AddCoral(const RefCoral& refCoral);
    void PlayEffectSound(std::string_view sound);
};

} // namespace ExpansionMap
