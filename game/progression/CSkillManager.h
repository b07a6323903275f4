#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/base/BigInteger.h"
#include "game/frame/GameMessageArgs.h"
#include "game/tables/BoostEnums.h"

namespace ExpansionMap
{

class CUser;
class ISkillView;
class RefSkill;
class RefSkillLevel;
class Skill;

// The player's skills: unlocks by stone level, runs and cool-downs (followed once per frame from the
// saved times, and started again from them on every game entry), the automatic taps, the whale's
// payout, the income factor of PRODUCT_INCREASE, the rewarded-video recharge and the pearl-paid
// level-ups. A component of the player object; its view and the services above come through
// ISkillServices.
class CSkillManager : public lumar::Component
{
public:
    // A saved end more than this far ahead is cut back on game entry (the cool-down follows the run).
    static constexpr float kMaxRunAheadSeconds = 180.0f;
    // The least cool-time factor: no artifact sum makes a cool-down vanish.
    static constexpr float kMinCoolTimeFactor = 0.1f;
    static constexpr float kAutoTapEffectScale = 1.4f;
    static constexpr const char* kMaxLevelError = "스킬 레벨이 최대치 입니다";
    static constexpr const char* kCurrencyError = "스킬 비용 재화 타입에 따른 로직을 추가해 주세요.";
    static constexpr const char* kRechargeCooldownError = "재사용 대기중입니다";

    // Keeps the user and registers the handlers.
    void Initialize(CUser& owner);

    // The income factor of the running skills of that type: the product of their levels' multipliers,
    // 1 when none runs (and before the clock is synchronised).
    static float GetBonusValue(SKILL_TYPE type);
    // The skill's description at that level (the level row's values in the row's text); empty for a
    // missing level row or a type without values.
    static std::string GetDesc(const RefSkill& refData, const RefSkillLevel* refDataLevel);
    // Whether some saved skill runs or cools down (the recharge button is usable only then).
    static bool IsActiveRecharge();
    // 1 minus the artifacts' cool-time decrease, kept in [kMinCoolTimeFactor, 1].
    float GetCoolTimeDecrease() const;

    void OnEnterGame();
    // Every skill row not owned whose unlock level is reached (in table order) unlocks.
    void OnUnlock(int stoneLevel, bool isShowPopup);
    void OnActivateSkill(int idx);
    void OnLevelup(int idx);
    void OnRechargeSkill();
    void OnRechargeSkill_Test();
    void OnChangeCoolTime();

    CUser* user = nullptr;
    ISkillView* view = nullptr;
    // A rewarded video for the recharge is on screen: a second request is refused.
    bool rechargePending = false;

private:
    Skill* FindSkill(int idx) const;
    // On entry: a saved skill's level and times brought inside the table and the clock (logged).
    static void Repair(Skill& skill, const RefSkill& row);
    // The unlock popups of rows[from..], one after the other.
    void ShowUnlockPopups(std::vector<int> idxs, std::size_t from);
    void OnStartRoutine_Duration(int idx, bool is_init);
    void OnStartRoutine_Cooldown(int idx);
    void OnStartCooldown_Recharge();
    // A level-up paid by the server: the asked level, once.
    void OnLevelupPaid(int idx, int level);
    void Recharge();
    void PlayEnv(int idx, const std::string& key);
    void RestoreEnv(int idx);
    // Adds the amount to the vitality and marks the save.
    void Pay(const BigInteger& amount);

    lumar::Routine RunRoutine(int idx);
    lumar::Routine AutoTapRoutine(int idx);
    lumar::Routine PayoutRoutine(int idx, bool is_init);
    lumar::Routine CooldownRoutine(int idx);
    lumar::Routine RechargeCooldownRoutine();

    std::map<int, lumar::RoutineHandle> runRoutines;
    std::map<int, lumar::RoutineHandle> cooldownRoutines;
    // The environment effect key each skill's run plays (restored once, at the run's end or cut).
    std::map<int, std::string> playingEnv;
};

} // namespace ExpansionMap
