/*
 * Runs the coral tab: a recycling list whose cells show a coral's level, value, unlock conditions
 * and prices, and send purchases and level-ups as game messages. The list hands a cell its row
 * through ScrollCellIndex; Refresh then reads the state once and lets the labels, the
 * affordability check and the conditions follow from it. Upgrade prices are cached per level in
 * upgradeCost, parallel to the buttons, and kept current by Update. GetBonus lays a timed bonus
 * display over the cell, after which BonusRoutine redraws it.
 */
#include "game/ui/menus/CMainMenuCoral.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/NumberUtil.h"
#include "game/economy/GameFormula.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefCoralUnlockCondition.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/CUIManager.h"
#include "game/ui/menus/MenuCellParts.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

// ---- the tab ----

void CMainMenuCoral::Awake()
{
    lumar::GameObject* viewport = Get("Viewport");
    if (viewport == nullptr)
        return;
    scroll = viewport->GetComponent<lumar::ui::RecyclingList>();
    transform_viewport = viewport->GetComponent<lumar::ui::RectTransform>();
    // Without a list nothing is set up, and Refresh on the tab does nothing.
    if (scroll == nullptr)
        return;
    int count = 0;
    for (const RefCoral& row : RefCoral::FindAll())
        count += row.visible == 1 ? 1 : 0;
    // The template and the callback are set before Init so that they are in place for any cell it
    // makes.
    scroll->templatePath = kCellTemplate;
    scroll->onNewCell = [](lumar::GameObject& cell)
    {
        // A template that already carries the component keeps it; a second one would handle the
        // same widgets twice.
        if (cell.GetComponent<CMainMenuCoralCell>() == nullptr)
            cell.AddComponent<CMainMenuCoralCell>();
    };
    scroll->Init(count);
}

void CMainMenuCoral::Refresh()
{
    if (scroll != nullptr)
        scroll->Refresh();
}

// ---- a condition slot ----

void CCoralUnlockConditionSlot::Awake()
{
    text_condition = gameObject().GetComponent<lumar::ui::Text>();
    if (lumar::Transform* icon = transform().Find("CheckBox/Icon"))
        image_check = icon->gameObject().GetComponent<lumar::ui::Image>();
}

void CCoralUnlockConditionSlot::Refresh(const RefCoralUnlockCondition& refCondition)
{
    // Text and check mark are worked out separately: the text carries the progress, the icon's
    // colour says whether the condition is met.
    if (text_condition != nullptr)
        text_condition->SetText(CCoralManager::GetConditionTextWithProgress(
            refCondition, CCoralManager::GetProgress(refCondition)));
    if (image_check != nullptr)
        image_check->color = CUIManager::ToColor(CCoralManager::IsMeetCondition(refCondition)
                                                     ? CUIManager::color_bt_enable_orange
                                                     : CUIManager::color_bt_disable_alpha);
}

// ---- a coral cell ----

void CMainMenuCoralCell::Awake()
{
    transform_bg = Get<lumar::ui::RectTransform>("Cell/BG_Blur");
    text_name = Get<lumar::ui::Text>("Cell/Main_Text");
    text_desc = Get<lumar::ui::Text>("Cell/SubText/Text");
    text_desc_effect_1 = Get<lumar::ui::Text>("Cell/SubText/SubText_GIft/Text");
    image_icon = Get<lumar::ui::Image>("Cell/Icon/Icon");
    if (image_icon != nullptr)
        image_icon->color = glm::vec4(1.0f);
    progress_bonus = Get<lumar::ui::Image>("Cell/Icon/Gauge/Fill");
    obj_desc = Get("Cell/SubText");
    obj_condition = Get("Cell/SubText_Check");
    obj_lock = Get("Cell/Btn_Set/Text_Lock");
    obj_cost = Get("Cell/Btn_Set/Text_Cost");
    obj_bonus = Get("Cell/Icon/Gift");
    particle_bonus_effect = Get<lumar::particles::ParticleSystem>("Cell/Bubble_Effect");
    animator_bonus = Get<lumar::anim::Animator>("Cell");
    text_lock_title = Get<lumar::ui::Text>("Cell/Btn_Set/Text_Lock/Text");
    text_cost_title = Get<lumar::ui::Text>("Cell/Btn_Set/Text_Cost/Text_00");
    animator_bt = Get<lumar::anim::Animator>("Cell/Btn_Set");
    MenuCellParts::SetKey(text_lock_title, "btn_lock");

    if (obj_condition != nullptr)
    {
        lumar::Transform& parent = obj_condition->transform();
        // Each child of the condition object becomes a slot, reusing a component already there.
        // Child order matters: RefreshConditions puts condition i into slot i.
        for (int i = 0; i < parent.childCount(); ++i)
        {
            lumar::GameObject& slotObject = parent.GetChild(i)->gameObject();
            auto* slot = slotObject.GetComponent<CCoralUnlockConditionSlot>();
            if (slot == nullptr)
                slot = &slotObject.AddComponent<CCoralUnlockConditionSlot>();
            list_unlockcondition_slot.push_back(slot);
        }
    }

    // The handlers are tied to positions 0, 1 and 2, and upgradeCost uses the same indexes, so the
    // order of the sets must stay 1, 10 and 100 levels.
    buttons = MenuCellParts::MakeButtonSets(*this);
    CUIManager::add_button_event(buttons[0].obj, [this] { OnUpgrade1(); });
    CUIManager::add_button_event(buttons[1].obj, [this] { OnUpgrade10(); });
    CUIManager::add_button_event(buttons[2].obj, [this] { OnUpgrade100(); });
    upgradeCost = {BigInteger(0), BigInteger(0), BigInteger(0)};
    // -1 means that no level has been priced yet, which makes the next UpdateCostCache compute the
    // costs of an owned coral.
    prevLevel = -1;
}

