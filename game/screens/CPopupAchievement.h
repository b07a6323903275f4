#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "game/tables/SharedEnums.h"
#include "game/ui/UIScreenHandlers.h"
#include "game/ui/widgets/CLoopScrollCellBase.h"

namespace lumar
{
class GameObject;
}
namespace lumar::ui
{
class RecyclingList;
}

namespace ExpansionMap
{

class RefAchievement;
class TierAchievement;

// The achievement list (POPUP_ACHIEVEMENT): one cell per mission of the achievement table, each with
// the next tier's title, goal, progress gauge and reward button. Its first opening marks the
// achievement tutorial as seen.
class CPopupAchievement : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    static constexpr const char* kCellTemplate = "UI/prefabs/scrollcell/Cell_Achievement";

    // Marks the tutorial, brings the vitality mission up to date, shows the popup and rebinds its cells.
    static void Show();
    // The mission's visible cell redraws (after a reward was received); nothing when none is shown.
    static void RefreshCell(MISSION_TYPE missionType);
    // Ends the achievement tutorial as skipped the first time it is due; true when it did.
    static bool MarkTutorialSeen();

    void Awake() override;
    void Refresh();
    void Exit();
    void OnClose() override { Exit(); }
    void OnPopupback() override { Exit(); }

    lumar::ui::RecyclingList* scroll = nullptr;
    lumar::ui::Text* text_title = nullptr;
};

// One cell of the achievement list.
class CPopupAchievement_Cell : public CLoopScrollCellBase
{
public:
    enum class STATE_BUTTON
    {
        NONE = 0,
        COMPLETE = 1,
        DISABLE = 2,
        ENABLE = 3,
    };

    void Awake() override;
    void ScrollCellIndex(int idx) override;
    MISSION_TYPE GetMissionType() const;
    void Refresh();
    void SetButtonState();
    void RefreshButton(const RefAchievement& row);
    void SetTitle(const RefAchievement& row);
    void SetExplain(const RefAchievement& row);
    void SetProgressbar(const RefAchievement& row);
    void OnTakeReward();

    lumar::ui::Text* text_title = nullptr;
    lumar::ui::Text* text_desc = nullptr;
    lumar::ui::Image* image_icon = nullptr;
    lumar::GameObject* image_progress = nullptr;
    lumar::ui::Text* text_progress = nullptr;
    lumar::ui::Text* text_reward = nullptr;
    lumar::ui::Button* button = nullptr;
    lumar::GameObject* obj_bt_complete = nullptr;
    lumar::GameObject* obj_bt_reward = nullptr;
    TierAchievement* achievement = nullptr;
    STATE_BUTTON bt_state = STATE_BUTTON::NONE;
};

} // namespace ExpansionMap
