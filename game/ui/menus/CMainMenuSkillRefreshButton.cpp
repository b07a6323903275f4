/*
 * Drives the button that asks for a skill recharge and shows whether it is ready, locked or
 * cooling down. GetState works from the single SkillRecharge record and from CSkillManager, and
 * Refresh switches the parts to match. Update_Cooldown only moves the gauge and the time, so
 * entering or leaving the cooldown needs a Refresh too. Unlike a skill button, a click sends its
 * message at once, without a ping.
 */
#include "game/ui/menus/CMainMenuSkillRefreshButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CSkillManager.h"
#include "game/tables/RefSkillRecharge.h"
#include "game/ui/CUIManager.h"
#include "game/ui/menus/CMainMenuSkillButton.h"
#include "game/ui/menus/MenuCellParts.h"
#include "game/userdata/CUser.h"
#include "game/userdata/SkillRecharge.h"

namespace ExpansionMap
{

void CMainMenuSkillRefreshButton::Awake()
{
    icon = Get<lumar::ui::Image>("Icon");
    button = Get<lumar::ui::Button>("Icon");
    progress_cooltime = Get<lumar::ui::Image>("Gauge/Fill");
    icon_video = Get<lumar::ui::Image>("Icon_AD");
    text_cooltime = Get<lumar::ui::Text>("Disable/Text_Time");
    ani = gameObject().GetComponent<lumar::anim::Animator>();
    obj_gauge = Get("Gauge");
    obj_bg = Get("BG");
    obj_disable = Get("Disable");
    obj_video = Get("Icon_AD");
    if (button != nullptr)
        CUIManager::add_button_event(&button->gameObject(), [this] { OnClickButton(); });
}

void CMainMenuSkillRefreshButton::OnEnable()
{
    // Until Initialize has bound a row there is nothing to draw.
    if (refSkillRecharge != nullptr)
        Refresh();
}

void CMainMenuSkillRefreshButton::Initialize(const RefSkillRecharge* row)
{
    refSkillRecharge = row;
    if (row != nullptr && icon != nullptr)
        if (const lumar::ui::Sprite* sprite = MenuCellParts::AtlasSprite(row->icon))
            icon->SetSprite(sprite);
    Refresh();
}

CMainMenuSkillRefreshButton::STATE_BUTTON CMainMenuSkillRefreshButton::GetState() const
{
    const SkillRecharge* recharge = SkillRecharge::Find();
    // Cooldown is tested first, so it shows even when IsActiveRecharge is false. A missing record
    // counts as not cooling; unlike a skill button's missing Skill, it doesn't mean locked by
    // itself.
    if (recharge != nullptr && recharge->IsCooldown())
        return STATE_BUTTON::COOLDOWN;
    return CSkillManager::IsActiveRecharge() ? STATE_BUTTON::IDLE : STATE_BUTTON::LOCK;
}

void CMainMenuSkillRefreshButton::Refresh()
{
    if (refSkillRecharge == nullptr)
        return;
    state = GetState();
    if (button != nullptr)
        button->SetEnabled(state == STATE_BUTTON::IDLE);
    const bool cooling = state == STATE_BUTTON::COOLDOWN;
    CUIManager::set_active_obj(obj_gauge, cooling);
    CUIManager::set_active_obj(obj_bg, cooling);
    // The cover is on for both LOCK and COOLDOWN. The time text lies under it and is switched
    // separately, so a locked button shows the cover without a time.
    CUIManager::set_active_obj(obj_disable, state != STATE_BUTTON::IDLE);
    if (text_cooltime != nullptr)
        CUIManager::set_active_obj(&text_cooltime->gameObject(), cooling);
    // The video icon marks a button that can be tapped, so it disappears in the other states.
    CUIManager::set_active_obj(obj_video, state == STATE_BUTTON::IDLE);
}

void CMainMenuSkillRefreshButton::Update_Cooldown(const SkillRecharge& skillRecharge)
{
    // No index is compared because the record is looked up without a key. The gauge fills as the
    // cooldown passes, and 90 seconds left reads "01:30".
    if (progress_cooltime != nullptr)
        progress_cooltime->fillAmount = skillRecharge.GetElapseCooldownPercent();
    if (text_cooltime != nullptr)
        text_cooltime->SetText(CMainMenuSkillButton::FormatCooldown(skillRecharge.GetRemainCooldownTime()));
}

void CMainMenuSkillRefreshButton::OnClickButton()
{
    // The state is worked out again on the click, since a cooldown may have begun or ended after
    // the last Refresh.
    if (GetState() != STATE_BUTTON::IDLE)
        return;
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::RECHARGE_SKILL);
}

} // namespace ExpansionMap
