/*
 * Turns skill events into redraws of the stone tab, the HUD, the toasts and the scene effects. The
 * tab is looked up anew through MainMenuTabs::Stone() whenever it is needed and skipped while
 * absent, so no tab pointer is kept here. CreateResource fills the effects map, keyed by row idx,
 * and the OnEffect_ methods forward to what it holds. Until it has run, or for a skill without an
 * effect, they change nothing in the scene.
 */
#include "game/ui/menus/CSkillView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/tables/RefSkill.h"
#include "game/tables/RefSkillRecharge.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/ui/menus/CSkillEffect.h"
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

// The row's localised name is the single argument of the text behind `key`, so `key` must name a
// format text.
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

// Showing and removing a timer toast both build the key here, which is what lets the removal find
// the toast: idx 7 gives "Skill_7".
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
    // Only PRODUCT_INCREASE rows go on to the income figures; for other types the button redraw
    // above is all that happens.
    if (refData.type != SKILL_TYPE::PRODUCT_INCREASE)
        return;
    IProgressHud& hud = Service<IProgressHud>::Get();
    hud.RefreshVitalitySec();
    hud.RefreshVitalityTap();
    // The two figures are redrawn for any state, but their effects play only for DURATION and
    // COOLDOWN.
    if (state == STATE::DURATION || state == STATE::COOLDOWN)
    {
        hud.EffectVitalitySec();
        hud.EffectVitalityTap();
    }
}

void CSkillView::CreateResource(lumar::Transform* mapRoot)
{
    // Without a map root the effects map is left as it is, and Effect() finds nothing new.
    if (mapRoot == nullptr)
        return;
    lumar::GameObject* root = lumar::GameObject::Create("skill_effect");
    root->transform().SetParent(mapRoot, false);
    root->transform().SetLocalPosition(glm::vec3(0.0f));
    for (const RefSkill& row : RefSkill::FindAll())
    {
        if (row.resource.empty())
            continue;
        // Asking Exists first turns a missing template into a null object, so it ends in the same
        // warning as a template without a CSkillEffect, and the loop goes on with the next row.
        lumar::GameObject* object = lumar::Resources::Exists(row.resource)
                                        ? lumar::Resources::Instantiate(row.resource, &root->transform())
                                        : nullptr;
        CSkillEffect* effect = object != nullptr ? object->GetComponent<CSkillEffect>() : nullptr;
        if (effect == nullptr)
        {
            lumar::Log::Warning("skill {}: no effect in {}", row.idx, row.resource);
            continue;
        }
        // Overrides whatever position and scale the template was saved with, so the copy sits at
        // the origin of "skill_effect".
        object->transform().SetLocalPosition(glm::vec3(0.0f));
        object->transform().SetLocalScale(glm::vec3(1.0f));
        // The effect gets the row's address, not a copy, so the table's rows must stay in place as
        // long as the effects use them.
        effect->Initialize(&row);
        // Held weakly, since the object lives in the scene under "skill_effect". A later row with
        // the same idx would replace this entry.
        effects[row.idx] = lumar::Weak<CSkillEffect>(effect);
    }
}

// Null covers both an idx that was never entered and an effect that no longer exists, so callers
// need a single test.
CSkillEffect* CSkillView::Effect(int idx) const
{
    auto it = effects.find(idx);
    return it != effects.end() ? it->second.get() : nullptr;
}

void CSkillView::OnEffect_Active(int idx)
{
    if (CSkillEffect* effect = Effect(idx))
        effect->OnEffect_Active();
}

void CSkillView::OnEffect_Finish(int idx)
{
    if (CSkillEffect* effect = Effect(idx))
        effect->OnEffect_Finish();
}

void CSkillView::OnEffect_Reset(int idx)
{
    if (CSkillEffect* effect = Effect(idx))
        effect->OnEffect_Reset();
}

void CSkillView::OnEffect_GetReward(int idx, const std::string& amount)
{
    // Comes before the effect lookup and does not depend on it, so a payout reaches the HUD total
    // even for a skill without a scene effect.
    Service<IProgressHud>::Get().RefreshVitality();
    if (CSkillEffect* effect = Effect(idx))
        effect->OnEffect_GetReward(amount);
}

void CSkillView::OnRefresh_Notification(const Skill& data, const RefSkill& refData, bool is_init)
{
    // With is_init the "used" toast is left out, yet a running skill still gets its countdown
    // below.
    if (!is_init)
        Toast("textlog_useskill", refData, refData.icon);
    // endDurationTime is passed on as the moment the countdown ends, not as a length of time.
    if (data.IsDuration())
        Service<ISkillScreens>::Get().ShowTimerToast(NotiKey(refData.idx), refData.icon,
                                                     refData.textcode_name, data.endDurationTime);
}

void CSkillView::OnRemove_Notification(const Skill& data, const RefSkill& refData)
{
    // The toast was shown under refData.idx and is removed under data.idx, so both arguments must
    // describe the same skill or the countdown stays up.
    Service<ISkillScreens>::Get().RemoveTimerToast(NotiKey(data.idx));
    Toast("noti_use_enable", refData, refData.icon);
}

void CSkillView::OnRefresh_Notification_Recharge(const RefSkillRecharge* refDataRecharge)
{
    // A null row is accepted; the toast then goes out without an icon name.
    Service<IProgressHud>::Get().ShowToast(lumar::ui::Localization::Shared().Get("noti_skill_recharge"),
                                           refDataRecharge != nullptr ? refDataRecharge->icon
                                                                      : std::string());
    Service<ISkillScreens>::Get().PlayNotificationSound();
}

// No row is passed, so both incomes are redrawn without the type test of OnChangeState, and their
// effects are not played.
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
    // Only a payment in PEARL needs a redraw here; any other currency passes through without
    // effect.
    if (currency_type == SHOP_PURCHASE_CURRENCY::PEARL)
        Service<ISkillScreens>::Get().RefreshPearls();
}

} // namespace ExpansionMap