void CMainMenuCoralCell::Start()
{
    StartCoroutine(ScaleParticleRoutine());
}

lumar::Routine CMainMenuCoralCell::ScaleParticleRoutine()
{
    // The scale is taken from the background's rectangle as it stands at the end of the frame, not
    // at the moment Start runs.
    co_await lumar::WaitForEndOfFrame{};
    MenuCellParts::ScaleParticle(particle_bonus_effect, transform_bg);
}

void CMainMenuCoralCell::OnEnable()
{
    MenuCellParts::PlayFromStart(animator_bt, "Btn_X10_X100_Idle");
    MenuCellParts::PlayFromStart(animator_bonus, "Gift_Effect_Coral_Idle");
    // A bonus display does not carry over when the cell is shown again: the animation is back at
    // idle and the flag is cleared.
    is_bonus_effect = false;
    timer_enoughcost = interval_enoughcost;
    Refresh();
}

// Binds the cell to a table row by list position. An index out of range unbinds it; Refresh then
// returns early and the widgets keep their last content.
void CMainMenuCoralCell::ScrollCellIndex(int idx)
{
    const auto& rows = RefCoral::FindAll();
    refCoral =
        idx >= 0 && idx < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(idx)] : nullptr;
    // The cached costs belong to the row shown before; a recycled cell must not price this coral by them.
    prevLevel = -1;
    upgradeCost = {BigInteger(0), BigInteger(0), BigInteger(0)};
    // Must come before Refresh, whose CheckEnoughCost compares the player's vitality with
    // upgradeCost; the zeros just written would be taken for prices.
    if (refCoral != nullptr)
        UpdateCostCache();
    Refresh();
}

void CMainMenuCoralCell::Refresh()
{
    if (refCoral == nullptr)
        return;
    const int idx = refCoral->idx;
    // An icon the atlases lack keeps the template's sprite.
    if (const lumar::ui::Sprite* sprite = MenuCellParts::AtlasSprite(refCoral->icon);
        sprite != nullptr && image_icon != nullptr)
    {
        image_icon->SetSprite(sprite);
        MenuCellParts::SetNativeSize(*image_icon);
    }
    auto& localization = lumar::ui::Localization::Shared();
    if (text_name != nullptr)
        text_name->SetText(
            localization.GetFormat("panel_listName", {std::to_string(CCoralManager::GetCoralLevel(idx)),
                                                      localization.Get(refCoral->textcode_name)}));
    if (text_desc != nullptr)
        text_desc->SetText(NumberUtil::StringTrans(CCoralManager::GetCoralValue(idx), 3));
    if (progress_bonus != nullptr)
        progress_bonus->fillAmount = CCoralManager::GetProgressToBonusLevel(idx);
    // Set before the three calls below, since each of them chooses what to show by state_coral.
    state_coral = CCoralManager::GetState(idx);
    RefreshButtonLabels();
    CheckEnoughCost();
    RefreshConditions();
}

