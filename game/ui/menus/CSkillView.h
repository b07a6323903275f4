#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "game/progression/ISkillView.h"

namespace ExpansionMap
{

class CSkillEffect;
class CUser;

// The skill manager's news as redraws: the stone tab's skill cells and buttons and the recharge
// button (through the tab's routing), the HUD incomes while an income skill changes state, and the
// toasts (start, timer, end by recharge, recharge, level-up). Added to the player object on game
// entry.
class CSkillView : public lumar::Component, public ISkillView
{
public:
    static constexpr const char* NOTI_KEY = "Skill_{0}";

    void Initialize(CUser& owner);
    // The scene effects: "skill_effect" under the map root with one copy of each row's `resource`.
    void CreateResource(lumar::Transform* mapRoot);
    // The timer toast's key of a skill ("Skill_<idx>").
    static std::string NotiKey(int idx);

    void OnSkillUnlock(int idx) override;
    void OnChangeState(const RefSkill& refData, STATE state) override;
    void OnEffect_Active(int idx) override;
    void OnEffect_Finish(int idx) override;
    void OnEffect_Reset(int idx) override;
    void OnEffect_GetReward(int idx, const std::string& amount) override;
    void OnRefresh_Notification(const Skill& data, const RefSkill& refData, bool is_init) override;
    void OnRemove_Notification(const Skill& data, const RefSkill& refData) override;
    void OnRefresh_Notification_Recharge(const RefSkillRecharge* refDataRecharge) override;
    void OnChangeState_Recharge() override;
    void OnSkillLevelup(const RefSkill& refData, SHOP_PURCHASE_CURRENCY currency_type) override;
    void Update_Duration(const Skill& data) override;
    void Update_Cooldown(const Skill& data) override;
    void Update_Recharge_Cooldown(const SkillRecharge& rechargeData) override;
    void Refresh_CostUI(SHOP_PURCHASE_CURRENCY currency_type);

    CUser* user = nullptr;
    std::map<int, lumar::Weak<CSkillEffect>> effects;

private:
    CSkillEffect* Effect(int idx) const;
};

} // namespace ExpansionMap
