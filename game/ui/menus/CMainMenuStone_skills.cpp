// The stone tab's skills: the title of the skill block, the skill cells and the round buttons, and the
// routing of the skill view's calls to them.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/tables/RefSkill.h"
#include "game/tables/RefSkillRecharge.h"
#include "game/ui/menus/CMainMenuSkillButton.h"
#include "game/ui/menus/CMainMenuSkillCell.h"
#include "game/ui/menus/CMainMenuSkillRefreshButton.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/ui/menus/MenuCellParts.h"

namespace ExpansionMap
{

// Creates the skill cells from a template, but finds the round buttons as children already under
// kSkillButtonsPath and adds their components. Called from Awake once transform_root_cell is set.
// Each of the three parts copes with its own missing objects, so one can fail without stopping the
// others.
void CMainMenuStone::BuildSkills()
{
    MenuCellParts::SetKey(Get<lumar::ui::Text>(std::string(kSkillButtonsPath) + "/Title_BG/Text_Title"),
                          "panel_main_skill");
    if (lumar::Resources::Exists(CMainMenuSkillCell::kTemplate))
    {
        for (const RefSkill& row : RefSkill::FindAll())
        {
            lumar::GameObject* object =
                lumar::Resources::Instantiate(CMainMenuSkillCell::kTemplate, transform_root_cell);
            if (object == nullptr)
                continue;
            object->transform().SetLocalScale(glm::vec3(1.0f));
            object->transform().SetLocalPosition(glm::vec3(0.0f));
            CMainMenuSkillCell& cell = object->AddComponent<CMainMenuSkillCell>();
            // The cell gets the row's address, not a copy, so the table behind FindAll must stay
            // in place as long as the cells use it. The same holds for the buttons below.
            cell.Initialize(&row);
            cell_skills.push_back(&cell);
        }
    }
    else
    {
        lumar::Log::Warning("stone tab: no cell template {}", CMainMenuSkillCell::kTemplate);
    }
    const std::string set = std::string(kSkillButtonsPath) + "/Skill_Set/";
    // The recharge button takes the fourth slot, Skill_03, outside the range of the loop below,
    // which covers Skill_00 to Skill_02.
    if (lumar::GameObject* recharge = Get(set + "Skill_03"))
    {
        cell_skillRecharge_button = &recharge->AddComponent<CMainMenuSkillRefreshButton>();
        cell_skillRecharge_button->Initialize(RefSkillRecharge::Find());
    }
    const auto& rows = RefSkill::FindAll();
    for (int i = 0; i < 3; ++i)
    {
        lumar::GameObject* object = Get(set + "Skill_0" + std::to_string(i));
        if (object == nullptr)
            continue;
        CMainMenuSkillButton& button = object->AddComponent<CMainMenuSkillButton>();
        // Button i belongs to row i. With only two rows, Skill_02 logs a warning and is never
        // given a row, yet it still joins the list and receives the later refresh calls.
        if (static_cast<std::size_t>(i) < rows.size())
            button.Initialize(&rows[static_cast<std::size_t>(i)]);
        else
            lumar::Log::Warning("stone tab: no skill row {} for button Skill_0{}", i, i);
        cell_skill_buttons.push_back(&button);
    }
}

// Refreshes all skill cells whatever skill changed, leaving out those without a row.
// OnRefresh_Skill passes an idx on instead.
void CMainMenuStone::OnRefresh_SkillState()
{
    for (CMainMenuSkillCell* cell : cell_skills)
        if (cell != nullptr && cell->refSkill != nullptr)
            cell->Refresh();
}

void CMainMenuStone::OnRefresh_Skill(int idx)
{
    for (CMainMenuSkillCell* cell : cell_skills)
        if (cell != nullptr)
            cell->OnRefresh(idx);
}

void CMainMenuStone::OnRefresh_SkillButton(int idx)
{
    for (CMainMenuSkillButton* button : cell_skill_buttons)
        if (button != nullptr)
            button->OnRefresh(idx);
}

// Hands the skill to every round button without choosing one here, so it falls to Update_Duration
// to deal with a skill that isn't the button's own. The cooldown call works the same way.
void CMainMenuStone::OnUpdate_Skill_Duration(const Skill& skill)
{
    for (CMainMenuSkillButton* button : cell_skill_buttons)
        if (button != nullptr)
            button->Update_Duration(skill);
}

void CMainMenuStone::OnUpdate_Skill_Cooldown(const Skill& skill)
{
    for (CMainMenuSkillButton* button : cell_skill_buttons)
        if (button != nullptr)
            button->Update_Cooldown(skill);
}

void CMainMenuStone::OnUpdate_SkillRecharge()
{
    if (cell_skillRecharge_button != nullptr)
        cell_skillRecharge_button->Refresh();
}

void CMainMenuStone::OnUpdate_SkillRecharge_Cooldown(const SkillRecharge& skillRecharge)
{
    if (cell_skillRecharge_button != nullptr)
        cell_skillRecharge_button->Update_Cooldown(skillRecharge);
}

} // namespace ExpansionMap
