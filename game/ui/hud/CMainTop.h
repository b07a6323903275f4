#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/anim/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/ui/CExpansionBehaviour.h"
#include "game/ui/hud/MessageSubscriptions.h"

namespace ExpansionMap
{

class CUser;

// The top menu (MAIN_TOP): the camera-view toggle and reset, mail, achievement and option buttons.
// Opened with the menu; frozen while the forced first-play tutorial plays.
class CMainTop : public CExpansionBehaviour
{
public:
    static constexpr const char* KEY_MAIN_ISOPEN = "IsOpen";
    static constexpr const char* KEY_BTN_VIEW_IMAGE_ON = "IC_View_On";
    static constexpr const char* KEY_BTN_VIEW_IMAGE_OFF = "IC_View_Off";

    lumar::anim::Animator* animator = nullptr;
    lumar::GameObject* obj_bt_view = nullptr;
    lumar::ui::Image* obj_bt_view_image = nullptr;
    lumar::GameObject* newIcon_mail = nullptr;
    lumar::GameObject* newIcon_achievement = nullptr;
    lumar::ui::Button* bt_mail = nullptr;
    lumar::ui::Button* bt_achievement = nullptr;
    lumar::ui::Button* bt_option = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void Initialize();
    void Open();
    void Close();
    void OnRefresh_MailNewIcon();
    void OnRefresh_AchievementNewIcon();
    // The view icon and the view button's animation state for the touch state.
    void SetViewIcon(bool touchEnable);
    void ShowViewButton(bool show);
    void OnClickView();
    void OnClickViewReset();

    bool isOpen() const { return isOpen_; }

private:
    void SetButtonsEnabled(bool enabled);

    bool isOpen_ = false;
    bool initialized_ = false;
    MessageSubscriptions handlers_;
};

} // namespace ExpansionMap
