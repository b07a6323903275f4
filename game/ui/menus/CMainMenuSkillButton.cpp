/*
 * Shows the run state of one skill and starts the skill after a server round trip. GetState
 * derives the state from the saved Skill, and Refresh stores it in state and switches the parts to
 * match. Update_Duration and Update_Cooldown only move the bars and the time text, so a change of
 * state needs Refresh or OnRefresh as well. The pingPending flag covers the time from a tap to its
 * answer or to the timeout in Update.
 */
#include "game/ui/menus/CMainMenuSkillButton.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/tables/RefSkill.h"
#include "game/ui/CUIManager.h"
#include "game/ui/menus/CMainMenuSkillCell.h"
#include "game/ui/menus/ISkillScreens.h"
#include "game/ui/menus/MenuCellParts.h"
#include "game/userdata/CUser.h"
#include "game/userdata/Skill.h"

namespace ExpansionMap
{

void CMainMenuSkillButton::Awake()
{
    icon = Get<lumar::ui::Image>("Skill/Icon");
    button = Get<lumar::ui::Button>("Skill/Icon");
    progress_duration = Get<lumar::ui::Image>("Gauge/Fill");
    progress_cooltime = Get<lumar::ui::Image>("Skill/Disable/BG_Fill");
    text_cooltime = Get<lumar::ui::Text>("Skill/Disable/Text_Time");
    text_lock = Get<lumar::ui::Text>("Skill/Disable/Text_Lock/Text");
    ani = gameObject().GetComponent<lumar::anim::Animator>();
    obj_gauge = Get("Gauge");
    obj_disable = Get("Skill/Disable");
    obj_lock = Get("Skill/Disable/Text_Lock");
    // Both bars are otherwise written only by the Update_ methods, so without this they would show
    // the prefab's own fill until the first such call.
    if (progress_duration != nullptr)
        progress_duration->fillAmount = 0.0f;
    if (progress_cooltime != nullptr)
        progress_cooltime->fillAmount = 0.0f;
    if (button != nullptr)
        CUIManager::add_button_event(&button->gameObject(), [this] { OnClickButton(); });
}

void CMainMenuSkillButton::OnEnable()
{
    if (refSkill != nullptr)
        Refresh();
}

void CMainMenuSkillButton::Initialize(const RefSkill* row)
{
    refSkill = row;
    if (row != nullptr && icon != nullptr)
        if (const lumar::ui::Sprite* sprite =
                CMainMenuSkillCell::SkillSprite(row->icon_activate_button, row->type))
            icon->SetSprite(sprite);
    Refresh();
}

// No saved Skill means locked. Duration is tested before cooldown, so a skill that reports both is
// shown as running.
CMainMenuSkillButton::STATE_BUTTON CMainMenuSkillButton::GetState() const
{
    const Skill* skill = refSkill != nullptr ? Skill::Find(refSkill->idx) : nullptr;
    if (skill == nullptr)
        return STATE_BUTTON::LOCK;
    if (skill->IsDuration())
        return STATE_BUTTON::DURATION;
    if (skill->IsCooldown())
        return STATE_BUTTON::COOLDOWN;
    return STATE_BUTTON::IDLE;
}

void CMainMenuSkillButton::Refresh()
{
    if (refSkill == nullptr)
        return;
    state = GetState();
    // While a ping is out the state is still IDLE, so the flag has to disable the button
    // separately.
    if (button != nullptr)
        button->SetEnabled(state == STATE_BUTTON::IDLE && !pingPending);
    if (ani != nullptr)
    {
        // A trigger that was set but not yet consumed would still fire later, so both are cleared
        // before one is set. Locked and cooling skills share the idle animation.
        ani->ResetTrigger(ANI_KEY_IDLE);
        ani->ResetTrigger(ANI_KEY_DURATION);
        ani->SetTrigger(state == STATE_BUTTON::DURATION ? ANI_KEY_DURATION : ANI_KEY_IDLE);
    }
    CUIManager::set_active_obj(obj_gauge, state == STATE_BUTTON::DURATION);
    // The lock label and the cooldown text are children of this object, so it must be on for both
    // states; the calls below then pick one of the two.
    CUIManager::set_active_obj(obj_disable, state == STATE_BUTTON::LOCK || state == STATE_BUTTON::COOLDOWN);
    CUIManager::set_active_obj(obj_lock, state == STATE_BUTTON::LOCK);
    if (text_cooltime != nullptr)
        CUIManager::set_active_obj(&text_cooltime->gameObject(), state == STATE_BUTTON::COOLDOWN);
}

void CMainMenuSkillButton::OnRefresh(int idx)
{
    if (refSkill != nullptr && refSkill->idx == idx)
        Refresh();
}

void CMainMenuSkillButton::Update_Duration(const Skill& skill)
{
    // A Skill with another index is ignored, so a caller may offer the same one to several
    // buttons.
    if (refSkill == nullptr || skill.idx != refSkill->idx)
        return;
    if (progress_duration != nullptr)
        progress_duration->fillAmount = skill.GetRemainDurationPercent();
}

void CMainMenuSkillButton::Update_Cooldown(const Skill& skill)
{
    if (refSkill == nullptr || skill.idx != refSkill->idx)
        return;
    // This bar fills with the elapsed share, while the duration gauge shows the remaining share
    // and empties.
    if (progress_cooltime != nullptr)
        progress_cooltime->fillAmount = skill.GetElapseCooldownPercent();
    if (text_cooltime != nullptr)
        text_cooltime->SetText(FormatCooldown(skill.GetRemainCooldownTime()));
}

std::string CMainMenuSkillButton::FormatCooldown(float seconds)
{
    // Fractions are cut off and negative times become zero: 125.9 gives 125 and "02:05", 3700
    // gives "61:40", and 0.4 already reads "00:00".
    const long total = seconds > 0.0f ? static_cast<long>(seconds) : 0L;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", total / 60, total % 60);
    return buffer;
}

void CMainMenuSkillButton::OnClickButton()
{
    // The state is read afresh because the stored one is only as recent as the last Refresh.
    if (refSkill == nullptr || pingPending || GetState() != STATE_BUTTON::IDLE)
        return;
    // Set before Ping is called: if the answer came back during that call, OnPingAnswered would
    // find no pending ping and drop it.
    pingPending = true;
    pingWait = 0.0f;
    Refresh();
    // The answer can arrive after the button has been destroyed; the weak handle then yields null
    // and the answer is ignored.
    lumar::Weak<CMainMenuSkillButton> self(this);
    Service<ISkillScreens>::Get().Ping(
        [self]
        {
            if (CMainMenuSkillButton* live = self.get())
                live->OnPingAnswered();
        });
}

void CMainMenuSkillButton::OnPingAnswered()
{
    // An answer that comes when nothing is pending, such as after the timeout, starts no skill.
    if (!pingPending)
        return;
    pingPending = false;
    if (refSkill != nullptr)
        if (CUser* user = CUser::Current())
            user->HandleMessage(GAME_MESSAGE::ACTIVATE_SKILL, MakeGameMessageArgs(refSkill->idx));
    Refresh();
}

void CMainMenuSkillButton::Update()
{
    if (!pingPending)
        return;
    // Unscaled time keeps the timeout running while the game's time scale is zero. When it expires
    // the button is released and no message is sent.
    pingWait += lumar::Time::unscaledDeltaTime();
    if (pingWait >= kPingWaitSeconds)
    {
        pingPending = false;
        Refresh();
    }
}

} // namespace ExpansionMap
