#include "game/ui/menus/CSkillView.h"

#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/tables/RefSkill.h"
#include "game/tables/RefSkillRecharge.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/ui/menus/IProgressHud.h"
#include "game/ui/menus/ISkillScreens.h"
#include "game/ui/menus/MainMenuTabs.h"
#include "game/userdata/Skill.h"

namespace ExpansionMap
{

namespace
{
std::string Name(const RefSkill& row)
{
    return lumar::ui::Localization::Shared().Get(row.textcode_name);
}

void Toast(const std::string& key, const RefSkill& row, const std::string& icon)
{
    Service<IProgressHud>::Get().ShowToast(lumar::ui::Localization::Shared().GetFormat(key, {Name(row)}),
                                           icon);
}
} // namespace

void CSkillView::Initialize(CUser& owner)
{
    user = &owner;
}

std::string CSkillView::NotiKey(int idx)
{
    return "Skill_" + std::to_string(idx);
}

void CSkillView::OnSkillUnlock(int idx)
{
    if (CMainMenuStone* stone = MainMenuTabs::Stone())
    {
        stone->OnRefresh_Skill(idx);
        stone->OnRefresh_SkillButton(idx);
    }
}

void CSkillView::OnChangeState(const RefSkill& refData, STATE state)
{
    if (CMainMenuStone* stone = MainMenuTabs::Stone())
        stone->OnRefresh_SkillButton(refData.idx);
    if (refData.type != SKILL_TYPE::PRODUCT_INCREASE)
        return;
    IProgressHud& hud = Service<IProgressHud>::Get();
    hud.RefreshVitalitySec();
    hud.RefreshVitalityTap();
    if (state == STATE::DURATION || state == STATE::COOLDOWN)
    {
        hud.EffectVitalitySec();
        hud.EffectVitalityTap();
    }
}

// The skills' scene effects are not authored: the effect calls have nothing to move.
void CSkillView::OnEffect_Active(int) {}
void CSkillView::OnEffect_Finish(int) {}
void CSkillView::OnEffect_Reset(int) {}

void CSkillView::OnEffect_GetReward(int, const std::string&)
{
    Service<IProgressHud>::Get().RefreshVitality();
}

void CSkillView::OnRefresh_Notification(const Skill& data, const RefSkill& refData, bool is_init)
{
    if (!is_init)
        Toast("textlog_useskill", refData, refData.icon);
    if (data.IsDuration())
        Service<ISkillScreens>::Get().ShowTimerToast(NotiKey(refData.idx), refData.icon,
                                                     refData.textcode_name, data.endDurationTime);
}

void CSkillView::OnRemove_Notification(const Skill& data, const RefSkill& refData)
{
    Service<ISkillScreens>::Get().RemoveTimerToast(NotiKey(data.idx));
    Toast("noti_use_enable", refData, refData.icon);
}

void CSkillView::OnRefresh_Notification_Recharge(const RefSkillRecharge* refDataRecharge)
{
    Service<IProgressHud>::Get().ShowToast(lumar::ui::Localization::Shared().Get("noti_skill_recharge"),
                                           refDataRecharge != nullptr ? refDataRecharge->icon
                                                                      : std::string());
    Service<ISkillScreens>::Get().PlayNotificationSound();
}

void CSkillView::OnChangeState_Recharge()
{
    if (CMainMenuStone* stone = MainMenuTabs::Stone())
        stone->OnUpdate_SkillRecharge();
    IProgressHud& hud = Service<IProgressHud>::Get();
    hud.RefreshVitalitySec();
    hud.RefreshVitalityTap();
}

void CSkillView::OnSkillLevelup(const RefSkill& refData, SHOP_PURCHASE_CURRENCY currency_type)
{
    if (CMainMenuStone* stone = MainMenuTabs::Stone())
        stone->OnRefresh_Skill(refData.idx);
    Refresh_CostUI(currency_type);
    Toast("textlog_purchase_levelup", refData, refData.icon);
    Service<ISkillScreens>::Get().PlayNotificationSound();
}

void CSkillView::Update_Duration(const Skill& data)
{
    if (CMainMenuStone* stone = MainMenuTabs::Stone())
        stone->OnUpdate_Skill_Duration(data);
}

void CSkillView::Update_Cooldown(const Skill& data)
{
    if (CMainMenuStone* stone = MainMenuTabs::Stone())
        stone->OnUpdate_Skill_Cooldown(data);
}

void CSkillView::Update_Recharge_Cooldown(const SkillRecharge& rechargeData)
{
    if (CMainMenuStone* stone = MainMenuTabs::Stone())
        stone->OnUpdate_SkillRecharge_Cooldown(rechargeData);
}

void CSkillView::Refresh_CostUI(SHOP_PURCHASE_CURRENCY currency_type)
{
    if (currency_type == SHOP_PURCHASE_CURRENCY::PEARL)
        Service<ISkillScreens>::Get().RefreshPearls();
}

} // namespace ExpansionMap
