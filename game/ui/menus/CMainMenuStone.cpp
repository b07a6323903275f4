/*
 * Builds the stone tab's scrolling list and runs the stone cell in it. Awake creates the cells
 * under one content transform and stacks them; afterwards the tab only passes refresh calls on to
 * the cells it keeps as pointers. The stone cell stores no level or price of its own: it reads the
 * current user again on each refresh and sends level-up requests as messages. Its three button
 * sets are shared state, written by Refresh, CheckEnoughCost and the MenuCellParts helpers, while
 * a coroutine ends the bonus display.
 */
#include "game/ui/menus/CMainMenuStone.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/NumberUtil.h"
#include "game/economy/GameFormula.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefStone.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/CUIManager.h"
#include "game/ui/menus/CArtifactCell.h"
#include "game/ui/menus/CMainMenuBoosterCell.h"
#include "game/ui/menus/CMainMenuADFreeCell.h"
#include "game/ui/menus/CMainMenuInstantProductCell.h"
#include "game/progression/CInstantProductManager.h"
#include "game/tables/RefADFree.h"
#include "game/tables/RefInstantProduct.h"
#include "game/ui/menus/MenuCellParts.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

// ---- the tab ----

void CMainMenuStone::Awake()
{
    scroll = gameObject().GetComponent<lumar::ui::ScrollRect>();
    transform_viewport = Get<lumar::ui::RectTransform>("Viewport");
    transform_root_cell = transform().Find("Viewport/Content_Stone");
    // Leaving here keeps cell_stone null and the cell lists empty, which the refresh methods
    // accept. LayoutCells uses transform_root_cell without a check, so it may run only after this
    // point.
    if (transform_root_cell == nullptr)
    {
        lumar::Log::Warning("stone tab: no Viewport/Content_Stone");
        return;
    }
    // The stone template is the one the whole list depends on: without it no booster, reward,
    // skill or artifact cell is built either, while a missing booster template only costs the
    // boosters.
    if (!lumar::Resources::Exists(kStoneCellTemplate))
    {
        lumar::Log::Warning("stone tab: no cell template {}", kStoneCellTemplate);
        return;
    }
    lumar::GameObject* object = lumar::Resources::Instantiate(kStoneCellTemplate, transform_root_cell);
    if (object == nullptr)
        return;
    object->transform().SetLocalScale(glm::vec3(1.0f));
    object->transform().SetLocalPosition(glm::vec3(0.0f));
    cell_stone = &object->AddComponent<CMainMenuStoneCell>();
    // Initialize can set the sprite only once the cell's Awake has found image_icon; without it
    // the row is stored and the icon stays as the template has it.
    cell_stone->Initialize(RefStone::FindDefault());

    if (lumar::Resources::Exists(CMainMenuBoosterCell::kTemplate))
        for (const RefBooster* row : RefBooster::FindShowList())
        {
            lumar::GameObject* cell =
                lumar::Resources::Instantiate(CMainMenuBoosterCell::kTemplate, transform_root_cell);
            // A failed instance is skipped, so cells_booster holds no null pointers and
            // OnRefresh_Booster can call each cell without a check.
            if (cell == nullptr)
                continue;
            cell->SetName(std::string("Cell_Booster_") + std::to_string(row->idx));
            cell->transform().SetLocalScale(glm::vec3(1.0f));
            auto& booster = cell->AddComponent<CMainMenuBoosterCell>();
            booster.Initialize(row);
            cells_booster.push_back(&booster);
        }
    else
        lumar::Log::Warning("stone tab: no cell template {}", CMainMenuBoosterCell::kTemplate);
    // Has to come before LayoutCells, which reads cell_adfree and cells_instant to place those
    // cells.
    BuildRewardCells();
    BuildSkills();
    LayoutCells();
    // The artifact cells close the list.
    gameObject().AddComponent<Artifact::CArtifactCellGenerator>().Initialize();
}