// Expects a bound row; Refresh has checked it.
void CMainMenuCoralCell::RefreshButtonLabels()
{
    auto& localization = lumar::ui::Localization::Shared();
    switch (state_coral)
    {
    case CCoralManager::STATE::LOCK:
        CUIManager::set_active_obj(obj_lock, true);
        CUIManager::set_active_obj(obj_cost, false);
        break;
    case CCoralManager::STATE::UNLOCK:
        CUIManager::set_active_obj(obj_lock, false);
        CUIManager::set_active_obj(obj_cost, true);
        if (text_cost_title != nullptr)
            text_cost_title->SetText(localization.Get("common_button_unlocked"));
        // The first set doubles as the purchase button, so it alone gets the initial cost.
        if (buttons[0].text_cost != nullptr)
            buttons[0].text_cost->SetText(NumberUtil::StringTrans(refCoral->initialCost, 3));
        break;
    case CCoralManager::STATE::HAVE:
        CUIManager::set_active_obj(obj_lock, false);
        CUIManager::set_active_obj(obj_cost, true);
        if (text_cost_title != nullptr)
            text_cost_title->SetText(localization.Get("common_button_Lvup"));
        // These prices are computed directly and not taken from the cache, so the labels are right
        // even if the level has changed since the last Update.
        for (ButtonSet& set : buttons)
            if (set.text_cost != nullptr)
                set.text_cost->SetText(NumberUtil::StringTrans(CostOf(set.add_level), 3));
        break;
    case CCoralManager::STATE::NONE:
        break;
    }
}

void CMainMenuCoralCell::CheckEnoughCost()
{
    // A hidden cell skips the check, and the Refresh in OnEnable makes up for it.
    if (refCoral == nullptr || !isActiveAndEnabled())
        return;
    CUser* user = CUser::Current();
    // Without a current user nothing counts as affordable.
    auto enoughFor = [user](const BigInteger& cost)
    { return user != nullptr && user->userData().vitality.IsEnough(cost); };
    switch (state_coral)
    {
    case CCoralManager::STATE::UNLOCK:
    {
        const bool enough = enoughFor(refCoral->initialCost);
        buttons[0].Tint(enough ? CUIManager::color_bt_enable_orange : CUIManager::color_bt_disable_alpha);
        buttons[0].UpdateState(enough);
        break;
    }
    case CCoralManager::STATE::HAVE:
        for (std::size_t i = 0; i < buttons.size(); ++i)
        {
            // At the maximum level nothing is left to buy.
            const bool enough = LevelsLeft(buttons[i].add_level) > 0 && enoughFor(upgradeCost[i]);
            buttons[i].Tint(enough ? CUIManager::color_bt_enable_green : CUIManager::color_bt_disable_alpha);
            buttons[i].UpdateState(enough);
        }
        break;
    // Just the first set is disabled here; the handlers of the other two ignore clicks in any
    // state but HAVE.
    case CCoralManager::STATE::LOCK:
    case CCoralManager::STATE::NONE:
        buttons[0].Tint(CUIManager::color_bt_disable_alpha);
        buttons[0].UpdateState(false);
        break;
    }
}

void CMainMenuCoralCell::RefreshConditions()
{
    const bool have = state_coral == CCoralManager::STATE::HAVE;
    // The description and the conditions are never shown together: an owned coral has the first,
    // any other state the second.
    CUIManager::set_active_obj(obj_desc, have);
    CUIManager::set_active_obj(obj_condition, !have);
    if (have)
        return;
    const std::vector<const RefCoralUnlockCondition*> conditions =
        RefCoralUnlockCondition::FindAll(refCoral->idx);
    for (std::size_t i = 0; i < list_unlockcondition_slot.size(); ++i)
    {
        CCoralUnlockConditionSlot* slot = list_unlockcondition_slot[i];
        // Slots are reused, so spare ones must be hidden: with two conditions and three slots, the
        // third is switched off. Conditions beyond the number of slots are not shown.
        const bool shown = i < conditions.size();
        CUIManager::set_active_obj(&slot->gameObject(), shown);
        if (shown)
            slot->Refresh(*conditions[i]);
    }
}

int CMainMenuCoralCell::LevelsLeft(int add_level) const
{
    return MenuCellParts::LevelsToBuy(add_level, CCoralManager::GetCoralLevel(refCoral->idx),
                                      GameFormula::coral_maxLevel());
}

// A cost of 0 means that no level is left to buy, not that the upgrade is free. That is why
// CheckEnoughCost tests LevelsLeft as well as the price.
BigInteger CMainMenuCoralCell::CostOf(int add_level) const
{
    const int levels = LevelsLeft(add_level);
    return levels > 0 ? CCoralManager::GetUpgradeCost(refCoral->idx, levels) : BigInteger(0);
}

