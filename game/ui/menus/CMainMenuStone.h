#pragma once

#include <array>
#include <vector>

#include "engine/anim/Fwd.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/particles/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/base/BigInteger.h"
#include "game/progression/CStoneManager.h"
#include "game/ui/CExpansionBehaviour.h"
#include "game/ui/menus/MenuButtonSet.h"

namespace ExpansionMap
{

class RefStone;
class CMainMenuStoneCell;
class CMainMenuBoosterCell;
class CMainMenuSkillCell;
class CMainMenuSkillButton;
class CMainMenuSkillRefreshButton;
class CMainMenuADFreeCell;
class CMainMenuInstantProductCell;
class Skill;
class SkillRecharge;

// The stone tab: builds its cells once under "Viewport/Content_Stone" and routes the progress views'
// refresh calls to them. The stone cell and the skills (cells, buttons, recharge button) are built
// here; the booster, ad and artifact cells join the same content when they exist.
class CMainMenuStone : public CExpansionBehaviour
{
public:
    static constexpr const char* kStoneCellTemplate = "UI/prefabs/scrollcell/Cell_Stone";
    static constexpr float kCellSpacing = 8.0f;

    static constexpr const char* kSkillButtonsPath = "Viewport/Content_Stone/Cell_SkillButtons";

    void Awake() override;
    void OnRefresh_Stone();
    // The booster cell of that booster idx.
    void OnRefresh_Booster(int idx);

    // The skills: one cell per skill row, the buttons of the first three rows, the recharge button.
    void BuildSkills();
    void OnRefresh_SkillState();
    void OnRefresh_Skill(int idx);
    void OnRefresh_SkillButton(int idx);
    void OnUpdate_Skill_Duration(const Skill& skill);
    void OnUpdate_Skill_Cooldown(const Skill& skill);
    void OnUpdate_SkillRecharge();
    void OnUpdate_SkillRecharge_Cooldown(const SkillRecharge& skillRecharge);

    lumar::ui::ScrollRect* scroll = nullptr;
    lumar::Transform* transform_root_cell = nullptr;
    lumar::ui::RectTransform* transform_viewport = nullptr;
    CMainMenuStoneCell* cell_stone = nullptr;
    std::vector<CMainMenuSkillCell*> cell_skills;
    std::vector<CMainMenuSkillButton*> cell_skill_buttons;
    CMainMenuSkillRefreshButton* cell_skillRecharge_button = nullptr;
    // One per booster row shown in the shop, under the stone cell.
    std::vector<CMainMenuBoosterCell*> cells_booster;
    // The vitality ad offer and the instant products shown in the shop, under the boosters.
    CMainMenuADFreeCell* cell_adfree = nullptr;
    std::vector<CMainMenuInstantProductCell*> cells_instant;

private:
    // Stacks the cells from the top and sizes the content to hold them.
    void LayoutCells();
    void BuildRewardCells();
};

// The stone cell: the stone's level and tap income, its bonus progress and the one / ten / hundred level
// buttons, or the max-level label. Every click sends STONE_LEVELUP; the stone manager decides.
class CMainMenuStoneCell : public CExpansionBehaviour, public lumar::ui::ILocalizable
{
public:
    using ButtonSet = MenuButtonSet;
    using STATE_BUTTON = ExpansionMap::STATE_BUTTON;

    static constexpr const char* KEY_ANI_BT = "IsOpen";
    static constexpr const char* KEY_ANI_BONUS = "GetBonus";

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnLocalize() override { Refresh(); }

    void Initialize(const RefStone* data);
    void Refresh();
    void GetBonus(const CStoneManager::BonusCellParam& cellparam);
    void OnUpgrade1();
    void OnUpgrade10();
    void OnUpgrade100();
    bool EnableOpenButton();
    void CheckEnoughCost();
    void OpenButton();
    void CloseButton();
    // Whether the saved stone is at (or above) the maximum level.
    static bool IsMaxLevel();
    // The price of a button's levels, counting only those below the maximum (what a click pays).
    static BigInteger CostOf(int add_level);

    lumar::ui::RectTransform* transform_bg = nullptr;
    lumar::ui::Image* image_icon = nullptr;
    lumar::ui::Text* text_name = nullptr;
    lumar::ui::Text* text_desc = nullptr;
    lumar::ui::Text* text_desc_effect_1 = nullptr;
    lumar::GameObject* obj_desc = nullptr;
    lumar::GameObject* obj_desc_effect = nullptr;
    lumar::ui::Image* progress_bonus = nullptr;
    lumar::GameObject* obj_progress = nullptr;
    lumar::GameObject* obj_cost = nullptr;
    lumar::GameObject* obj_maxlevel = nullptr;
    lumar::GameObject* obj_bonus = nullptr;
    lumar::particles::ParticleSystem* particle_bonus_effect = nullptr;
    lumar::anim::Animator* animator_bonus = nullptr;
    lumar::anim::Animator* animator_bt = nullptr;
    const RefStone* refStone = nullptr;
    std::array<ButtonSet, 3> buttons{};
    bool is_opened_button = false;
    bool is_bonus_effect = false;
    float timer_enoughcost = 0.0f;
    float interval_enoughcost = 1.0f;
    float timer_btopen = 0.0f;
    float interval_btopen = 1.2f;
    lumar::RoutineHandle coroutine_bonus;
    float wait_change_bonus = 1.0f; // seconds of frame time

private:
    void Send(int levels);
    lumar::Routine BonusRoutine();
    lumar::Routine ScaleParticleRoutine();
};

} // namespace ExpansionMap
