#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/frame/GameMessageArgs.h"
#include "game/tables/BoostEnums.h"

namespace ExpansionMap
{

class Booster;
class CUser;
class RefBooster;

// The timed boosters of the player object: bought with pearls, tried after a rewarded video or granted
// as a reward (BOOSTER_GET). Each running booster is followed by one run routine that reads its saved
// record every frame, so an extension only moves the record's end. Presentation, popups, payments and
// videos go through IBoosterScreens, the weather through IWeatherEffects.
class CBoosterManager : public lumar::Component
{
public:
    // Stores the user and registers ON_ENTER_GAME, POST_CREATE_USER, BOOSTER_BUY and BOOSTER_GET.
    void Initialize(CUser& owner);

    // The product of the table values of the running boosters of that type (1 when none runs). Saved
    // boosters without a table row count as 1.
    static float GetBonusValue(BOOSTER_TYPE type);
    // The localised description of the row: {0} the value (x100 for FISHCOST_DISCOUNT), {1} the
    // duration in hours; empty for other types.
    static std::string GetDesc(const RefBooster& refData);
    // 1 - the artifacts' cool-time fraction.
    float GetCoolTimeDecrease() const;

    void OnEnterGame();
    // BOOSTER_BUY with the booster idx (int).
    void OnBuy(int idx);
    // BOOSTER_GET with a booster row (const RefBooster*; a reward copy may carry its own duration).
    void OnGet(const RefBooster& row);
    // Applies a completed purchase, trial video or grant.
    void OnCompleteBuy(const RefBooster& refBooster, bool isTrial);

    // Whether a run routine follows the booster now.
    bool IsRunFollowed(int idx) const { return runRoutines_.count(idx) != 0; }
    // How many run routines are running (one per running booster).
    int RunRoutineCount() const { return static_cast<int>(runRoutines_.size()); }
    // Whether a trial video of the booster awaits its answer.
    bool IsVideoPending(int idx) const { return pendingVideos_.count(idx) != 0; }

    lumar::Weak<CUser> user;

private:
    void Purchase(const RefBooster& row);
    void StartTrial(const RefBooster& row);
    void OnStartRoutine_Duration(int idx, bool isInit);
    void OnStartRoutine_Cooldown(int idx);
    lumar::Routine RunRoutine(int idx);
    lumar::Routine CooldownRoutine(int idx, bool trial);
    Booster& FindOrAdd(const RefBooster& row);

    std::map<int, lumar::RoutineHandle> runRoutines_;
    std::map<int, lumar::RoutineHandle> cooldownRoutines_;
    std::set<int> pendingVideos_;
};

} // namespace ExpansionMap
