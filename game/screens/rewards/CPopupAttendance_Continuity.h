#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/ui/UIScreenHandlers.h"
#include "game/userdata/AttendanceContinuity.h"

namespace ExpansionMap
{

class RefAttendanceContinuity;

// One day of the continuity popup: its reward, its state and the get button (works only when the
// day's reward can be taken).
class CPopupAttendance_ContinuityCell : public lumar::Component
{
public:
    void Awake() override;
    void Initialize(const RefAttendanceContinuity* row) { refData = row; }
    void Refresh();
    void SetBt(AttendanceContinuity::STATE state);
    // Closes the popup, then reports the row (GET_ATTENDANCE_CONTINUITY).
    void OnClickBtGet();
    AttendanceContinuity::STATE State() const;

    lumar::ui::Text* text_title = nullptr;
    lumar::ui::Text* text_desc = nullptr;
    lumar::ui::Text* text_bt_get = nullptr;
    lumar::ui::Image* imgae_icon = nullptr;
    lumar::ui::Button* bt_get = nullptr;
    lumar::GameObject* obj_icon_done = nullptr;
    const RefAttendanceContinuity* refData = nullptr;
};

// The daily continuity popup (POPUP_ATTENDANCE_CONTINUITY): the first five days of the streak. It
// closes only by taking a reward; the back key and the background do nothing.
class CPopupAttendance_Continuity : public lumar::Component,
                                    public IUIBackKeyHandler,
                                    public IUIPopupBackHandler
{
public:
    static constexpr int kCells = 5;

    static void Show(std::function<void()> callback);

    void Awake() override;
    void Refresh(std::function<void()> callback);
    // Hides the popup, then runs the callback.
    void Exit();
    void OnClose() override {}
    void OnPopupback() override {}

    lumar::ui::Text* text_title = nullptr;
    lumar::ui::Text* text_desc = nullptr;
    std::array<CPopupAttendance_ContinuityCell*, kCells> list_cell{};
    std::function<void()> callback;
};

} // namespace ExpansionMap
