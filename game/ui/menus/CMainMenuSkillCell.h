#pragma once

#include <string>

#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/tables/BoostEnums.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class RefSkill;
class RefSkillLevel;

// One skill in the stone tab's list: its name and level, the description of its level, and the
// level-up button with the next level's price (or the lock label with the unlock level, or the max
// label). A click opens the level-up popup, which sends LEVELUP_SKILL on confirmation.
class CMainMenuSkillCell : public CExpansionBehaviour, public lumar::ui::ILocalizable
{
public:
    enum class STATE_BUTTON
    {
        NONE = 0,
        LOCK = 1,
        HAVE = 2,
        MAX = 3,
    };
    static constexpr const char* kTemplate = "UI/prefabs/scrollcell/Cell_Skill";

    void Awake() override;
    void OnEnable() override;
    void OnLocalize() override { Refresh(); }

    void Initialize(const RefSkill* refSkill);
    // The level the cell describes: the saved one, at least the row's start level.
    void SetData();
    void Refresh();
    void OnRefresh(int idx);
    void OnClickBtLevelUp();
    STATE_BUTTON GetState() const;
    // The atlas sprite of that name, else the drawn icon of the skill's kind (the atlas has no skill
    // icons of its own).
    static const lumar::ui::Sprite* SkillSprite(const std::string& name, SKILL_TYPE type);
    // The name of that sprite (the given name, or the drawn icon's; empty when neither exists).
    static std::string SkillSpriteName(const std::string& name, SKILL_TYPE type);

    lumar::ui::Image* image_icon = nullptr;
    lumar::ui::Text* text_name = nullptr;
    lumar::ui::Text* text_desc = nullptr;
    lumar::ui::Button* button = nullptr;
    lumar::ui::Text* text_lock = nullptr;
    lumar::ui::Image* image_cost = nullptr;
    lumar::ui::Text* text_cost_name = nullptr;
    lumar::ui::Text* text_cost = nullptr;
    lumar::GameObject* obj_bt_lock = nullptr;
    lumar::GameObject* obj_bt_cost = nullptr;
    lumar::GameObject* obj_bt_max = nullptr;
    STATE_BUTTON state = STATE_BUTTON::NONE;
    const RefSkill* refSkill = nullptr;
    const RefSkillLevel* refSkillLevel = nullptr;

private:
    void SetButton(bool enabled);
};

} // namespace ExpansionMap
