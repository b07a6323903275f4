#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/particles/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RecyclingList.h"
#include "game/base/BigInteger.h"
#include "game/progression/CCoralManager.h"
#include "game/ui/CExpansionBehaviour.h"
#include "game/ui/menus/MenuButtonSet.h"

namespace ExpansionMap
{

class RefCoral;
class RefCoralUnlockCondition;

// The coral tab: one recycled list of coral cells, one per visible row of the coral table.
class CMainMenuCoral : public CExpansionBehaviour
{
public:
    static constexpr const char* kCellTemplate = "UI/prefabs/scrollcell/Cell_Coral";

    void Awake() override;
    // Rebinds and redraws every shown cell.
    void Refresh();

    lumar::ui::RecyclingList* scroll = nullptr;
    lumar::ui::RectTransform* transform_viewport = nullptr;
};

// One unlock condition of a locked coral: its text with the progress and a check icon.
class CCoralUnlockConditionSlot : public lumar::Component
{
public:
    void Awake() override;
    void Refresh(const RefCoralUnlockCondition& refCondition);

    lumar::ui::Text* text_condition = nullptr;
    lumar::ui::Image* image_check = nullptr;
};

// A cell of the coral list: the coral's name, level, income and bonus progress, and the unlock
// conditions, the buy button or the one / ten / hundred level buttons. Its buttons only send the coral
// messages; the coral manager calls it back (Refresh, GetBonus).
class CMainMenuCoralCell : public CExpansionBehaviour,
                           public lumar::ui::IScrollCell,
                           public lumar::ui::ILocalizable
{
public:
    using ButtonSet = MenuButtonSet;
    using STATE_BUTTON = ExpansionMap::STATE_BUTTON;

    static constexpr const char* KEY_ANI_ISOPEN = "IsOpen";
    static constexpr const char* KEY_ANI_BONUS = "GetBonus";

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnLocalize() override { Refresh(); }

    void ScrollCellIndex(int idx) override;
    void Refresh();
    void GetBonus(const CCoralManager::BonusCellParam& cellparam);
    void OnUpgrade1();
    void OnUpgrade10();
    void OnUpgrade100();
    bool IsHave() const { return state_coral == CCoralManager::STATE::HAVE; }
    bool EnableOpenButton();
    // The affordability tint and button states (also run every interval_enoughcost).
    void CheckEnoughCost();
    void OpenButton();
    void CloseButton();

    lumar::ui::RectTransform* transform_bg = nullptr;
    lumar::ui::Image* image_icon = nullptr;
    lumar::ui::Text* text_name = nullptr;
    lumar::ui::Text* text_desc = nullptr;
    lumar::ui::Text* text_desc_effect_1 = nullptr;
    lumar::ui::Image* progress_bonus = nullptr;
    lumar::GameObject* obj_desc = nullptr;
    lumar::GameObject* obj_condition = nullptr;
    lumar::GameObject* obj_lock = nullptr;
    lumar::GameObject* obj_cost = nullptr;
    lumar::GameObject* obj_bonus = nullptr;
    lumar::particles::ParticleSystem* particle_bonus_effect = nullptr;
    lumar::ui::Text* text_lock_title = nullptr;
    lumar::ui::Text* text_cost_title = nullptr;
    lumar::anim::Animator* animator_bonus = nullptr;
    lumar::anim::Animator* animator_bt = nullptr;

    const RefCoral* refCoral = nullptr;
    CCoralManager::STATE state_coral = CCoralManager::STATE::NONE;
    std::array<ButtonSet, 3> buttons{};
    bool is_opened_button = false;
    bool is_bonus_effect = false;
    std::vector<CCoralUnlockConditionSlot*> list_unlockcondition_slot;
    float timer_enoughcost = 0.0f;
    float interval_enoughcost = 0.5f;
    float timer_btopen = 0.0f;
    float interval_btopen = 1.2f;
    lumar::RoutineHandle coroutine_bonus;
    float wait_change_bonus = 1.0f; // seconds of frame time
    std::array<BigInteger, 3> upgradeCost{};
    int prevLevel = -1;

private:
    void SendLevelup(int levels);
    void RefreshButtonLabels();
    void RefreshConditions();
    void UpdateCostCache();
    // The levels of a button still below the maximum, and their price.
    int LevelsLeft(int add_level) const;
    BigInteger CostOf(int add_level) const;
    lumar::Routine BonusRoutine();
    lumar::Routine ScaleParticleRoutine();
};

} // namespace ExpansionMap
