/*
 * Shows the achievement list and draws its recycled cells from the player's achievement inventory.
 * Show settles the tutorial, has the vitality progress checked, brings up the screen and refreshes
 * the list. ScrollCellIndex binds a cell to an inventory slot, and the cell then draws itself from
 * that slot and from the table row of its next reward. Cells keep a plain pointer into the
 * inventory, so the slots must outlive the binding. Taking a reward sends a message and changes
 * nothing here; RefreshCell is the way to redraw the cell afterwards.
 */
#include "game/screens/CPopupAchievement.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/BigInteger.h"
#include "game/base/NumberUtil.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CAchievementManager.h"
#include "game/screens/BoostPopupParts.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefAchievement.h"
#include "game/tables/WorldEnums.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/ui/CUIManager.h"
#include "game/ui/ITutorials.h"
#include "game/userdata/AchievementInventory.h"
#include "game/userdata/CUser.h"
#include "game/userdata/TierAchievement.h"

namespace ExpansionMap
{

using namespace BoostPopupParts;

namespace
{
// Points into the current player's own data, so it is fetched anew for each use instead of being
// kept. Callers take null, meaning no player, as an empty list or an unbound cell.
AchievementInventory* Inventory()
{
    CUser* user = CUser::Current();
    return user != nullptr ? &user->userData().achievementInventory : nullptr;
}

// Alphabet units with three decimals for the vitality mission, plain numbers otherwise.
std::string GoalText(MISSION_TYPE type, const BigInteger& value)
{
    return type == MISSION_TYPE::OWN_VITALITY ? NumberUtil::StringTrans(value, 3) : value.ToString();
}
} // namespace

bool CPopupAchievement::MarkTutorialSeen()
{
    // Due for the first time: the sequence ends at once as skipped (saved finished, never shown).
    CTutorialManager* tutorials = CTutorialManager::KeptInstance();
    // Three cases change nothing and give false: no tutorial manager exists, some tutorial is
    // running, or the achievement start condition is not due. The running one must be left alone,
    // since OnEndTutorial names no particular tutorial.
    if (tutorials == nullptr || CTutorialManager::isPlaying() ||
        !tutorials->IsNeedToPlayTutorial(TutorialDefine::START_CONDITION::ACHIEVEMENT))
        return false;
    tutorials->OnEndTutorial(TutorialDefine::TUTORIAL_END_CODE::SKIP);
    return true;
}

void CPopupAchievement::Show()
{
    CUIManager* ui = CUIManager::Get();
    CPopupAchievement* popup = ui != nullptr ? ui->get_component<CPopupAchievement>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("achievement popup: no achievement screen is registered");
        return;
    }
    // During a tutorial the mark is left for a later opening, but the list still opens.
    if (!Service<ITutorials>::Get().IsTutorialPlaying())
        MarkTutorialSeen();
    // Sent ahead of Refresh so that the cells draw the vitality progress as it stands after the
    // check, not the amount from before it.
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::CHECK_VITALITY_AMOUNT);
    ui->show(UI_STATE::POPUP_ACHIEVEMENT);
    popup->Refresh();
}

// Looks through the cells bound at the moment. A mission scrolled out of view needs no redraw,
// because ScrollCellIndex refreshes its cell when it is bound again.
void CPopupAchievement::RefreshCell(MISSION_TYPE missionType)
{
    CUIManager* ui = CUIManager::Get();
    CPopupAchievement* popup = ui != nullptr ? ui->get_component<CPopupAchievement>() : nullptr;
    if (popup == nullptr || popup->scroll == nullptr)
        return;
    for (int index : popup->scroll->BoundIndices())
    {
        lumar::GameObject* cell = popup->scroll->CellAt(index);
        // An inactive cell may still point to the slot of an earlier binding, so it is passed
        // over.
        if (cell == nullptr || !cell->activeInHierarchy())
            continue;
        auto* component = cell->GetComponent<CPopupAchievement_Cell>();
        if (component != nullptr && component->GetMissionType() == missionType)
        {
            component->Refresh();
            // Stopping at the first match relies on the list having one cell per mission type.
            return;
        }
    }
}