// Gathers the cells' rects in display order (stone, boosters, ad offer, instant products) and then
// places them in one pass. The order of the push_back calls is therefore the order on screen.
void CMainMenuStone::LayoutCells()
{
    std::vector<lumar::ui::RectTransform*> rects;
    if (cell_stone != nullptr)
        rects.push_back(cell_stone->gameObject().GetComponent<lumar::ui::RectTransform>());
    for (CMainMenuBoosterCell* cell : cells_booster)
        rects.push_back(cell->gameObject().GetComponent<lumar::ui::RectTransform>());
    if (cell_adfree != nullptr)
        rects.push_back(cell_adfree->gameObject().GetComponent<lumar::ui::RectTransform>());
    for (CMainMenuInstantProductCell* cell : cells_instant)
        rects.push_back(cell->gameObject().GetComponent<lumar::ui::RectTransform>());
    float y = 0.0f;
    for (lumar::ui::RectTransform* rect : rects)
    {
        // A cell without a RectTransform takes up no space, so the next one moves up into its
        // place.
        if (rect == nullptr)
            continue;
        // y counts the used height downwards as a positive number and is negated for the position.
        // With heights 100 and 60 the cells land at 0 and -108, y ends at 176 and the content
        // becomes 184 high.
        rect->SetAnchoredPosition({rect->anchoredPosition().x, -y});
        y += rect->sizeDelta().y + kCellSpacing;
    }
    if (auto* content = transform_root_cell->gameObject().GetComponent<lumar::ui::RectTransform>())
        content->SetSizeDelta({content->sizeDelta().x, y + kCellSpacing});
}

void CMainMenuStone::BuildRewardCells()
{
    // The ad cell needs both a VITALITY row and its template. If either is missing cell_adfree
    // stays null, which LayoutCells checks for, and the instant products are still built.
    if (const RefADFree* row = RefADFree::Find(REWARD_TYPE::VITALITY);
        row != nullptr && lumar::Resources::Exists(CMainMenuADFreeCell::kTemplate))
        if (lumar::GameObject* cell =
                lumar::Resources::Instantiate(CMainMenuADFreeCell::kTemplate, transform_root_cell))
        {
            cell->SetName("Cell_AD_" + std::to_string(row->idx));
            cell->transform().SetLocalScale(glm::vec3(1.0f));
            cell_adfree = &cell->AddComponent<CMainMenuADFreeCell>();
            cell_adfree->Initialize(row);
        }
    if (!lumar::Resources::Exists(CMainMenuInstantProductCell::kTemplate))
        return;
    for (const RefInstantProduct* row : RefInstantProduct::FindShowList())
    {
        // Rows that Grants turns down get no cell, so cells_instant can be shorter than the show
        // list and its indices don't match that list.
        if (!CInstantProductManager::Grants(*row))
            continue;
        lumar::GameObject* cell =
            lumar::Resources::Instantiate(CMainMenuInstantProductCell::kTemplate, transform_root_cell);
        if (cell == nullptr)
            continue;
        cell->SetName("Cell_InstantProduct_" + std::to_string(row->idx));
        cell->transform().SetLocalScale(glm::vec3(1.0f));
        auto& instant = cell->AddComponent<CMainMenuInstantProductCell>();
        instant.Initialize(row);
        cells_instant.push_back(&instant);
    }
}

void CMainMenuStone::OnRefresh_Stone()
{
    if (cell_stone != nullptr)
        cell_stone->Refresh();
}

void CMainMenuStone::OnRefresh_Booster(int idx)
{
    for (CMainMenuBoosterCell* cell : cells_booster)
        cell->OnRefresh(idx);
}

// ---- the stone cell ----

void CMainMenuStoneCell::Awake()
{
    transform_bg = Get<lumar::ui::RectTransform>("Cell/BG_Blur");
    image_icon = Get<lumar::ui::Image>("Cell/Icon/Icon");
    if (image_icon != nullptr)
        image_icon->color = glm::vec4(1.0f);
    text_name = Get<lumar::ui::Text>("Cell/Main_Text");
    text_desc = Get<lumar::ui::Text>("Cell/SubText/Text");
    text_desc_effect_1 = Get<lumar::ui::Text>("Cell/SubText/SubText_GIft/Text");
    obj_desc = Get("Cell/SubText");
    obj_desc_effect = Get("Cell/SubText/SubText_GIft");
    progress_bonus = Get<lumar::ui::Image>("Cell/Icon/Gauge/Fill");
    obj_progress = Get("Cell/Icon/Gauge");
    obj_cost = Get("Cell/Btn_Set/Text_Cost");
    obj_maxlevel = Get("Cell/Btn_Set/Text_Max");
    obj_bonus = Get("Cell/Icon/Gift");
    particle_bonus_effect = Get<lumar::particles::ParticleSystem>("Cell/Bubble_Effect");
    animator_bonus = Get<lumar::anim::Animator>("Cell");
    animator_bt = Get<lumar::anim::Animator>("Cell/Btn_Set");
    MenuCellParts::SetKey(Get<lumar::ui::Text>("Cell/Btn_Set/Text_Cost/Text_00"), "common_button_Lvup");
    // Clicks are bound by array index while prices come from each set's add_level. The sets must
    // therefore come in the order one, ten, hundred, or a button would show one price and request
    // another number of levels.
    buttons = MenuCellParts::MakeButtonSets(*this);
    CUIManager::add_button_event(buttons[0].obj, [this] { OnUpgrade1(); });
    CUIManager::add_button_event(buttons[1].obj, [this] { OnUpgrade10(); });
    CUIManager::add_button_event(buttons[2].obj, [this] { OnUpgrade100(); });
    CUIManager::set_active_obj(obj_bonus, false);
}

