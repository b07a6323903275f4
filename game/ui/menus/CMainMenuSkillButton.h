#pragma once

#include <string>

#include "engine/anim/Fwd.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class RefSkill;
class Skill;

// One of the three round skill buttons above the stone tab's list: idle (tap to start, after a server
// ping), locked, running (its gauge runs down) or cooling down (the remaining time as mm:ss). A tap in
// the idle state pings the server and sends ACTIVATE_SKILL from the ping's answer; until that answer the
// button takes no tap.
class CMainMenuSkillButton : public CExpansionBehaviour
{
public:
    enum class STATE_BUTTON
    {
        NONE = 0,
        IDLE = 1,
        LOCK = 2,
        DURATION = 3,
        COOLDOWN = 4,
    };
    static constexpr const char* ANI_KEY_IDLE = "Idle";
    static constexpr const char* ANI_KEY_DURATION = "Duration";
    // A ping that never answers lets the button go after this many unscaled seconds.
    static constexpr float kPingWaitSeconds = 15.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Initialize(const RefSkill* refSkill);
    void Refresh();
    void OnRefresh(int idx);
    void Update_Duration(const Skill& skill);
    void Update_Cooldown(const Skill& skill);
    void OnClickButton();
    STATE_BUTTON GetState() const;
    // "mm:ss" of a remaining time, the minutes not wrapped into hours.
    static std::string FormatCooldown(float seconds);
    bool isPingPending() const { return pingPending; }

    lumar::ui::Image* icon = nullptr;
    lumar::ui::Image* progress_duration = nullptr;
    lumar::ui::Image* progress_cooltime = nullptr;
    lumar::ui::Text* text_cooltime = nullptr;
    lumar::ui::Text* text_lock = nullptr;
    lumar::ui::Button* button = nullptr;
    lumar::anim::Animator* ani = nullptr;
    lumar::GameObject* obj_gauge = nullptr;
    lumar::GameObject* obj_disable = nullptr;
    lumar::GameObject* obj_lock = nullptr;
    STATE_BUTTON state = STATE_BUTTON::NONE;
    const RefSkill* refSkill = nullptr;

private:
    void OnPingAnswered();

    bool pingPending = false;
    float pingWait = 0.0f;
};

} // namespace ExpansionMap
