/*
 * Draws the streak popup from the continuity table and turns a tap on a takeable day into a
 * message to the user. Show opens the screen and hands Refresh the close callback; Refresh pairs
 * cell i with table row i and lets each cell draw its own state. A tap goes through the cell's
 * OnClickBtGet, which closes the popup with Exit, and so runs the callback, before the reward
 * message goes out. Cells don't store their state: State reads it from the current user's data
 * whenever it is asked.
 */
#include "game/screens/rewards/CPopupAttendance_Continuity.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CAttendanceContinuityManager.h"
#include "game/progression/CTimingControlManager.h"
#include "game/screens/BoostPopupParts.h"
#include "game/tables/RefAttendanceContinuity.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

using namespace BoostPopupParts;

namespace
{
lumar::ui::Localization& Texts()
{
    return lumar::ui::Localization::Shared();
}
} // namespace

// Gives NONE without a user or a row, so an unbound cell never counts as takeable and its button
// stays off.
AttendanceContinuity::STATE CPopupAttendance_ContinuityCell::State() const
{
    CUser* user = CUser::Current();
    if (user == nullptr || refData == nullptr)
        return AttendanceContinuity::STATE::NONE;
    return user->userData().attendance_continuity.GetState(refData->idx, refData->day);
}

void CPopupAttendance_ContinuityCell::Awake()
{
    text_title = At<lumar::ui::Text>(*this, "Main_Text");
    text_desc = At<lumar::ui::Text>(*this, "BG_SubText/Text");
    text_bt_get = At<lumar::ui::Text>(*this, "Btn_Set/Text_Basic/Text");
    imgae_icon = At<lumar::ui::Image>(*this, "Icon/Icon");
    bt_get = At<lumar::ui::Button>(*this, "Btn_Set");
    lumar::Transform* done = transform().Find("Icon/Done");
    obj_icon_done = done != nullptr ? &done->gameObject() : nullptr;
    // The handler keeps a weak handle and tests it at each click, so a click that comes after the
    // cell is gone does nothing.
    lumar::Weak<CPopupAttendance_ContinuityCell> self(this);
    CUIManager::add_button_event(bt_get != nullptr ? &bt_get->gameObject() : nullptr,
                                 [self]
                                 {
                                     if (CPopupAttendance_ContinuityCell* cell = self.get())
                                         cell->OnClickBtGet();
                                 });
}

void CPopupAttendance_ContinuityCell::Refresh()
{
    const AttendanceContinuity::STATE state = State();
    // The mark, the button and its label are set before the row check below, so a cell without a
    // row still ends up with a disabled button and a blank label.
    CUIManager::set_active_obj(obj_icon_done, state == AttendanceContinuity::STATE::DONE);
    if (bt_get != nullptr)
        bt_get->SetEnabled(state == AttendanceContinuity::STATE::UNLOCK);
    SetBt(state);
    if (refData == nullptr)
        return;
    SetText(text_title, Texts().GetFormat("popup_daily2_label1", {std::to_string(refData->day)}));
    SetText(text_desc, CAttendanceContinuityManager::GetName_Cell(*refData));
    SetSprite(imgae_icon, refData->icon_name);
}

void CPopupAttendance_ContinuityCell::SetBt(AttendanceContinuity::STATE state)
{
    using S = AttendanceContinuity::STATE;
    switch (state)
    {
    case S::LOCK:
        SetText(text_bt_get, Texts().Get("btn_lock"));
        Tint(bt_get, CUIManager::color_bt_disable_alpha);
        break;
    case S::UNLOCK:
    {
        // The last day's button is orange, the others' green. The test compares addresses, so
        // refData must point at the table's own row and not at a copy.
        const RefAttendanceContinuity* last = RefAttendanceContinuity::FindLast();
        SetText(text_bt_get, Texts().Get("btn_get"));
        Tint(bt_get, last != nullptr && last == refData ? CUIManager::color_bt_enable_orange
                                                        : CUIManager::color_bt_enable_green);
        break;
    }
    case S::DONE:
        SetText(text_bt_get, Texts().Get("btn_done"));
        Tint(bt_get, CUIManager::color_bt_disable_alpha);
        break;
    // Takes NONE, the state of a cell without a row or a user.
    default:
        SetText(text_bt_get, std::string());
        Tint(bt_get, CUIManager::color_bt_disable_alpha);
        break;
    }
}