void CPopupAchievement::Awake()
{
    if (lumar::Transform* viewport = transform().Find("Panel/Scroll View/Viewport"))
        scroll = viewport->gameObject().GetComponent<lumar::ui::RecyclingList>();
    if (scroll != nullptr)
    {
        // The template and the hook are set before Init, which may already create cells; a cell
        // made without the hook could lack its CPopupAchievement_Cell component.
        scroll->templatePath = kCellTemplate;
        scroll->onNewCell = [](lumar::GameObject& cell)
        {
            // Keeps a template that already carries the component from getting a second one.
            if (cell.GetComponent<CPopupAchievement_Cell>() == nullptr)
                cell.AddComponent<CPopupAchievement_Cell>();
        };
        AchievementInventory* inventory = Inventory();
        // Without a player the list starts with 0 slots, and Refresh corrects the count later.
        scroll->Init(inventory != nullptr ? inventory->GetCount() : 0);
    }
    text_title = At<lumar::ui::Text>(*this, "Panel/Title");
    SetText(text_title, lumar::ui::Localization::Shared().Get("text_achievement"));
    lumar::Weak<CPopupAchievement> self(this);
    lumar::Transform* exit = transform().Find("Panel/Btn_Exit");
    CUIManager::add_button_event(exit != nullptr ? &exit->gameObject() : nullptr,
                                 [self]
                                 {
                                     if (CPopupAchievement* popup = self.get())
                                         popup->Exit();
                                 });
}

// Runs Init when the count has changed and a plain list refresh otherwise. A list built with 0
// slots before the player existed gets Init(12) for 12 missions; the next opening compares 12 with
// 12 and just redraws. Without a player the list keeps its count.
void CPopupAchievement::Refresh()
{
    if (scroll == nullptr)
        return;
    // A list made before the player existed learns its count now.
    if (AchievementInventory* inventory = Inventory();
        inventory != nullptr && scroll->count() != inventory->GetCount())
        scroll->Init(inventory->GetCount());
    else
        scroll->Refresh();
}

void CPopupAchievement::Exit()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_ACHIEVEMENT);
}

// ---- a cell ----

void CPopupAchievement_Cell::Awake()
{
    text_title = At<lumar::ui::Text>(*this, "Cell/Main_Text");
    text_desc = At<lumar::ui::Text>(*this, "Cell/BG_SubText/Text");
    image_icon = At<lumar::ui::Image>(*this, "Cell/Icon/Icon");
    // Kept as an object and not as an Image, because SetProgressbar draws the gauge by scaling its
    // transform.
    if (lumar::Transform* fill = transform().Find("Cell/Gauge_Bar/Bar/Fill"))
        image_progress = &fill->gameObject();
    text_progress = At<lumar::ui::Text>(*this, "Cell/Gauge_Bar/Text");
    text_reward = At<lumar::ui::Text>(*this, "Cell/Btn_Set/Text_Reward/Text_01");
    button = At<lumar::ui::Button>(*this, "Cell/Btn_Set/Btn");
    if (lumar::Transform* t = transform().Find("Cell/Btn_Set/Text_Complete"))
        obj_bt_complete = &t->gameObject();
    if (lumar::Transform* t = transform().Find("Cell/Btn_Set/Text_Reward"))
        obj_bt_reward = &t->gameObject();
    lumar::Weak<CPopupAchievement_Cell> self(this);
    CUIManager::add_button_event(button != nullptr ? &button->gameObject() : nullptr,
                                 [self]
                                 {
                                     if (CPopupAchievement_Cell* cell = self.get())
                                         cell->OnTakeReward();
                                 });
    bt_state = STATE_BUTTON::NONE;
}

// Rebinds a recycled cell to slot idx. With no slot, Refresh draws nothing, GetMissionType answers
// NONE and OnTakeReward sends nothing.
void CPopupAchievement_Cell::ScrollCellIndex(int idx)
{
    AchievementInventory* inventory = Inventory();
    achievement = inventory != nullptr ? inventory->GetSlot(idx) : nullptr;
    Refresh();
}

MISSION_TYPE CPopupAchievement_Cell::GetMissionType() const
{
    return achievement != nullptr ? achievement->missionType : MISSION_TYPE::NONE;
}