void CMainMenuCoralCell::UpdateCostCache()
{
    const Coral* coral = CCoralManager::Find(refCoral->idx);
    // A coral the player does not own has no level to price: the zeros and the -1 stay until it is
    // bought.
    if (coral == nullptr)
        return;
    // Called every frame, but the three costs are worked out just when the level differs. Going
    // from level 7 to 8 recomputes them once; the following frames find prevLevel at 8 and skip
    // the loop.
    if (coral->level != prevLevel)
        for (std::size_t i = 0; i < buttons.size(); ++i)
            upgradeCost[i] = CostOf(buttons[i].add_level);
    prevLevel = coral->level;
}

void CMainMenuCoralCell::Update()
{
    if (refCoral == nullptr)
        return;
    // Costs go first so that whatever the timers set off sees the prices of the current level.
    UpdateCostCache();
    MenuCellParts::TickTimers(*this, lumar::Time::deltaTime());
}

void CMainMenuCoralCell::OpenButton()
{
    MenuCellParts::OpenSet(*this, KEY_ANI_ISOPEN);
}

void CMainMenuCoralCell::CloseButton()
{
    MenuCellParts::CloseSet(*this, KEY_ANI_ISOPEN);
}

bool CMainMenuCoralCell::EnableOpenButton()
{
    return MenuCellParts::SetMayOpen(*this);
}

// Callers must have checked refCoral. The cell itself travels along as a std::any holding a
// CMainMenuCoralCell*, and an any_cast on it has to name exactly that type.
void CMainMenuCoralCell::SendLevelup(int levels)
{
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::LEVELUP_CORAL,
                            MakeGameMessageArgs(refCoral, levels, std::any(this)));
}

void CMainMenuCoralCell::OnUpgrade1()
{
    if (refCoral == nullptr)
        return;
    // One button, two meanings: it buys the coral while it is unlocked and levels it up once
    // owned. In the remaining states a click does nothing.
    if (state_coral == CCoralManager::STATE::UNLOCK)
    {
        if (CUser* user = CUser::Current())
            user->HandleMessage(GAME_MESSAGE::BUY_CORAL, MakeGameMessageArgs(refCoral, std::any(this)));
    }
    else if (state_coral == CCoralManager::STATE::HAVE)
    {
        SendLevelup(1);
        // The larger steps are offered after a single level-up, if the set may open.
        if (EnableOpenButton())
            OpenButton();
    }
}

void CMainMenuCoralCell::OnUpgrade10()
{
    if (refCoral == nullptr || state_coral != CCoralManager::STATE::HAVE)
        return;
    // The full step is requested, even if fewer levels are left; capping is not done here.
    SendLevelup(10);
    // Sets the open-set timer to its full interval again with each press.
    timer_btopen = interval_btopen;
}

void CMainMenuCoralCell::OnUpgrade100()
{
    if (refCoral == nullptr || state_coral != CCoralManager::STATE::HAVE)
        return;
    SendLevelup(100);
    timer_btopen = interval_btopen;
}

// Plays the bonus display on this cell. The order counts: the plain redraw comes first, then the
// bonus text, animation and particles on top, and finally the routine that ends the display.
void CMainMenuCoralCell::GetBonus(const CCoralManager::BonusCellParam& cellparam)
{
    if (refCoral == nullptr)
        return;
    // The level, value and prices of the level just reached show at once, under the bonus display.
    Refresh();
    if (text_desc_effect_1 != nullptr)
        text_desc_effect_1->SetText(lumar::ui::Localization::Shared().GetFormat(
            "textlog_vitalbonus", {NumberUtil::StringTrans(cellparam.bonus, 3)}));
    if (progress_bonus != nullptr)
        progress_bonus->fillAmount = CCoralManager::GetProgressToBonusLevel(refCoral->idx);
    if (animator_bonus != nullptr)
        animator_bonus->SetTrigger(KEY_ANI_BONUS);
    if (particle_bonus_effect != nullptr)
        particle_bonus_effect->Play();
    // A second bonus may arrive while the first is still showing. If the old routine went on, it
    // would clear is_bonus_effect partway through the new display.
    if (coroutine_bonus)
        StopCoroutine(coroutine_bonus);
    is_bonus_effect = true;
    coroutine_bonus = StartCoroutine(BonusRoutine());
    // The larger upgrade steps are folded away while the bonus is shown.
    CloseButton();
}

lumar::Routine CMainMenuCoralCell::BonusRoutine()
{
    co_await lumar::WaitForSeconds{wait_change_bonus};
    // The flag is cleared before the redraw, so Refresh already runs with the display over.
    is_bonus_effect = false;
    Refresh();
}

} // namespace ExpansionMap
