#pragma once

#include <string>

#include "game/tables/BoostEnums.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

class RefSkill;
class RefSkillRecharge;
class Skill;
class SkillRecharge;

// The skills' presentation: the stone tab's skill cells and buttons, the HUD incomes, the toasts and
// the scene effects. The skill manager calls it in the order of its flow; an idx without a cell or an
// effect is ignored. Implemented by the skill view on the ui floor (CSkillView).
class ISkillView
{
public:
    enum class STATE
    {
        NONE = 0,
        IDLE = 1,
        LOCK = 2,
        DURATION = 3,
        COOLDOWN = 4,
    };

    virtual ~ISkillView() = default;

    // A stone level made the skill available: its cell and button redraw.
    virtual void OnSkillUnlock(int idx) = 0;
    // The skill's button redraws; a PRODUCT_INCREASE skill also redraws the HUD incomes.
    virtual void OnChangeState(const RefSkill& refData, STATE state) = 0;
    virtual void OnEffect_Active(int idx) = 0;
    virtual void OnEffect_Finish(int idx) = 0;
    virtual void OnEffect_Reset(int idx) = 0;
    // A PRODUCT_IMMEDIATELY payout of `amount` (alphabet-unit text) was made.
    virtual void OnEffect_GetReward(int idx, const std::string& amount) = 0;
    // A run started (is_init: presented again on game entry, so no start toast).
    virtual void OnRefresh_Notification(const Skill& data, const RefSkill& refData, bool is_init) = 0;
    // A recharge ended the skill's run or cool-down.
    virtual void OnRemove_Notification(const Skill& data, const RefSkill& refData) = 0;
    virtual void OnRefresh_Notification_Recharge(const RefSkillRecharge* refDataRecharge) = 0;
    // The recharge button redraws (a skill or the recharge changed state).
    virtual void OnChangeState_Recharge() = 0;
    virtual void OnSkillLevelup(const RefSkill& refData, SHOP_PURCHASE_CURRENCY currency_type) = 0;
    // Each frame of a run, a cool-down and the recharge's cool-down.
    virtual void Update_Duration(const Skill& data) = 0;
    virtual void Update_Cooldown(const Skill& data) = 0;
    virtual void Update_Recharge_Cooldown(const SkillRecharge& rechargeData) = 0;
};

} // namespace ExpansionMap