void CPopupAttendance_ContinuityCell::OnClickBtGet()
{
    // Only a reward that can be taken closes the popup; a second tap finds it taken or hidden.
    if (refData == nullptr || State() != AttendanceContinuity::STATE::UNLOCK)
        return;
    CUIManager* ui = CUIManager::Get();
    if (ui == nullptr || !ui->IsShowing(UI_STATE::POPUP_ATTENDANCE_CONTINUITY))
        return;
    // Copied before Exit, because Exit runs the callback, and that outside code could bind this
    // cell to another row.
    const int idx = refData->idx;
    if (auto* popup = ui->get_component<CPopupAttendance_Continuity>())
        popup->Exit();
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::GET_ATTENDANCE_CONTINUITY, MakeGameMessageArgs(idx));
}

void CPopupAttendance_Continuity::Show(std::function<void()> callback)
{
    CUIManager* ui = CUIManager::Get();
    auto* popup = ui != nullptr ? ui->get_component<CPopupAttendance_Continuity>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning(
            "attendance popup: no continuity screen is registered; the reward is not offered");
        return;
    }
    // Must come before Refresh: with nothing to take, Refresh hides the popup again, and that hide
    // has to be the last word.
    ui->show(UI_STATE::POPUP_ATTENDANCE_CONTINUITY);
    popup->Refresh(std::move(callback));
}

void CPopupAttendance_Continuity::Awake()
{
    text_title = At<lumar::ui::Text>(*this, "Title");
    text_desc = At<lumar::ui::Text>(*this, "Text");
    const auto& rows = RefAttendanceContinuity::FindAll();
    for (int i = 0; i < kCells; ++i)
    {
        // The children count from one: i = 0 looks for Day_1 and i = 4 for Day_5. A day that isn't
        // found leaves a null slot in list_cell, which Refresh skips.
        lumar::Transform* day = transform().Find("Day_" + std::to_string(i + 1));
        if (day == nullptr)
            continue;
        auto& cell = day->gameObject().AddComponent<CPopupAttendance_ContinuityCell>();
        cell.Initialize(static_cast<std::size_t>(i) < rows.size() ? &rows[static_cast<std::size_t>(i)]
                                                                  : nullptr);
        list_cell[static_cast<std::size_t>(i)] = &cell;
    }
}

void CPopupAttendance_Continuity::Refresh(std::function<void()> onClose)
{
    // Stored before the cells are drawn, since Exit may run it at the end of this same call.
    callback = std::move(onClose);
    // The registry makes its screens before the tables load: cell i takes row i when shown.
    const auto& rows = RefAttendanceContinuity::FindAll();
    bool takeable = false;
    for (std::size_t i = 0; i < list_cell.size(); ++i)
    {
        CPopupAttendance_ContinuityCell* cell = list_cell[i];
        if (cell == nullptr)
            continue;
        // Cells past the end of the table get null: with three rows, cells 3 and 4 are unbound.
        cell->Initialize(i < rows.size() ? &rows[i] : nullptr);
        cell->Refresh();
        takeable = takeable || cell->State() == AttendanceContinuity::STATE::UNLOCK;
    }
    SetText(text_title, Texts().Get("popup_attendance_continuity_title"));
    SetText(text_desc, Texts().Get("popup_attendance_continuity_desc"));
    // Without a reward to take the popup could never close.
    if (!takeable)
    {
        lumar::Log::Warning("attendance popup: no continuity reward can be taken; closed");
        // Hides the popup and runs the callback first; the message that moves the timing control
        // on follows, as no tap will come to do it.
        Exit();
        if (CUser* user = CUser::Current())
            user->HandleMessage(GAME_MESSAGE::NEXT_TIMING_CONTROL,
                                MakeGameMessageArgs(CTimingControlManager::TYPE::CONTINUITY_ATTENDANCE));
    }
}

void CPopupAttendance_Continuity::Exit()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_ATTENDANCE_CONTINUITY);
    // Moved into a local before the call, so a callback that shows the popup again can store a new
    // one without overwriting the function that is running.
    if (std::function<void()> run = std::move(callback))
        run();
}

} // namespace ExpansionMap