void CMainMenuStoneCell::Start()
{
    StartCoroutine(ScaleParticleRoutine());
}

lumar::Routine CMainMenuStoneCell::ScaleParticleRoutine()
{
    // Waiting for the end of the frame lets the scale be taken from transform_bg as the frame's
    // other work leaves it, not as Start finds it.
    co_await lumar::WaitForEndOfFrame{};
    MenuCellParts::ScaleParticle(particle_bonus_effect, transform_bg);
}

// Puts the cell back to its resting look each time it is shown. The bonus flag is cleared here as
// well as in BonusRoutine, so a cell shown again doesn't begin in the bonus state, and the final
// Refresh catches up with changes made while it was hidden.
void CMainMenuStoneCell::OnEnable()
{
    MenuCellParts::PlayFromStart(animator_bt, "Btn_X10_X100_Idle");
    MenuCellParts::PlayFromStart(animator_bonus, "Gift_Effect_Stone_Idle");
    is_bonus_effect = false;
    timer_enoughcost = interval_enoughcost;
    Refresh();
}

void CMainMenuStoneCell::Initialize(const RefStone* data)
{
    refStone = data;
    if (data == nullptr || image_icon == nullptr)
        return;
    if (const lumar::ui::Sprite* sprite = MenuCellParts::AtlasSprite(data->icon))
        image_icon->SetSprite(sprite);
}

// Without a user the answer is false, so a caller can't take false as proof that a level can be
// bought; Refresh and CheckEnoughCost both check for the user themselves. A saved level above the
// maximum counts as maximum.
bool CMainMenuStoneCell::IsMaxLevel()
{
    CUser* user = CUser::Current();
    return user != nullptr && user->userData().stone.level >= GameFormula::stone_maxLevel();
}

// Rewrites the texts, then shows one of two layouts: prices and bonus gauge below the maximum, or
// the max label with the buttons off. Without a user everything stays as it was.
void CMainMenuStoneCell::Refresh()
{
    CUser* user = CUser::Current();
    if (user == nullptr)
        return;
    const Stone& stone = user->userData().stone;
    auto& localization = lumar::ui::Localization::Shared();
    if (text_name != nullptr)
        text_name->SetText(localization.GetFormat(
            "panel_listName", {std::to_string(stone.level), localization.Get("stone_name")}));
    if (text_desc != nullptr)
        text_desc->SetText(NumberUtil::StringTrans(CStoneManager::GetStoneValue(), 3));
    if (!IsMaxLevel())
    {
        // Updates only the buttons' state and tint, and does nothing while the cell is inactive.
        // The prices below are written in either case.
        CheckEnoughCost();
        for (ButtonSet& set : buttons)
            if (set.text_cost != nullptr)
                set.text_cost->SetText(NumberUtil::StringTrans(CostOf(set.add_level), 3));
        if (progress_bonus != nullptr)
            progress_bonus->fillAmount = stone.GetProgressToBonusLevel();
        CUIManager::set_active_obj(obj_progress, true);
        CUIManager::set_active_obj(obj_cost, true);
        CUIManager::set_active_obj(obj_maxlevel, false);
        return;
    }
    CUIManager::set_active_obj(obj_progress, false);
    CUIManager::set_active_obj(obj_cost, false);
    CUIManager::set_active_obj(obj_maxlevel, true);
    // The buttons must be switched off here, because CheckEnoughCost returns early at the maximum
    // level and would leave the last one enabled. The tint is applied only when a button goes from
    // enabled to disabled.
    for (ButtonSet& set : buttons)
    {
        if (set.button != nullptr && set.button->enabled())
        {
            set.button->SetEnabled(false);
            set.Tint(CUIManager::color_bt_disable_alpha);
        }
        set.button_state = STATE_BUTTON::DISABLE;
    }
}

