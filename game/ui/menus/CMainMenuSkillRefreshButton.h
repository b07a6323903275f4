#pragma once

#include "engine/anim/Fwd.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class RefSkillRecharge;
class SkillRecharge;

// The fourth round button: ends every running or cooling skill for a rewarded video. Locked while no
// skill runs or cools down, idle (video icon) while one does, cooling down (gauge and mm:ss) after a
// recharge. A tap in the idle state sends RECHARGE_SKILL.
class CMainMenuSkillRefreshButton : public CExpansionBehaviour
{
public:
    enum class STATE_BUTTON
    {
        NONE = 0,
        IDLE = 1,
        LOCK = 2,
        COOLDOWN = 3,
    };

    void Awake() override;
    void OnEnable() override;

    void Initialize(const RefSkillRecharge* refSkillRecharge);
    void Refresh();
    void Update_Cooldown(const SkillRecharge& skillRecharge);
    void OnClickButton();
    STATE_BUTTON GetState() const;

    lumar::ui::Image* icon = nullptr;
    lumar::ui::Image* progress_cooltime = nullptr;
    lumar::ui::Image* icon_video = nullptr;
    lumar::ui::Text* text_cooltime = nullptr;
    lumar::ui::Button* button = nullptr;
    lumar::anim::Animator* ani = nullptr;
    lumar::GameObject* obj_gauge = nullptr;
    lumar::GameObject* obj_bg = nullptr;
    lumar::GameObject* obj_disable = nullptr;
    lumar::GameObject* obj_video = nullptr;
    STATE_BUTTON state = STATE_BUTTON::NONE;
    const RefSkillRecharge* refSkillRecharge = nullptr;
};

} // namespace ExpansionMap