void CPopupAchievement_Cell::Refresh()
{
    if (achievement == nullptr)
        return;
    // Looks up the next tier to reward, not the tier reached: a mission with progress far ahead
    // still shows the first reward not yet taken.
    const RefAchievement* row =
        RefAchievement::FindNextReward(achievement->missionType, achievement->rewardedTier);
    // Must run before RefreshButton, which reads bt_state. It also comes before the row test, so
    // the state is current even when no row is found and the drawing is skipped.
    SetButtonState();
    if (row == nullptr)
        return;
    RefreshButton(*row);
    SetTitle(*row);
    SetExplain(*row);
    SetProgressbar(*row);
    SetSprite(image_icon, row->icon);
}

// Needs a bound achievement, which Refresh has checked. The all-received test comes first, so a
// finished mission is COMPLETE whatever IsClaimable would answer.
void CPopupAchievement_Cell::SetButtonState()
{
    if (achievement->IsAllReceived())
        bt_state = STATE_BUTTON::COMPLETE;
    // A tier whose reward cannot be taken by the button stays disabled rather than green and dead.
    else if (CAchievementManager::IsClaimable(*achievement))
        bt_state = STATE_BUTTON::ENABLE;
    else
        bt_state = STATE_BUTTON::DISABLE;
}

// Both objects go off first, because a recycled cell may still show the one from its previous
// mission. NONE leaves both off and the button untouched.
void CPopupAchievement_Cell::RefreshButton(const RefAchievement& row)
{
    CUIManager::set_active_obj(obj_bt_complete, false);
    CUIManager::set_active_obj(obj_bt_reward, false);
    switch (bt_state)
    {
    case STATE_BUTTON::ENABLE:
    case STATE_BUTTON::DISABLE:
    {
        // Both states show the reward amount, so the player sees it before it can be taken; they
        // differ in the tint and in whether the button reacts.
        const bool enable = bt_state == STATE_BUTTON::ENABLE;
        if (button != nullptr)
            button->SetInteractable(enable);
        CUIManager::set_active_obj(obj_bt_reward, true);
        SetText(text_reward, std::to_string(row.reward_value));
        Tint(button, enable ? CUIManager::color_bt_enable_green : CUIManager::color_bt_disable_alpha);
        break;
    }
    case STATE_BUTTON::COMPLETE:
        if (button != nullptr)
            button->SetInteractable(false);
        CUIManager::set_active_obj(obj_bt_complete, true);
        Tint(button, CUIManager::color_bt_disable_alpha);
        break;
    case STATE_BUTTON::NONE:
        break;
    }
}

// An empty name code writes an empty title instead of skipping the write, which would leave the
// previous mission's title on a recycled cell. Otherwise the step number and the translated name
// are the two arguments of the panel_listName text.
void CPopupAchievement_Cell::SetTitle(const RefAchievement& row)
{
    auto& texts = lumar::ui::Localization::Shared();
    SetText(text_title, row.textcode_name.empty()
                            ? std::string()
                            : texts.GetFormat("panel_listName",
                                              {std::to_string(row.step), texts.Get(row.textcode_name)}));
}

// The goal is the text's one argument, formatted by GoalText so that it reads the same as the goal
// beside the gauge. An empty code clears the text, as in SetTitle.
void CPopupAchievement_Cell::SetExplain(const RefAchievement& row)
{
    SetText(text_desc, row.textcode_explain.empty()
                           ? std::string()
                           : lumar::ui::Localization::Shared().GetFormat(
                                 row.textcode_explain, {GoalText(row.mission_type, row.goal)}));
}

void CPopupAchievement_Cell::SetProgressbar(const RefAchievement& row)
{
    const BigInteger& progress = achievement->progressBigInt;
    // The text is not capped while the bar is: progress 80 against a goal of 50 reads "80/50", and
    // the clamp below keeps the bar from growing past its full width.
    SetText(text_progress, GoalText(row.mission_type, progress) + "/" + GoalText(row.mission_type, row.goal));
    if (image_progress != nullptr)
    {
        const float ratio = std::clamp(BigInteger::GetProgress(progress, row.goal), 0.0f, 1.0f);
        image_progress->transform().SetLocalScale({ratio, 1.0f, 1.0f});
    }
}

// Hands over the bound slot's pointer and leaves the cell as it is; the new state appears with the
// next Refresh of this cell.
void CPopupAchievement_Cell::OnTakeReward()
{
    if (achievement == nullptr)
        return;
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::RECEIVE_ACHIEVEMENT_MISSION_REWARD,
                            MakeGameMessageArgs(achievement));
}

} // namespace ExpansionMap