BigInteger CMainMenuStoneCell::CostOf(int add_level)
{
    CUser* user = CUser::Current();
    if (user == nullptr)
        return BigInteger(0);
    const int levels =
        MenuCellParts::LevelsToBuy(add_level, user->userData().stone.level, GameFormula::stone_maxLevel());
    // At the maximum there is nothing left to buy, so the price is zero and the manager isn't
    // asked for the cost of zero levels.
    return levels > 0 ? CStoneManager::GetUpgradeCost(levels) : BigInteger(0);
}

// Compares the held vitality with each set's price and repaints a set only when UpdateState
// reports true, so repeated calls with an unchanged result cost no tinting. Inactive cells are
// skipped; OnEnable brings them up to date through Refresh.
void CMainMenuStoneCell::CheckEnoughCost()
{
    // At the maximum level the buttons stay off whatever the player holds.
    if (!isActiveAndEnabled() || IsMaxLevel())
        return;
    CUser* user = CUser::Current();
    if (user == nullptr)
        return;
    for (ButtonSet& set : buttons)
    {
        const bool enough = user->userData().vitality.IsEnough(CostOf(set.add_level));
        if (set.UpdateState(enough))
            set.Tint(enough ? CUIManager::color_bt_enable_green : CUIManager::color_bt_disable_alpha);
    }
}

void CMainMenuStoneCell::Update()
{
    // The timers set in OnEnable and by the ten and hundred buttons are not counted down anywhere
    // else in this class, so they depend on this call in each frame.
    MenuCellParts::TickTimers(*this, lumar::Time::deltaTime());
}

void CMainMenuStoneCell::OpenButton()
{
    MenuCellParts::OpenSet(*this, KEY_ANI_BT);
}

void CMainMenuStoneCell::CloseButton()
{
    MenuCellParts::CloseSet(*this, KEY_ANI_BT);
}

bool CMainMenuStoneCell::EnableOpenButton()
{
    return MenuCellParts::SetMayOpen(*this);
}

// Sends the requested count as it is, without limiting it to the levels left. The cell travels
// along as a std::any holding a CMainMenuStoneCell*, so a receiver has to cast to exactly that
// pointer type. Without a user the click is dropped.
void CMainMenuStoneCell::Send(int levels)
{
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::STONE_LEVELUP, MakeGameMessageArgs(levels, std::any(this)));
}

void CMainMenuStoneCell::OnUpgrade1()
{
    Send(1);
    // The single-level button is the one that opens the set; the ten and hundred buttons only
    // restart its timer.
    if (EnableOpenButton())
        OpenButton();
}

void CMainMenuStoneCell::OnUpgrade10()
{
    Send(10);
    // Back to the full 1.2 on each click, whether or not the levels were granted, since Send
    // returns no result.
    timer_btopen = interval_btopen;
}

void CMainMenuStoneCell::OnUpgrade100()
{
    Send(100);
    timer_btopen = interval_btopen;
}

// Shows a bonus payout: text, gauge, animation and particles at once, the remaining values when
// BonusRoutine refreshes the cell after wait_change_bonus.
void CMainMenuStoneCell::GetBonus(const CStoneManager::BonusCellParam& cellparam)
{
    if (text_desc_effect_1 != nullptr)
        text_desc_effect_1->SetText(lumar::ui::Localization::Shared().GetFormat(
            "textlog_vitalbonus", {NumberUtil::StringTrans(cellparam.bonus, 3)}));
    if (progress_bonus != nullptr)
        if (CUser* user = CUser::Current())
            progress_bonus->fillAmount = user->userData().stone.GetProgressToBonusLevel();
    CUIManager::set_active_obj(obj_desc_effect, true);
    if (animator_bonus != nullptr)
        animator_bonus->SetTrigger(KEY_ANI_BONUS);
    if (particle_bonus_effect != nullptr)
        particle_bonus_effect->Play();
    // A second bonus restarts the wait. With bonuses at 0 and 0.6 seconds the first routine would
    // clear is_bonus_effect at 1.0, in the middle of the second display; stopped here, the flag
    // lasts until 1.6.
    if (coroutine_bonus)
        StopCoroutine(coroutine_bonus);
    is_bonus_effect = true;
    coroutine_bonus = StartCoroutine(BonusRoutine());
    CloseButton();
}

lumar::Routine CMainMenuStoneCell::BonusRoutine()
{
    co_await lumar::WaitForSeconds{wait_change_bonus};
    is_bonus_effect = false;
    Refresh();
}

} // namespace ExpansionMap
