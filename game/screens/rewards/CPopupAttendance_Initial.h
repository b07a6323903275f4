#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class CFishResourceManager;
class RefAttendanceInitial;
class RefFish;

// The first-days attendance popup (POPUP_ATTENDANCE_INITIAL): a calendar of fish gifts with the day's
// fish turning in the middle. Every way of closing reports GET_ATTENDANCE_INITIAL with whether the gift
// could be taken.
class CPopupAttendance_Initial : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    // One row of the first-days table with its cell and calendar.
    class UIClass
    {
    public:
        const RefAttendanceInitial* refData = nullptr;
        lumar::GameObject* obj_cell = nullptr;
        lumar::ui::Image* image_icon = nullptr;
        lumar::GameObject* obj_check = nullptr;
        lumar::GameObject* obj_calender = nullptr;
        std::vector<lumar::GameObject*> list_done;
    };

    static void Show(int day);

    void Awake() override;
    void Refresh(int day);
    void SetFishModelPosition(const RefFish& refFish);
    // Hides the popup, then reports the choice.
    void Exit(bool is_get);
    void OnClick_BtGetReward() { Exit(enable_reward); }
    void OnClose() override { Exit(enable_reward); }
    void OnPopupback() override { Exit(enable_reward); }

    CFishResourceManager* fishResourcePool = nullptr;
    lumar::ui::Text* text_title = nullptr;
    lumar::ui::Text* text_desc = nullptr;
    lumar::ui::Text* text_bt = nullptr;
    lumar::ui::Button* bt_get = nullptr;
    std::vector<UIClass> uis;
    lumar::GameObject* modelContainer = nullptr;
    bool enable_reward = false;

private:
    void BindRows();

    bool shown_ = false;
};

} // namespace ExpansionMap
